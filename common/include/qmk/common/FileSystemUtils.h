// File-system helpers; folders are made by the installed IFileSystem
// (std::logic_error when none is installed).
#pragma once

#include <string>

namespace qmk::common {

class FileSystemUtils {
public:
    // The path and the component joined with one "/".
    static std::string appendPathComponent(const std::string& path, const std::string& component);
    // Creates the folder and every missing parent; true when it exists afterwards.
    static bool makeDirectory(const std::string& path);
};

} // namespace qmk::common

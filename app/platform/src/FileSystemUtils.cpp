// FileSystemUtils on std::filesystem.
#include "qmk/common/FileSystemUtils.h"

#include <filesystem>
#include <system_error>

namespace qmk::common {

// Exactly one slash ends up between the parts: "/a//" and "//b" give "/a/b", while a path of "/"
// keeps its slash and gives "/b". An empty path returns the component as it stands, leading
// slashes included.
std::string FileSystemUtils::appendPathComponent(const std::string& path,
                                                 const std::string& component) {
    if (path.empty()) {
        return component;
    }
    std::string joined = path;
    while (joined.size() > 1 && joined.back() == '/') {
        joined.pop_back();
    }
    size_t start = 0;
    while (start < component.size() && component[start] == '/') {
        ++start;
    }
    if (joined.back() != '/') {
        joined += '/';
    }
    return joined + component.substr(start);
}

bool FileSystemUtils::makeDirectory(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Asking again, rather than using the creation's result, makes a folder that already existed
    // count as success.
    return std::filesystem::is_directory(path, error);
}

} // namespace qmk::common

// The folder operations the core needs of the platform.
#pragma once

#include <string>

namespace qmk::common {

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    // Creates the folder and every missing parent; true when it exists
    // afterwards, also when it existed before. False for an empty path.
    virtual bool makeDirectory(const std::string& path) = 0;
    // Creates the folder (its parent must exist) readable by this user only;
    // true when it is a real folder, no link, owned by this user, with every
    // access by others removed.
    virtual bool makePrivateDirectory(const std::string& path) = 0;
};

} // namespace qmk::common

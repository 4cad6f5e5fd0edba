// Folders on Linux: std::filesystem and POSIX.
#pragma once

#include "qmk/common/IFileSystem.h"

namespace qmk::platform {

class LinuxFileSystem : public common::IFileSystem {
public:
    bool makeDirectory(const std::string& path) override;
    // Mode 0700; an existing folder's mode is narrowed to it.
    bool makePrivateDirectory(const std::string& path) override;
};

} // namespace qmk::platform

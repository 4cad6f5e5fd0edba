// Files and folders on Linux: std::filesystem and POSIX.
#pragma once

#include "qmk/common/IFileSystem.h"

namespace qmk::platform {

class LinuxFileSystem : public common::IFileSystem {
public:
    bool makeDirectory(const std::string& path) override;
    // Mode 0700, the user's own folder and not a link; an existing folder's
    // mode is narrowed to it (qmk::base::makePrivateFolder).
    bool makePrivateDirectory(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    bool exists(const std::string& path) override;
    // readdir's order.
    bool listDirectory(const std::string& path, std::vector<std::string>& names) override;
    std::FILE* openFile(const std::string& path, const std::string& mode) override;
    // unlink: a folder is refused by the system itself.
    bool removeFile(const std::string& path) override;
    // rmdir: a folder with any entry is refused by the system itself.
    bool removeEmptyDirectory(const std::string& path) override;
    // Through AtomicFile: a fresh file beside the old one, flushed, renamed over it.
    bool replaceFile(const std::string& path, const void* data, size_t size) override;
    // realpath.
    std::string resolveLinks(const std::string& path) override;
    std::string homeFolder() override;
};

} // namespace qmk::platform

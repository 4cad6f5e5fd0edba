// LinuxFileSystem.
#include "LinuxFileSystem.h"

#include "LinuxAppFolders.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/platform/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qmk::platform {

// Answers file and folder questions with POSIX calls and std::filesystem, and passes private
// folders, whole-file saves and the home folder to base::makePrivateFolder, AtomicFile and
// LinuxAppFolders. It holds no state. Failure comes back as false, null or, from resolveLinks, the
// path unchanged. An empty path is mostly turned away before any system call.
bool LinuxFileSystem::makeDirectory(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    std::error_code ignored;
    // The outcome decides, not the return of create_directories, which is also false for a folder
    // that was already there. The second error code keeps the first one's reason intact.
    if (std::filesystem::is_directory(path, ignored)) {
        return true;
    }
    // The system's reason for the caller to tell: a file where the folder
    // (or one of its parents) belongs reads as such. The save the folder
    // was made for is refused with it.
    const int reason = error ? error.value() : ENOTDIR;
    // With no error recorded and still no folder, the reason is ENOTDIR. errno is set after this
    // call so that nothing in between can change it.
    AtomicFile::noteFailedSave(path, reason);
    errno = reason;
    return false;
}

bool LinuxFileSystem::makePrivateDirectory(const std::string& path) {
    return base::makePrivateFolder(path);
}

bool LinuxFileSystem::isDirectory(const std::string& path) {
    // stat follows links, so a link to a folder counts as a folder.
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool LinuxFileSystem::exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool LinuxFileSystem::listDirectory(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    if (path.empty()) {
        return false;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(path.c_str()), &::closedir);
    if (!folder) {
        return false;
    }
    // readdir returns null both at the end and on an error; only errno tells them apart, so it
    // must be zero before the loop.
    errno = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    if (errno != 0) {
        // A listing cut short by an error is dropped, so the caller never gets half the names.
        names.clear();
        return false;
    }
    return true;
}

std::FILE* LinuxFileSystem::openFile(const std::string& path, const std::string& mode) {
    if (path.empty() || mode.empty()) {
        return nullptr;
    }
    return std::fopen(path.c_str(), mode.c_str());
}

bool LinuxFileSystem::removeFile(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool LinuxFileSystem::removeEmptyDirectory(const std::string& path) {
    return !path.empty() && ::rmdir(path.c_str()) == 0;
}

bool LinuxFileSystem::replaceFile(const std::string& path, const void* data, size_t size) {
    return AtomicFile::write(path, data, size);
}

std::string LinuxFileSystem::resolveLinks(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    // Given a null buffer, realpath allocates the result with malloc, hence std::free as the
    // deleter.
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr),
                                                          &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

std::string LinuxFileSystem::homeFolder() {
    return LinuxAppFolders::homeFolder();
}

} // namespace qmk::platform

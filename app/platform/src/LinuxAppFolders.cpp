// LinuxAppFolders: the environment, the program's own location and the
// user's home folder.
#include "LinuxAppFolders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace qmk::platform {

std::string LinuxAppFolders::homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    // getpwuid's record is shared by every caller; the reentrant form copies it.
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || entry.pw_dir == nullptr) {
        return std::string();
    }
    return entry.pw_dir;
}

std::string LinuxAppFolders::resourceFolder() const {
    if (const char* folder = std::getenv("MQT_RESOURCE_DIR");
        folder != nullptr && *folder != '\0') {
        return folder;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) {
        return std::string();
    }
    return (program.parent_path().parent_path() / "share" / "marquetta").string();
}

std::string LinuxAppFolders::cacheFolder() const {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/') {
        return xdg;
    }
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache";
}

std::string LinuxAppFolders::runtimeFolder() const {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg != nullptr && *xdg == '/') {
        return xdg;
    }
    return std::string();
}

} // namespace qmk::platform

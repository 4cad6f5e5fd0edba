// LinuxAppFolders: the environment and the program's own location; the
// user's folders by the foundation's rules.
#include "LinuxAppFolders.h"

#include "qmk/base/PrivateFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qmk::platform {

std::string LinuxAppFolders::homeFolder() {
    return base::homeFolder();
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
    return base::cacheRoot();
}

namespace {

// marquetta in the XDG folder the variable names when it is absolute, else
// in the home folder's default for it.
std::string applicationFolderIn(const char* variable, const char* homeDefault) {
    std::string base;
    if (const char* xdg = std::getenv(variable); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else {
        const std::string home = LinuxAppFolders::homeFolder();
        if (home.empty()) {
            return std::string();
        }
        base = home + "/" + homeDefault;
    }
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return base + (base == "/" ? "" : "/") + "marquetta";
}

} // namespace

std::string LinuxAppFolders::dataFolder() const {
    return applicationFolderIn("XDG_DATA_HOME", ".local/share");
}

std::string LinuxAppFolders::preferencesFolder() const {
    return applicationFolderIn("XDG_CONFIG_HOME", ".config");
}

std::string LinuxAppFolders::runtimeFolder() const {
    return base::runtimeRoot();
}

} // namespace qmk::platform

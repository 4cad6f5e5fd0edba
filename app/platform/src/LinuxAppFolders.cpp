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
    // The program's own path is read once: every string table and resource
    // lookup asks for the folder, a few thousand times in a start.
    static const std::string installed = [] {
        std::error_code error;
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe", error);
        if (error || program.empty()) {
            return std::string();
        }
        return (program.parent_path().parent_path() / "share" / "marquetta").string();
    }();
    return installed;
}

std::string LinuxAppFolders::cacheFolder() const {
    return base::cacheRoot();
}

namespace {

// marquetta in the root; empty for an unknown root.
std::string marquettaIn(std::string root) {
    if (root.empty()) {
        return root;
    }
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return root + (root == "/" ? "" : "/") + "marquetta";
}

} // namespace

std::string LinuxAppFolders::dataFolder() const {
    return marquettaIn(base::dataRoot());
}

std::string LinuxAppFolders::preferencesFolder() const {
    return marquettaIn(base::configRoot());
}

std::string LinuxAppFolders::runtimeFolder() const {
    return base::runtimeRoot();
}

} // namespace qmk::platform

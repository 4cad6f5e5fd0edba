// Locating the engine's installed library folder from its own address.
#include "ModuleLocation.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace hrp {

// Asks the dynamic linker which loaded file holds this function's own address, then resolves
// symlinks so the folder is where the library really lies. ColourModulePath uses that folder
// unless the environment variable names another, and each failure yields an empty string.
std::string EngineFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&EngineFolder), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    std::error_code ec;
    const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, ec);
    if (ec || !library.is_absolute()) {
        return {};
    }
    return library.parent_path().string();
}

std::string ColourModulePath() {
    const char* dir = std::getenv(kColourModuleDirVariable);
    std::string folder;
    if (dir != nullptr && dir[0] != '\0') {
        // A relative value ends here with an empty path; only an unset or empty variable falls
        // back to EngineFolder().
        if (dir[0] != '/') {
            return {};
        }
        folder = dir;
    } else {
        folder = EngineFolder();
    }
    if (folder.empty() || folder[0] != '/') {
        return {};
    }
    return (std::filesystem::path(folder) / kColourModuleName).string();
}

} // namespace hrp

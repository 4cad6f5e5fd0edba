// The library's own folder, found from its own address, its plug-ins folder and its resources.
#include "dp/Bundle.h"

#include "dp/utility/Path.h"
#include "utility/CommonServices.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace dp {

namespace {

std::string findBundle() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&dplBundle), &info) == 0 ||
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

} // namespace

std::string dplBundle() {
    // The library does not move while it is loaded: its folder, once found,
    // is kept (every plug-in load asks for it). A failure is tried again.
    static std::mutex mutex;
    static std::string found;
    std::lock_guard<std::mutex> guard(mutex);
    if (found.empty()) {
        found = findBundle();
    }
    return found;
}

std::string dplBuiltInPlugInsPath() {
    if (const char* dir = std::getenv(kPlugInDirVariable); dir != nullptr && dir[0] != '\0') {
        return dir[0] == '/' ? std::string(dir) : std::string();
    }
    const std::string folder = dplBundle();
    if (folder.empty()) {
        return {};
    }
    return utility::Path::AppendPathComponent(folder, "plugins");
}

std::string dplResourcesPath() {
    const std::string resources = internal::resourceDirectory();
    return resources.empty() ? std::string()
                             : utility::Path::AppendPathComponent(resources, "VuriraZovov");
}

} // namespace dp

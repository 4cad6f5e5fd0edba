// Finding, loading and calling the colour-matching module.
#include "cms/CWGlue.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vrl {

namespace {

// Finds a colour-matching module, loads it with dlopen and forwards calls to functions looked up
// by name. GetInstance holds one shared loader, filled by the default search or later by
// loadBundle. The handle lives in the atomic module_, which is set at most once and cleared on
// destruction. Paths without a leading slash are refused before dlopen sees them.
bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

} // namespace

CWGlue& CWGlue::GetInstance(const char* path) {
    // Built once, even with several threads calling. Only the first call's path counts, so that
    // call decides whether the default search runs.
    static CWGlue instance(path);
    return instance;
}

CWGlue::CWGlue(const char* path) {
    if (path != nullptr)
        return;
    for (const std::string& candidate : defaultModulePaths()) {
        if (void* module = createBundle(candidate.c_str())) {
            module_.store(module, std::memory_order_release);
            return;
        }
    }
}

CWGlue::~CWGlue() {
    if (void* module = module_.exchange(nullptr))
        dlclose(module);
}

bool CWGlue::isLoaded() const {
    return module_.load(std::memory_order_acquire) != nullptr;
}

bool CWGlue::loadBundle(const char* path) {
    // This only saves a needless load. Another thread may still fill module_ before the exchange
    // below, which settles the matter.
    if (isLoaded())
        return false;
    void* module = createBundle(path);
    if (module == nullptr)
        return false;
    // Two threads setting the module at once: the first one wins.
    void* expected = nullptr;
    if (!module_.compare_exchange_strong(expected, module, std::memory_order_acq_rel)) {
        // dlopen counts references, so this drops only the losing thread's own, even if both
        // opened the same file.
        dlclose(module);
        return false;
    }
    return true;
}

void* CWGlue::createBundle(const char* path) {
    // A relative path would depend on the current folder, and a bare name
    // would make the dynamic loader search its own folders.
    if (!isAbsolute(path))
        return nullptr;
    // RTLD_NOW makes unresolved functions fail here rather than in a later call, and RTLD_LOCAL
    // keeps the module's symbols from resolving references in libraries loaded later.
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

std::vector<std::string> CWGlue::defaultModulePaths() {
    namespace fs = std::filesystem;
    const char* dir = std::getenv(kModuleDirVariable);
    if (dir != nullptr && dir[0] != '\0') {
        // A relative folder ends the search; it does not fall back to the installed one.
        if (!isAbsolute(dir))
            return {};
        return {(fs::path(dir) / kModuleName).string()};
    }
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !program.is_absolute())
        return {};
    // For /opt/app/bin/tool the prefix is /opt/app.
    const fs::path prefix = program.parent_path().parent_path();
    return {(prefix / "lib" / "marquetta" / kModuleName).string()};
}

template <class F> F* CWGlue::lookup(const char* name) const {
    void* module = module_.load(std::memory_order_acquire);
    if (module == nullptr)
        return nullptr;
    // The cast checks nothing: F must match the module's real signature.
    return reinterpret_cast<F*>(dlsym(module, name));
}

#define HCS_FORWARD(fn, name, args)                                                                \
    {                                                                                              \
        auto* f = lookup<decltype(fn)>(name);                                                      \
        return f != nullptr ? f args : kHcsUnavailable;                                            \
    }
// The leading :: names the global C function, used only for its type; without it the member itself
// would be found.
#define HCS_BOTH(name, params, args)                                                               \
    int32_t CWGlue::HCS##name params const HCS_FORWARD(::HCS##name, "HCS" #name, args)             \
        int32_t CWGlue::HCS_##name HCS_WITH_CONTEXT params const HCS_FORWARD(                      \
            ::HCS_##name, "HCS_" #name, HCS_WITH_CONTEXT_ARGS args)
#define HCS_PLAIN(name, params, args)                                                              \
    int32_t CWGlue::HCS##name params const HCS_FORWARD(::HCS##name, "HCS" #name, args)
#define HCS_CONTEXT(name, params, args)                                                            \
    int32_t CWGlue::HCS_##name params const HCS_FORWARD(::HCS_##name, "HCS_" #name, args)
#define HCS_CONTEXT_CXX(name, params, args) HCS_CONTEXT(name, params, args)
#include "hcs/HCSFunctions.h"

} // namespace vrl

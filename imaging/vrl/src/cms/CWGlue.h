// The loader of the colour-matching module behind the HCS interface: finds
// the module, keeps it loaded, and forwards each call to the module's
// function of the same name, looked up on every call.
#pragma once

#include "vrl/cms/HCS.h"

#include <atomic>
#include <string>
#include <vector>

namespace vrl {

class CWGlue {
public:
    // The module's file name.
    static constexpr const char* kModuleName = "ChromaweaveCMMC.bundle";
    // Names the folder to search instead of the installed library folder
    // (an absolute path; used by tests to point at a build tree).
    static constexpr const char* kModuleDirVariable = "MQT_CMM_DIR";

    // The loader of this library, created on the first call: with a path it
    // starts empty and runs no search; with null it runs the default search.
    static CWGlue& GetInstance(const char* path);

    // Null path: the default search (defaultModulePaths, first that loads).
    // A path: starts empty; loadBundle loads it.
    explicit CWGlue(const char* path);
    ~CWGlue();
    CWGlue(const CWGlue&) = delete;
    CWGlue& operator=(const CWGlue&) = delete;

    bool isLoaded() const;
    // Loads the module at path (absolute). Gives false when it does not load,
    // or when a module is already held: a loaded module is never replaced.
    bool loadBundle(const char* path);
    // Loads one module file; null when the path is null or relative or the
    // file does not load.
    static void* createBundle(const char* path);

    // Where the default search looks, in order: the folder named by
    // MQT_CMM_DIR when it is set to an absolute path, else the installed
    // library folder <prefix>/lib/marquetta/ of the running program
    // (<prefix>/bin/<program>). Never the current or the home folder.
    static std::vector<std::string> defaultModulePaths();

    // One member per forwarded function: 1250 when no module is held or the
    // module lacks the function, else the module function's status.
#define HCS_BOTH(name, params, args)                                                               \
    int32_t HCS##name params const;                                                                \
    int32_t HCS_##name HCS_WITH_CONTEXT params const;
#define HCS_PLAIN(name, params, args) int32_t HCS##name params const;
#define HCS_CONTEXT(name, params, args) int32_t HCS_##name params const;
#define HCS_CONTEXT_CXX(name, params, args) int32_t HCS_##name params const;
#include "hcs/HCSFunctions.h"

private:
    // The module's function of that name, or null.
    template <class F> F* lookup(const char* name) const;

    std::atomic<void*> module_{nullptr};
};

} // namespace vrl

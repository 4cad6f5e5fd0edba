// The exported HCS functions: each hands its arguments unchanged to the
// loader's member of the same name.
#include "vrl/cms/HCS.h"

#include "cms/CWGlue.h"

using vrl::CWGlue;

extern "C" {

// Exports the HCS functions as thin wrappers over the shared CWGlue loader. This one lets a
// program choose the module, and should run before the others, because their first call starts the
// default search and a module found there cannot be replaced. If that search found nothing, a path
// can still be loaded here. A null path is refused before the loader is created.
int32_t HCSGSetHCCMSModule(const char* path) {
    if (path == nullptr)
        return kHcsUnavailable;
    CWGlue& glue = CWGlue::GetInstance(path);
    if (glue.isLoaded())
        return kHcsUnavailable;
    return glue.loadBundle(path) ? kHcsNoError : kHcsUnavailable;
}

// Null matters only if this call creates the loader; later calls reuse it, including one set up
// with a path.
#define HCS_BOTH(name, params, args)                                                               \
    int32_t HCS##name params {                                                                     \
        return CWGlue::GetInstance(nullptr).HCS##name args;                                        \
    }                                                                                              \
    int32_t HCS_##name HCS_WITH_CONTEXT params {                                                   \
        return CWGlue::GetInstance(nullptr).HCS_##name HCS_WITH_CONTEXT_ARGS args;                 \
    }
#define HCS_PLAIN(name, params, args)                                                              \
    int32_t HCS##name params {                                                                     \
        return CWGlue::GetInstance(nullptr).HCS##name args;                                        \
    }
#define HCS_CONTEXT(name, params, args)                                                            \
    int32_t HCS_##name params {                                                                    \
        return CWGlue::GetInstance(nullptr).HCS_##name args;                                       \
    }
#include "hcs/HCSFunctions.h"

} // extern "C"

// Defined after the extern "C" block closes, so that block gives them no C linkage. The list is
// included twice here and must not have an include guard.
#define HCS_CONTEXT_CXX(name, params, args)                                                        \
    int32_t HCS_##name params {                                                                    \
        return CWGlue::GetInstance(nullptr).HCS_##name args;                                       \
    }
#include "hcs/HCSFunctions.h"

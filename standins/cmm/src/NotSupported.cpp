// Every function of the interface that the system does not call answers
// "not supported". These are weak definitions: the functions implemented in
// Exports.cpp replace them when the module is linked.
#include "hcs/HCSModule.h"

#include "Status.h"

// The parameters are named for the reader; these bodies use none of them.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#define HCS_NOT_SUPPORTED(fn, params)                                                              \
    __attribute__((weak)) int32_t fn params {                                                      \
        return cmm::kNotSupported;                                                                 \
    }

extern "C" {

#define HCS_BOTH(name, params, args)                                                               \
    HCS_NOT_SUPPORTED(HCS##name, params)                                                           \
    HCS_NOT_SUPPORTED(HCS_##name, HCS_WITH_CONTEXT params)
#define HCS_PLAIN(name, params, args) HCS_NOT_SUPPORTED(HCS##name, params)
#define HCS_CONTEXT(name, params, args) HCS_NOT_SUPPORTED(HCS_##name, params)
#define HCS_CONTEXT_CXX(name, params, args) HCS_API HCS_NOT_SUPPORTED(HCS_##name, params)
#include "hcs/HCSFunctions.h"

} // extern "C"

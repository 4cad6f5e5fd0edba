// The HCS colour-management interface: plain functions through which the
// image engines and the image-processing framework open ICC profiles, build
// colour transforms and convert colours and pixel maps.
//
// The library does no colour management itself. Every function forwards, by
// name, to the function of the same name in the colour-matching module
// "ChromaweaveCMMC.bundle" (see CWGlue for how it is found). The records and
// handles (hcs/HCSRecords.h) belong to the module: the library passes them
// through as pointers and never reads or writes them.
//
// Status: every function returns a 32-bit status. 0 is success; 1250
// (kHcsUnavailable) means the module, or the function in it, is not there,
// and is the only value the library produces itself. Every other value is the
// module's.
#pragma once

#include "hcs/HCSRecords.h"

extern "C" {

// Points the interface at the module at path (absolute) before first use.
// 1250 for a null or relative path, when a module is already loaded (it is
// kept), or when the path does not load; 0 when the module is now loaded.
HCS_API int32_t HCSGSetHCCMSModule(const char* path);

#define HCS_BOTH(name, params, args)                                                               \
    HCS_API int32_t HCS##name params;                                                              \
    HCS_API int32_t HCS_##name HCS_WITH_CONTEXT params;
#define HCS_PLAIN(name, params, args) HCS_API int32_t HCS##name params;
#define HCS_CONTEXT(name, params, args) HCS_API int32_t HCS_##name params;
#include "hcs/HCSFunctions.h"

} // extern "C"

// These three are exported with C++ linkage; the module's functions of the
// same names are looked up as plain C names (a module declares them with
// hcs/HCSModule.h).
#define HCS_CONTEXT_CXX(name, params, args) HCS_API int32_t HCS_##name params;
#include "hcs/HCSFunctions.h"

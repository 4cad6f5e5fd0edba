// The functions a colour-matching module exports, for the modules of this
// tree: every function of the interface under its plain C name, with default
// visibility. A module defines those it offers (the glue looks each one up
// by name and reports a missing one as unavailable).
#pragma once

#include "hcs/HCSRecords.h"

extern "C" {

#define HCS_BOTH(name, params, args)                                                               \
    HCS_API int32_t HCS##name params;                                                              \
    HCS_API int32_t HCS_##name HCS_WITH_CONTEXT params;
#define HCS_PLAIN(name, params, args) HCS_API int32_t HCS##name params;
#define HCS_CONTEXT(name, params, args) HCS_API int32_t HCS_##name params;
#define HCS_CONTEXT_CXX(name, params, args) HCS_API int32_t HCS_##name params;
#include "hcs/HCSFunctions.h"

} // extern "C"

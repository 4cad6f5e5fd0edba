// Status values of the colour-matching module. 0 is success; 1250 is kept for
// the interface's "module or function unavailable" and never produced here.
#pragma once

#include <cstdint>

namespace cmm {

enum Status : int32_t {
    kOk = 0,
    kNotSupported = 1251,    // the function or the requested form is not offered
    kBadParameter = 1252,    // a null, malformed or unknown argument or handle
    kProfileNotFound = 1253, // the profile file cannot be opened or read
    kProfileDamaged = 1254,  // the bytes are not a readable ICC profile
    kTransformFailed = 1255, // the profiles cannot be combined into a transform
    kPixmapMismatch = 1256,  // a pixel map does not fit the transform or its twin
    kTagNotFound = 1257,     // the profile has no such text tag
    kBufferTooSmall = 1258,  // the caller's buffer cannot take the answer
    kOutOfMemory = 1259,     // memory ran out
    kNoProfilesInFolder = 1260,
};

} // namespace cmm

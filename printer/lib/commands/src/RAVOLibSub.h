// Inner parts of the RAVO command library shared by its sources: the handle
// and the job ID's limits.
#pragma once

#include "dp/commands/RAVOLib.h"

#include <cstdint>

struct tagRavoHandle {
    RAVOLibAllocateProc allocate;
    RAVOLibFreeProc release;
    void* userData;
    std::int32_t lastError;
};

namespace ravolib {

// Longest job ID the documents carry: eight decimal digits.
constexpr std::uint32_t kJobIdMax = 99999999;
// Length of a ravo:jobID element.
constexpr std::uint32_t kJobIdElementLength = 33;

} // namespace ravolib

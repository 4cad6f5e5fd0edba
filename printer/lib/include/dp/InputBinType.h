// The kinds of input bin.
#pragma once

#include <cstdint>

namespace dp {

enum class InputBinType : std::int32_t {
    CutSheet = 0,
    Roll = 1,
    // Every other bin: manual feed, top feed and the like.
    Other = 2,
};

} // namespace dp

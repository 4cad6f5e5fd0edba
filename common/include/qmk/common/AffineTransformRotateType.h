// The quarter turn by which a transform's target is turned against its
// source; it decides which mapped corner becomes a rectangle's origin.
#pragma once

#include <cstdint>

namespace qmk::common {

enum class AffineTransformRotateType : int32_t {
    Rotate0 = 0,
    // The source's left edge comes to the top (clockwise with y downward).
    Rotate90 = 1,
    Rotate180 = 2,
    Rotate270 = 3,
};

} // namespace qmk::common

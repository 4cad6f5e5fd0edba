// The rule-of-thirds guide handles of the trim window: the crossings of the
// guide lines, none for a pointer or press elsewhere.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class GuidePosition : int32_t {
    None = 0,
    // One third of the width, one third of the height.
    UpperLeft = 1,
    // Two thirds of the width, one third of the height.
    UpperRight = 2,
    // Two thirds of both.
    LowerRight = 3,
    // One third of the width, two thirds of the height.
    LowerLeft = 4,
};

} // namespace qmk::model

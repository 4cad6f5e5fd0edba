// The selectable frame thicknesses.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class GWFrameThicknessID : int32_t {
    Thin = 0,   // 19.05 mm
    Thick = 1,  // 38.1 mm
    Custom = 2, // the user's value
};

} // namespace qmk::model

// Which matching methods the colour mode and the printer allow: driver
// matching on a printer whose colour-mode intent offers both the poster and
// the pro intent (0), driver matching on any other printer (1), any other
// colour mode (2).
#pragma once

#include <cstdint>

namespace qmk::model {

enum class ColorModeAndRendering : int32_t {
    DriverMatchingWithPosterAndPro = 0,
    DriverMatching = 1,
    OtherColorMode = 2,
};

} // namespace qmk::model

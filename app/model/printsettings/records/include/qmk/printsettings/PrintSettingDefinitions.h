// The print settings' own enumerations (the state of a setting, StateID, is
// the image vocabulary's, qmk/image/ColorTypes.h).
#pragma once

#include <cstdint>

namespace qmk::model {

// The application's levels of the borderless margin, 0 to 4.
enum class MarginBorderlessLevel : int32_t {
    Level0 = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
};

} // namespace qmk::model

// The print settings' own enumerations.
#pragma once

#include <cstdint>

namespace qmk::model {

// Whether a setting can be used: 0 usable, 1 shown but not usable, 2 not shown.
enum class StateID : int32_t {
    Enabled = 0,
    Disabled = 1,
    NotAvailable = 2,
};

// The application's levels of the borderless margin, 0 to 4.
enum class MarginBorderlessLevel : int32_t {
    Level0 = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
};

} // namespace qmk::model

// The side of an image on which a margin band is added.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class GWMarginType : int32_t {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
};

} // namespace qmk::model

// The colour of the painted sides of a gallery-wrap canvas.
#pragma once

#include <cstdint>

namespace qmk::model {

// White paints every sample at its maximum (255, or 65535 at 16 bits); any
// value other than White paints black (0).
enum class GWPaintColor : int32_t {
    White = 0,
    Black = 1,
};

} // namespace qmk::model

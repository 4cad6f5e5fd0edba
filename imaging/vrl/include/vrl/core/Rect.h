// A rectangle of pixels: x, y, width, height.
#pragma once

#include <cstdint>

namespace vrl {

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    Rect() = default;
    Rect(int32_t x_, int32_t y_, int32_t width_, int32_t height_)
        : x(x_)
        , y(y_)
        , width(width_)
        , height(height_) {}

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace vrl

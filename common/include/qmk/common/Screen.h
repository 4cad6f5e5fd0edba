// The size of a screen and of its work area (without menu bar and dock), in
// screen points.
#pragma once

#include <cstdint>

namespace qmk {

class Screen {
public:
    Screen(int32_t width, int32_t height, int32_t workAreaWidth, int32_t workAreaHeight)
        : width_(width)
        , height_(height)
        , workAreaWidth_(workAreaWidth)
        , workAreaHeight_(workAreaHeight) {}

    int32_t getWidth() const { return width_; }
    int32_t getHeight() const { return height_; }
    int32_t getWorkAreaWidth() const { return workAreaWidth_; }
    int32_t getWorkAreaHeight() const { return workAreaHeight_; }

private:
    int32_t width_;
    int32_t height_;
    int32_t workAreaWidth_;
    int32_t workAreaHeight_;
};

} // namespace qmk

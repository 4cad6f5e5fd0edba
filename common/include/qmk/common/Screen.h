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

    // The first screen, as the installed display reports it (std::logic_error
    // when none is installed): the sizes of its frame and visible frame, each
    // cut to a whole number (877.5 gives 877). All zero without a screen.
    static Screen getPrimaryScreen();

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

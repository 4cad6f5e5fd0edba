// Screen::getPrimaryScreen on the installed display.
#include "qmk/common/Screen.h"

#include "InstalledServices.h"

#include <cmath>
#include <limits>

namespace qmk {

namespace {

// Truncated towards zero; 0 for what no screen size can be.
int32_t wholePoints(double points) {
    if (!std::isfinite(points) || points < 0.0 ||
        points >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return 0;
    }
    return static_cast<int32_t>(points);
}

} // namespace

Screen Screen::getPrimaryScreen() {
    const auto frames = common::installedDisplay().primaryScreen();
    if (!frames) {
        return Screen(0, 0, 0, 0);
    }
    return Screen(wholePoints(frames->width), wholePoints(frames->height),
                  wholePoints(frames->visibleWidth), wholePoints(frames->visibleHeight));
}

} // namespace qmk

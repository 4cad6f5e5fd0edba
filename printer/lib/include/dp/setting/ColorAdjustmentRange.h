// The allowed range of each of the seven colour adjustment values; the N-th
// range bounds the N-th value of dp::ColorAdjustmentParameter.
#pragma once

#include "dp/geometry/Range.h"

namespace dp::print {

struct ColorAdjustmentRange {
    geometry::Range<int> cyan;
    geometry::Range<int> magenta;
    geometry::Range<int> yellow;
    geometry::Range<int> brightness;
    geometry::Range<int> contrast;
    geometry::Range<int> toneX;
    geometry::Range<int> toneY;

    ColorAdjustmentRange() = default;
    ColorAdjustmentRange(const geometry::Range<int>& cyan, const geometry::Range<int>& magenta,
                         const geometry::Range<int>& yellow, const geometry::Range<int>& brightness,
                         const geometry::Range<int>& contrast, const geometry::Range<int>& toneX,
                         const geometry::Range<int>& toneY)
        : cyan(cyan)
        , magenta(magenta)
        , yellow(yellow)
        , brightness(brightness)
        , contrast(contrast)
        , toneX(toneX)
        , toneY(toneY) {}
};

} // namespace dp::print

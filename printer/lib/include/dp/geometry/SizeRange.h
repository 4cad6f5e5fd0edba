// The allowed widths and heights of a size.
#pragma once

#include "dp/geometry/Range.h"

namespace dp::geometry {

struct SizeRange {
    Range<unsigned int> width;
    Range<unsigned int> height;

    SizeRange() = default;
    SizeRange(const Range<unsigned int>& width, const Range<unsigned int>& height)
        : width(width)
        , height(height) {}
};

} // namespace dp::geometry

// The luminance description of one image: code range, luminance range, primaries.
#pragma once

#include "vrl/core/ColorSpace.h"

namespace vrl {

struct HDR_IMAGE_INFO {
    double maxValue = 0.0;     // code value of the brightest level
    double maxLuminance = 0.0; // cd/m2 at that code
    double minValue = 0.0;     // code value of the darkest level
    double minLuminance = 0.0; // cd/m2 at that code
    COLOR_SPACE colorSpace = CS_SRGB;
};

} // namespace vrl

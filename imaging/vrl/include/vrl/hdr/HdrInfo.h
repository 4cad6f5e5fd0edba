// The luminance descriptions of the input and the output of an HDR tone
// reproduction.
#pragma once

#include "vrl/image_analyzation/HdrImageInfo.h"

namespace vrl {

struct HDR_INFO {
    HDR_IMAGE_INFO input;
    HDR_IMAGE_INFO output;
};

} // namespace vrl

// Colour spaces and light sources the converters are built for.
#pragma once

#include <cstdint>

namespace vrl {

enum COLOR_SPACE : int32_t {
    CS_NONE = 0,
    CS_XYZ = 1,
    CS_LAB = 2,
    CS_SRGB = 3,
    CS_YCBCR = 4,
    CS_LMS = 5,
    CS_BT2020 = 6,
    CS_ICTCP = 7,       // the ICtCp working space
    CS_Y_PQ_XY = 8,     // luminance with PQ-coded chromaticity
    CS_UNSPECIFIED = 9, // an image whose colour space is not known
};

enum LIGHT_SOURCE : int32_t {
    LIGHT_D50 = 0,
    LIGHT_D65 = 1,
};

} // namespace vrl

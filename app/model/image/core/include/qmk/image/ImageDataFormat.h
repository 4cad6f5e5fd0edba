// The format of a pixel buffer: colour format, pixel size, bit depth and the
// image's colour profile.
#pragma once

#include "qmk/image/ColorProfileData.h"

#include <cstdint>

namespace qmk::model {

enum class ColorFormat : int32_t {
    Gray = 0,
    CMYK = 1,
    RGB = 2,
};

enum class BitDepth : uint8_t {
    None = 0,
    Bits8 = 8,
    Bits16 = 16,
};

struct ImageDataSpec {
    ColorFormat colorFormat = ColorFormat::RGB;
    uint32_t width = 0;
    uint32_t height = 0;
    BitDepth bitDepth = BitDepth::Bits8;
    ColorProfileData colorProfile;
};

// Samples per pixel of a colour format: gray 1, CMYK 4, RGB 3; 0 for a
// value outside the enumeration.
inline uint32_t samplesPerPixel(ColorFormat format) {
    switch (format) {
    case ColorFormat::Gray:
        return 1;
    case ColorFormat::CMYK:
        return 4;
    case ColorFormat::RGB:
        return 3;
    }
    return 0;
}

// Bytes per sample: 1 at 8 bits, 2 at 16 bits, 0 otherwise.
inline uint32_t bytesPerSample(BitDepth depth) {
    switch (depth) {
    case BitDepth::Bits8:
        return 1;
    case BitDepth::Bits16:
        return 2;
    case BitDepth::None:
        return 0;
    }
    return 0;
}

} // namespace qmk::model

// The image record of the colour-adjustment library's tests: three-channel
// rows of width pixels, rowBytes apart (0: packed).
#pragma once

#include "xip/XipRecords.h"

#include <cstdint>

namespace cc_test {

inline XIP_IMAGEINFO describe(void* pixels, uint32_t width, uint32_t height, int bits,
                              uint64_t rowBytes = 0, uint32_t order = 1) {
    XIP_IMAGEINFO i{};
    i.width = width;
    i.height = height;
    i.rowBytes = rowBytes;
    i.channels = 3;
    i.bitsPerChannel = static_cast<uint32_t>(bits);
    i.channelOrder = order;
    i.colorSpaceCode = 3;
    i.pixels = pixels;
    return i;
}

} // namespace cc_test

// Format helpers of the framework's images.
#pragma once

#include "ipl/IplDataStore.h"
#include "ipl/IplImage.h"
#include "ipl/IplTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ipl {

class IplImageUtility {
public:
    // data size / height when both are nonzero and it divides exactly, else 0.
    static uint32_t getBytesPerRow(size_t dataSize, IplSize size);
    // 16 for colour spaces 1, 3 and 5, else 8.
    static uint32_t getBitDepth(uint32_t colorSpace);
    // 3, 3, 1, 1, 4, 4 for 0 to 5, else 0.
    static uint32_t getChannelCount(uint32_t colorSpace);
    // 0 for the grayscale spaces, 1 otherwise.
    static uint32_t getRgbDataOrder(uint32_t colorSpace);
    static uint32_t getBytesPerPixel(uint32_t colorSpace);
    // width x channels x bytes per sample, rounded up to the padding unit.
    static uint32_t calcStride(IplSize size, uint32_t colorSpace, uint16_t paddingUnit);
    static uint32_t convertBitDepth(const IplImage& image);
    // kIplInvalid unless the bytes hold a whole profile: at least its header
    // and tag count, and at least the size its header declares (the colour
    // module reads that many); a file cut short so never reaches the module.
    static int32_t validateColorProfile(const IplColorProfile& profile);
    static int32_t validateColorProfile(const std::string& path);
    // True when the image's buffer holds stride x height bytes.
    static bool holdsAllRows(const IplImage& image);
};

} // namespace ipl

// Format helpers of the framework's images.
#include "IplImageUtility.h"

#include "vrl/cms/HCS.h"

namespace ipl {

// Derives pixel and row sizes from a colour space number and checks buffers and profiles. The
// sizes build on each other: channel count and bit depth give bytes per pixel, which gives the
// stride, so an unknown space with 0 channels has a stride of 0.
uint32_t IplImageUtility::getBytesPerRow(size_t dataSize, IplSize size) {
    if (dataSize == 0 || size.height == 0 || dataSize % size.height != 0)
        return 0;
    return static_cast<uint32_t>(dataSize / size.height);
}

uint32_t IplImageUtility::getBitDepth(uint32_t cs) {
    return cs == kIplRGB16 || cs == kIplGray16 || cs == kIplCMYK16 ? 16 : 8;
}

uint32_t IplImageUtility::getChannelCount(uint32_t cs) {
    static constexpr uint32_t kChannels[] = {3, 3, 1, 1, 4, 4};
    return cs < 6 ? kChannels[cs] : 0;
}

uint32_t IplImageUtility::getRgbDataOrder(uint32_t cs) {
    return cs == kIplGray8 || cs == kIplGray16 ? 0 : 1;
}

uint32_t IplImageUtility::getBytesPerPixel(uint32_t cs) {
    return getChannelCount(cs) * (getBitDepth(cs) / 8);
}

uint32_t IplImageUtility::calcStride(IplSize size, uint32_t cs, uint16_t paddingUnit) {
    uint64_t stride = uint64_t{size.width} * getBytesPerPixel(cs);
    // A unit of 0 means no padding and must not reach the division. Five RGB8 pixels take 15
    // bytes; a unit of 4 makes that (15 + 3) / 4 * 4 = 16.
    if (paddingUnit != 0)
        stride = (stride + paddingUnit - 1) / paddingUnit * paddingUnit;
    return static_cast<uint32_t>(stride);
}

uint32_t IplImageUtility::convertBitDepth(const IplImage& image) {
    return getBitDepth(image.colorSpace());
}

int32_t IplImageUtility::validateColorProfile(const IplColorProfile& profile) {
    return hcsHoldsWholeProfile(profile.data(), profile.dataSize()) ? kIplSuccess : kIplInvalid;
}

// Looks only at the path; the file is not opened here.
int32_t IplImageUtility::validateColorProfile(const std::string& path) {
    return path.empty() ? kIplEmptyPath : kIplSuccess;
}

bool IplImageUtility::holdsAllRows(const IplImage& image) {
    const uint64_t need = uint64_t{image.getStride()} * image.imageSize().height;
    return image.dataSize() >= need;
}

} // namespace ipl

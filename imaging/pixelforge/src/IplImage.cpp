// The framework's image record.
#include "ipl/IplImage.h"

#include "IplImageUtility.h"

namespace ipl {

// Ties the pixel bytes, held by the IplDataStore base, to the size, colour space, padding unit and
// profile that describe them. Bytes per pixel and stride are worked out from those fields on each
// call, so they cannot go stale.
IplImage::IplImage(const void* pixels, size_t length, IplSize size, IplColorSpace colorSpace,
                   uint16_t paddingUnit, const void* profile, size_t profileLength)
    : IplDataStore(pixels, length)
    , size_(size)
    , colorSpace_(colorSpace)
    , paddingUnit_(paddingUnit)
    , profile_(profile, profileLength) {}

IplImage::IplImage(const void* pixels, size_t length, IplSize size, IplColorSpace colorSpace,
                   uint16_t paddingUnit, const std::string& profilePath)
    : IplDataStore(pixels, length)
    , size_(size)
    , colorSpace_(colorSpace)
    , paddingUnit_(paddingUnit)
    , profile_(profilePath) {}

uint32_t IplImage::getBytesPerPx() const {
    return IplImageUtility::getBytesPerPixel(colorSpace_);
}

uint32_t IplImage::getStride() const {
    return IplImageUtility::calcStride(size_, colorSpace_, paddingUnit_);
}

void IplImage::reset() {
    clear();
    // The profile has a buffer of its own, which the clear above does not touch.
    profile_.clear();
    size_ = {};
    colorSpace_ = kIplRGB8;
    paddingUnit_ = 0;
}

} // namespace ipl

// An image handed to and returned by the framework: interleaved pixels, rows
// top to bottom, 16-bit samples in host byte order, each row's byte length
// rounded up to a multiple of the padding unit when that is not 0.
#pragma once

#include "ipl/IplDataStore.h"

namespace ipl {

class IplColor;

class IPL_API IplImage : public IplDataStore {
public:
    IplImage() = default;
    IplImage(const void* pixels, size_t length, IplSize size, IplColorSpace colorSpace,
             uint16_t paddingUnit, const void* profile, size_t profileLength);
    // Reads the profile file; throws as IplColorProfile does.
    IplImage(const void* pixels, size_t length, IplSize size, IplColorSpace colorSpace,
             uint16_t paddingUnit, const std::string& profilePath);

    IplSize imageSize() const { return size_; }
    // Never touches the pixel buffer.
    void setImageSize(IplSize size) { size_ = size; }
    IplColorSpace colorSpace() const { return colorSpace_; }
    void setColorSpace(IplColorSpace colorSpace) { colorSpace_ = colorSpace; }
    uint16_t paddingUnit() const { return paddingUnit_; }
    void setPaddingUnit(uint16_t unit) { paddingUnit_ = unit; }

    const IplColorProfile& colorProfile() const { return profile_; }
    IplColorProfile& colorProfile() { return profile_; }
    bool setColorProfile(const void* bytes, size_t length) {
        return profile_.setData(bytes, length);
    }
    bool setColorProfile(const std::string& path) { return profile_.setData(path); }

    // 3, 6, 1, 2, 4, 8 for colour spaces 0 to 5; 0 otherwise.
    uint32_t getBytesPerPx() const;
    // Bytes per row including the padding.
    uint32_t getStride() const;

    // Writes one colour at (x, y); nothing for an unknown colour space.
    void setPixelColor(uint32_t x, uint32_t y, uint32_t bytesPerPixel, uint32_t stride,
                       IplColorSpace colorSpace, const IplColor& color);

    // Empties pixels and profile and resets the format.
    void reset();

private:
    IplSize size_;
    IplColorSpace colorSpace_ = kIplRGB8;
    uint16_t paddingUnit_ = 0;
    IplColorProfile profile_;
};

} // namespace ipl

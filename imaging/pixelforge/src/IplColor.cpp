// Colours read from and written to pixels.
#include "IplColor.h"

#include "ipl/IplImage.h"

#include <cstring>

namespace ipl {

namespace {
// Moves one pixel's samples between raw bytes and an IplColor. create reads as many samples as the
// colour space has channels, and setPixelColor writes them back at a position inside an image.
// Values pass through as stored: neither direction scales between 8 and 16 bits or converts
// between colour models, so a colour has to match the space it is written to.
uint16_t read16(const uint8_t* p, int i) {
    uint16_t v;
    // Copied bytewise because a sample may lie at an odd address, where a read through a uint16_t
    // pointer would be undefined.
    std::memcpy(&v, p + 2 * i, 2);
    return v;
}
void write16(uint8_t* p, int i, uint16_t v) {
    std::memcpy(p + 2 * i, &v, 2);
}
} // namespace

// No length is passed, so the caller must own a whole pixel at p, up to 8 bytes for kIplCMYK16.
// Channels the space lacks are 0.
std::shared_ptr<IplColor> IplColor::create(const uint8_t* p, uint32_t cs) {
    if (p == nullptr)
        return {};
    switch (cs) {
    case kIplRGB8:
        return std::make_shared<IplColor>(kRGB, 8, p[0], p[1], p[2]);
    case kIplRGB16:
        return std::make_shared<IplColor>(kRGB, 16, read16(p, 0), read16(p, 1), read16(p, 2));
    case kIplGray8:
        return std::make_shared<IplColor>(kGray, 8, p[0]);
    case kIplGray16:
        return std::make_shared<IplColor>(kGray, 16, read16(p, 0));
    case kIplCMYK8:
        return std::make_shared<IplColor>(kCMYK, 8, p[0], p[1], p[2], p[3]);
    case kIplCMYK16:
        return std::make_shared<IplColor>(kCMYK, 16, read16(p, 0), read16(p, 1), read16(p, 2),
                                          read16(p, 3));
    default:
        return {};
    }
}

bool IplColor::is8Bit(uint32_t cs) {
    return cs == kIplRGB8 || cs == kIplGray8 || cs == kIplCMYK8;
}

// Keeps the low byte of each channel without scaling, so it is meant for 8-bit colours: 0x1234
// would give 0x34.
void IplColor::getPixelRGB8(uint8_t out[3]) const {
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<uint8_t>(channel_[i]);
}
void IplColor::getPixelRGB16(uint16_t out[3]) const {
    for (int i = 0; i < 3; ++i)
        out[i] = channel_[i];
}
void IplColor::getPixelCMYK8(uint8_t out[4]) const {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(channel_[i]);
}
void IplColor::getPixelCMYK16(uint16_t out[4]) const {
    for (int i = 0; i < 4; ++i)
        out[i] = channel_[i];
}

void IplImage::setPixelColor(uint32_t x, uint32_t y, uint32_t bpp, uint32_t stride,
                             IplColorSpace cs, const IplColor& color) {
    const size_t offset = size_t{y} * stride + size_t{x} * bpp;
    // A pixel outside the buffer is not written.
    if (writableData() == nullptr || offset >= dataSize())
        return;
    uint8_t* p = writableData() + offset;
    // The check above covers only the first byte. With 10 bytes of data, an RGB8 pixel at offset 9
    // is skipped whole, since 9 + 3 exceeds 10.
    auto fits = [&](size_t bytes) { return offset + bytes <= dataSize(); };
    switch (cs) {
    case kIplRGB8:
        if (fits(3))
            for (int i = 0; i < 3; ++i)
                p[i] = static_cast<uint8_t>(color.channel(i));
        break;
    case kIplRGB16:
        if (fits(6))
            for (int i = 0; i < 3; ++i)
                write16(p, i, color.channel(i));
        break;
    case kIplGray8:
        if (fits(1))
            p[0] = static_cast<uint8_t>(color.channel(0));
        break;
    case kIplGray16:
        if (fits(2))
            write16(p, 0, color.channel(0));
        break;
    case kIplCMYK8:
        if (fits(4))
            for (int i = 0; i < 4; ++i)
                p[i] = static_cast<uint8_t>(color.channel(i));
        break;
    case kIplCMYK16:
        if (fits(8))
            for (int i = 0; i < 4; ++i)
                write16(p, i, color.channel(i));
        break;
    default:
        break;
    }
}

} // namespace ipl

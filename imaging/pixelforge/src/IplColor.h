// One pixel's colour, read from or written to an image in its format.
#pragma once

#include "ipl/IplTypes.h"

#include <cstdint>
#include <memory>

namespace ipl {

class IplColor {
public:
    enum Model : uint32_t { kRGB = 0, kCMYK = 1, kGray = 2 };

    IplColor(Model model, uint32_t bits, uint16_t c0, uint16_t c1 = 0, uint16_t c2 = 0,
             uint16_t c3 = 0)
        : model_(model)
        , bits_(bits)
        , channel_{c0, c1, c2, c3} {}

    // The colour of the pixel at pixel in that space; empty for an unknown space.
    static std::shared_ptr<IplColor> create(const uint8_t* pixel, uint32_t colorSpace);
    // True for colour spaces 0, 2 and 4.
    static bool is8Bit(uint32_t colorSpace);

    Model model() const { return model_; }
    uint32_t bitsPerChannel() const { return bits_; }
    uint16_t channel(int i) const { return channel_[i]; }

    uint8_t getPixelGrayscale8() const { return static_cast<uint8_t>(channel_[0]); }
    uint16_t getPixelGrayscale16() const { return channel_[0]; }
    void getPixelRGB8(uint8_t out[3]) const;
    void getPixelRGB16(uint16_t out[3]) const;
    void getPixelCMYK8(uint8_t out[4]) const;
    void getPixelCMYK16(uint16_t out[4]) const;

private:
    Model model_;
    uint32_t bits_;
    uint16_t channel_[4];
};

} // namespace ipl

// A plain colour of four bytes in the order alpha, red, green, blue.
#pragma once

#include <cstdint>

namespace qmk::common {

// Holds a colour as four independent bytes that are stored and returned exactly as given, with no
// scaling by alpha and no notification of changes.
class RgbaColorValue {
public:
    RgbaColorValue() = default;
    RgbaColorValue(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue)
        : alpha_(alpha)
        , red_(red)
        , green_(green)
        , blue_(blue) {}

    uint8_t getAlpha() const { return alpha_; }
    uint8_t getRed() const { return red_; }
    uint8_t getGreen() const { return green_; }
    uint8_t getBlue() const { return blue_; }
    void setAlpha(uint8_t value) { alpha_ = value; }
    void setRed(uint8_t value) { red_ = value; }
    void setGreen(uint8_t value) { green_ = value; }
    void setBlue(uint8_t value) { blue_ = value; }
    // Alpha comes first, unlike RgbaColor::create, which takes it last: opaque red is (255, 255,
    // 0, 0) here.
    void setArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
        alpha_ = alpha;
        red_ = red;
        green_ = green;
        blue_ = blue;
    }
    // Alpha counts too, so two colours with alpha 0 but different red are unequal.
    bool operator==(const RgbaColorValue&) const = default;

private:
    // With the zeros below, a default-constructed colour is transparent black, not opaque.
    uint8_t alpha_ = 0;
    uint8_t red_ = 0;
    uint8_t green_ = 0;
    uint8_t blue_ = 0;
};

} // namespace qmk::common

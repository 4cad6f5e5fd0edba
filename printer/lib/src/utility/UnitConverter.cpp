// Length unit conversions.
#include "dp/utility/UnitConverter.h"

#include <cmath>
#include <cstdint>

namespace dp::utility {

// The value is in hundredths of a millimetre, 2540 to the inch. 21000 at 600 dpi is 4960.63 and
// rounds to 4961; halves round away from zero.
int UnitConverter::mm100ToPixel(std::int64_t value, int dpi) {
    // Multiplied in 64 bits, because long paper overflows an int: 1100000 at 2400 dpi is
    // 2640000000.
    const std::int64_t product = value * dpi;
    return static_cast<int>(std::llround(static_cast<double>(product) / 2540.0));
}

geometry::Size<int> UnitConverter::mm100ToPixel(const geometry::Size<int>& value, int dpi) {
    return {mm100ToPixel(value.width(), dpi), mm100ToPixel(value.height(), dpi)};
}

// Position and size are rounded separately, so x + width can differ by a pixel from the converted
// right edge. At 254 dpi, x 14 and width 14 give 1 + 1 = 2, while the edge at 28 gives 3.
geometry::Rect<int> UnitConverter::mm100ToPixel(const geometry::Rect<int>& value, int dpi) {
    return {mm100ToPixel(value.x, dpi), mm100ToPixel(value.y, dpi), mm100ToPixel(value.width, dpi),
            mm100ToPixel(value.height, dpi)};
}

print::DumpSize UnitConverter::mm100ToPixel(const print::DumpSize& value, int dpi) {
    return {mm100ToPixel(value.width, dpi), mm100ToPixel(value.height, dpi)};
}

// Here the four edges are converted, not a size, so rectangles sharing an edge before still share
// it afterwards.
print::DumpRect UnitConverter::mm100ToPixel(const print::DumpRect& value, int dpi) {
    return {mm100ToPixel(value.left, dpi), mm100ToPixel(value.top, dpi),
            mm100ToPixel(value.right, dpi), mm100ToPixel(value.bottom, dpi)};
}

// Goes from hundredths to millimetres to inches to units and does not round: 2540 with 72 units
// per inch gives about 72.0.
double UnitConverter::mm100ToGunit(int value, int unitsPerInch) {
    return static_cast<double>(value) / 100.0 / 25.4 * unitsPerInch;
}

geometry::Size<double> UnitConverter::mm100ToGunit(const geometry::Size<int>& value,
                                                   int unitsPerInch) {
    return {mm100ToGunit(value.width(), unitsPerInch), mm100ToGunit(value.height(), unitsPerInch)};
}

geometry::Rect<double> UnitConverter::mm100ToGunit(const geometry::Rect<int>& value,
                                                   int unitsPerInch) {
    return {mm100ToGunit(value.x, unitsPerInch), mm100ToGunit(value.y, unitsPerInch),
            mm100ToGunit(value.width, unitsPerInch), mm100ToGunit(value.height, unitsPerInch)};
}

// 600 pixels at 300 dpi give 5080. Going there and back need not return the start: 100 at 300 dpi
// becomes 12 pixels, which become 102.
int UnitConverter::pixelTo100mm(int value, unsigned int dpi) {
    // Zero dpi would divide to infinity or NaN, which llround cannot turn into an integer.
    if (dpi == 0) {
        return 0;
    }
    // The 2540.0 makes the product a double, so a large pixel count does not overflow an int.
    return static_cast<int>(std::llround(value * 2540.0 / dpi));
}

geometry::Size<int> UnitConverter::pixelTo100mm(const geometry::Size<int>& value,
                                                unsigned int dpi) {
    return {pixelTo100mm(value.width(), dpi), pixelTo100mm(value.height(), dpi)};
}

geometry::Rect<int> UnitConverter::pixelTo100mm(const geometry::Rect<int>& value,
                                                unsigned int dpi) {
    return {pixelTo100mm(value.x, dpi), pixelTo100mm(value.y, dpi), pixelTo100mm(value.width, dpi),
            pixelTo100mm(value.height, dpi)};
}

// A unit here is 1/72 inch, fixed, whereas mm100ToGunit takes the units per inch from its caller.
// 300 pixels at 150 dpi give 144.
double UnitConverter::pixelToGunit(int value, unsigned int dpi) {
    if (dpi == 0) {
        return 0.0;
    }
    return value / (dpi / 72.0);
}

geometry::Size<double> UnitConverter::pixelToGunit(const geometry::Size<int>& value,
                                                   unsigned int dpi) {
    return {pixelToGunit(value.width(), dpi), pixelToGunit(value.height(), dpi)};
}

geometry::Rect<double> UnitConverter::pixelToGunit(const geometry::Rect<int>& value,
                                                   unsigned int dpi) {
    return {pixelToGunit(value.x, dpi), pixelToGunit(value.y, dpi), pixelToGunit(value.width, dpi),
            pixelToGunit(value.height, dpi)};
}

// The cast drops the fraction, while the millimetre conversions round: 10 units at 100 dpi are
// 13.89 and give 13.
int UnitConverter::gunitToPixel(double value, unsigned int dpi) {
    return static_cast<int>(dpi * value / 72.0);
}

geometry::Size<int> UnitConverter::gunitToPixel(const geometry::Size<double>& value,
                                                unsigned int dpi) {
    return {gunitToPixel(value.width(), dpi), gunitToPixel(value.height(), dpi)};
}

// Each of the four numbers loses its own fraction, so x + width may fall short of the converted
// right edge.
geometry::Rect<int> UnitConverter::gunitToPixel(const geometry::Rect<double>& value,
                                                unsigned int dpi) {
    return {gunitToPixel(value.x, dpi), gunitToPixel(value.y, dpi), gunitToPixel(value.width, dpi),
            gunitToPixel(value.height, dpi)};
}

// Points are 1/72 inch. The division is done in float and widened afterwards, so the result has
// float precision: 21000 gives about 595.276.
geometry::Size<double> UnitConverter::mm100ToPoint(const print::DumpSize& value) {
    const float width = static_cast<float>(value.width * 72) / 2540.0f;
    const float height = static_cast<float>(value.height * 72) / 2540.0f;
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace dp::utility

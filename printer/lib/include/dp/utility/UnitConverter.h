// Conversions between the printer library's length units: 1/100 mm ("100mm"),
// pixels at a resolution in dots per inch ("px") and points, 1/72 inch
// ("gunit", or any number of units per inch).
#pragma once

#include "dp/Export.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/rasterprint/ComdmpInfo.h"

#include <cstdint>

namespace dp::utility {

class DP_EXPORT UnitConverter {
public:
    // round(v × dpi / 2540), halves away from zero; the product in 64 bits,
    // so a 64-bit length converts as well.
    static int mm100ToPixel(std::int64_t value, int dpi);
    static geometry::Size<int> mm100ToPixel(const geometry::Size<int>& value, int dpi);
    static geometry::Rect<int> mm100ToPixel(const geometry::Rect<int>& value, int dpi);
    static print::DumpSize mm100ToPixel(const print::DumpSize& value, int dpi);
    static print::DumpRect mm100ToPixel(const print::DumpRect& value, int dpi);

    // v / 100 / 25.4 × unitsPerInch.
    static double mm100ToGunit(int value, int unitsPerInch);
    static geometry::Size<double> mm100ToGunit(const geometry::Size<int>& value, int unitsPerInch);
    static geometry::Rect<double> mm100ToGunit(const geometry::Rect<int>& value, int unitsPerInch);

    // round(v × 2540 / dpi), halves away from zero.
    static int pixelTo100mm(int value, unsigned int dpi);
    static geometry::Size<int> pixelTo100mm(const geometry::Size<int>& value, unsigned int dpi);
    static geometry::Rect<int> pixelTo100mm(const geometry::Rect<int>& value, unsigned int dpi);

    // v / (dpi / 72); 0 when dpi is 0.
    static double pixelToGunit(int value, unsigned int dpi);
    static geometry::Size<double> pixelToGunit(const geometry::Size<int>& value, unsigned int dpi);
    static geometry::Rect<double> pixelToGunit(const geometry::Rect<int>& value, unsigned int dpi);

    // dpi × v / 72, truncated toward zero.
    static int gunitToPixel(double value, unsigned int dpi);
    static geometry::Size<int> gunitToPixel(const geometry::Size<double>& value, unsigned int dpi);
    static geometry::Rect<int> gunitToPixel(const geometry::Rect<double>& value, unsigned int dpi);

    // (v × 72) / 2540 in single precision, widened.
    static geometry::Size<double> mm100ToPoint(const print::DumpSize& value);
};

} // namespace dp::utility

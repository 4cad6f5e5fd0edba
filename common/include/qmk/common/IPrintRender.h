// Drawing into one band of the printer library's raster, as the print
// models see it: positions and sizes in the band's canvas coordinates
// (points, origin top-left, y downwards). The platform implements it (on
// Linux through Qt) and hands it out through IPrintRenderFactory, so the
// models link neither Qt nor the platform library.
#pragma once

#include "qmk/common/PointValue.h"
#include "qmk/common/RectValue.h"
#include "qmk/common/RgbaColorValue.h"

#include <cstdint>
#include <string>

namespace qmk::model {
class IImageData;
enum class TextAlignment : int32_t;
} // namespace qmk::model

namespace qmk::common {

class IPrintRender {
public:
    virtual ~IPrintRender() = default;
    // The source part of the image (all zeros: the whole image) stretched
    // into the destination and turned about its centre by the degrees.
    virtual void drawImage(const RectValue<double>& destination, const RectValue<int32_t>& source,
                           double rotation, const model::IImageData& image) = 0;
    // Outlines the rectangle with the thickness as line width, then fills it.
    virtual void drawRect(const RectValue<double>& rect, RgbaColorValue stroke, uint32_t thickness,
                          RgbaColorValue fill) = 0;
    virtual void drawLine(const PointValue<double>& from, const PointValue<double>& to,
                          RgbaColorValue color, double width) = 0;
    virtual void drawText(const RectValue<double>& rect, const std::string& text,
                          uint32_t maxLineCount, const std::string& fontName, double fontSize,
                          bool isFontFamily, bool isBold, bool isItalic,
                          model::TextAlignment alignment, RgbaColorValue color,
                          double rotation) = 0;
};

} // namespace qmk::common

// Drawing the page's images, rectangles, lines and texts into one band of
// the printer library's raster. Positions and sizes arrive in the band's
// canvas coordinates (points, origin top-left, y downwards); the band's own
// transform takes them to its pixels. Each call paints with a painter of its
// own, antialiasing off, so nothing one call sets reaches the next.
#pragma once

#include "qmk/common/IPrintRender.h"
#include "qmk/common/PointValue.h"
#include "qmk/common/RectValue.h"
#include "qmk/common/RgbaColorValue.h"
#include "qmk/image/IImageData.h"
#include "qmk/layoutgen/TextAlignment.h"

#include <cstdint>
#include <string>

namespace dp::print {
class Context;
}

namespace qmk::model {

class PrintRender : public common::IPrintRender {
public:
    explicit PrintRender(dp::print::Context& context)
        : context_(context) {}

    // The source part of the image (all zeros: the whole image) stretched
    // into the destination and turned about its centre; at 90° and 270° the
    // turned image fills the destination, at 180° it is only turned. A
    // quarter-turned image with a zero-width or zero-height destination
    // draws nothing.
    void drawImage(const common::RectValue<double>& destination,
                   const common::RectValue<int32_t>& source, double rotation,
                   const IImageData& image) override;
    // Outlines the rectangle (thickness 0: the thinnest line), then fills it.
    void drawRect(const common::RectValue<double>& rect, common::RgbaColorValue stroke,
                  uint32_t thickness, common::RgbaColorValue fill) override;
    void drawLine(const common::PointValue<double>& from, const common::PointValue<double>& to,
                  common::RgbaColorValue color, double width) override;
    // The text wrapped at characters inside the rectangle, its last visible
    // line truncated. A family (with bold and italic) that is not installed
    // gives the system font; an exact face name (PostScript or full name)
    // that is not installed draws nothing. Alignments other than centre and
    // right align left. 90°, 180° and 270° turn the text so that it
    // fills the rectangle.
    void drawText(const common::RectValue<double>& rect, const std::string& text,
                  uint32_t maxLineCount, const std::string& fontName, double fontSize,
                  bool isFontFamily, bool isBold, bool isItalic, TextAlignment alignment,
                  common::RgbaColorValue color, double rotation) override;

private:
    dp::print::Context& context_;
};

} // namespace qmk::model

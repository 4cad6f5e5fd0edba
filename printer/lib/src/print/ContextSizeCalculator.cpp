// The canvas and band geometry of a page.
#include "dp/print/ContextSizeCalculator.h"

#include "dp/utility/UnitConverter.h"

#include <algorithm>

namespace dp::print {

using utility::UnitConverter;

// Works out a page's canvas, margins, printable rectangle and bands from the paper measurements,
// with UnitConverter doing the changes of unit. The canvas is the whole paper, or the print area
// for borderless printing, and both the pixel and the 72-unit sizes start from that choice. The
// band list cuts the pixel canvas from top to bottom into strips limited by a byte budget and
// clips each one to the printable rectangle. Nothing is cached: the methods compute their results
// from the constructor's values on each call.
ContextSizeCalculator::ContextSizeCalculator(DumpSize paperSize, DumpSize printAreaSize,
                                             DumpRect margin, std::uint32_t resolution,
                                             bool borderless, std::uint8_t channels,
                                             std::uint64_t bitsPerComponent)
    : paperSize_(paperSize)
    , printAreaSize_(printAreaSize)
    , margin_(margin)
    , resolution_(resolution)
    , borderless_(borderless)
    , channels_(channels)
    , bitsPerComponent_(bitsPerComponent) {}

ContextSizeCalculator::ContextSizeCalculator(const geometry::Size<int>& paperSize,
                                             const geometry::Size<int>& printAreaSize,
                                             const geometry::Margin<int>& margin,
                                             std::uint32_t resolution, bool borderless,
                                             std::uint8_t channels, std::uint64_t bitsPerComponent)
    : ContextSizeCalculator(DumpSize{paperSize.width(), paperSize.height()},
                            DumpSize{printAreaSize.width(), printAreaSize.height()},
                            DumpRect{margin.left, margin.top, margin.right, margin.bottom},
                            resolution, borderless, channels, bitsPerComponent) {}

DumpSize ContextSizeCalculator::getContextSize_100mm() const {
    return borderless_ ? printAreaSize_ : paperSize_;
}

geometry::Size<int> ContextSizeCalculator::getContextSize_px() const {
    const DumpSize size =
        UnitConverter::mm100ToPixel(getContextSize_100mm(), static_cast<int>(resolution_));
    return {size.width, size.height};
}

// Uses 72 as the resolution, so this size does not depend on the print resolution.
geometry::Size<double> ContextSizeCalculator::getContextSize_gunit() const {
    const DumpSize size = getContextSize_100mm();
    return UnitConverter::mm100ToGunit(geometry::Size<int>(size.width, size.height), 72);
}

geometry::Margin<double> ContextSizeCalculator::getMargin_gunit() const {
    return {UnitConverter::mm100ToGunit(margin_.left, 72),
            UnitConverter::mm100ToGunit(margin_.top, 72),
            UnitConverter::mm100ToGunit(margin_.right, 72),
            UnitConverter::mm100ToGunit(margin_.bottom, 72)};
}

// With borders, the rectangle comes from the paper less its margins, and the print area size is
// not consulted: a paper width of 21000 with margins of 500 on both sides gives x 500 and width
// 20000 before conversion.
geometry::Rect<int> ContextSizeCalculator::getRasterizeTargetRect_px() const {
    if (borderless_) {
        const geometry::Size<int> canvas = getContextSize_px();
        return {0, 0, canvas.width(), canvas.height()};
    }
    const geometry::Rect<int> printable{margin_.left, margin_.top,
                                        paperSize_.width - margin_.left - margin_.right,
                                        paperSize_.height - margin_.top - margin_.bottom};
    return UnitConverter::mm100ToPixel(printable, static_cast<int>(resolution_));
}

int ContextSizeCalculator::getBandHeight_px(int width, std::uint8_t channels,
                                            std::uint64_t bitsPerComponent) {
    if (width <= 0) {
        return 0;
    }
    // Bytes in one row, with the component size rounded up to whole bytes: 1000 pixels of 4
    // channels take 4000 bytes at 8 bits and 8000 at 16.
    const std::uint64_t divisor =
        ((bitsPerComponent + 7) / 8) * channels * static_cast<std::uint64_t>(width);
    // Zero channels or zero bits would otherwise divide by zero below.
    if (divisor == 0) {
        return 0;
    }
    // At least one row, even when a single row exceeds the budget, so the band loop moves forward.
    return static_cast<int>(std::max<std::uint64_t>(kMaxBandBytes / divisor, 1));
}

std::vector<BandSizeInfo> ContextSizeCalculator::getBandSizeInfoList() const {
    std::vector<BandSizeInfo> bands;
    const geometry::Size<int> canvas = getContextSize_px();
    const geometry::Size<double> canvasGunit = getContextSize_gunit();
    const int height = canvas.height();
    const int lines = getBandHeight_px(canvas.width(), channels_, bitsPerComponent_);
    if (height < 1 || lines == 0) {
        return bands;
    }
    const geometry::Rect<int> target = getRasterizeTargetRect_px();
    for (int y = 0; y < height; y += lines) {
        const int h = std::min(height - y, lines);
        BandSizeInfo band;
        band.bandRect_px = {0, y, canvas.width(), h};
        // The cast comes first because integer division would give 0: row 50 of 200 on a canvas
        // 100.0 high starts at 25.0.
        band.bandRect_gunit = {0.0, static_cast<double>(y) / height * canvasGunit.height(),
                               canvasGunit.width(),
                               static_cast<double>(h) / height * canvasGunit.height()};
        // Both rectangles are in canvas pixels. A band lying wholly in the top margin has no
        // overlap, so the first band listed may start below row 0.
        band.targetRect_px = band.bandRect_px.getIntersectRect(target);
        // The command builder refuses bands without area.
        if (band.targetRect_px.width > 0 && band.targetRect_px.height > 0) {
            bands.push_back(band);
        }
        // Stops before y is advanced past the last band, where a very large band height could
        // overflow int. With height 250 and 100 lines, the bands start at 0, 100 and 200, and the
        // loop ends at 200 since only 50 rows remain.
        if (height - y <= lines) {
            break;
        }
    }
    return bands;
}

} // namespace dp::print

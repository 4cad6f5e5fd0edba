// The geometry of a page's canvas and of the horizontal bands it is drawn in:
// the canvas is the paper, or the print area when printing borderless; each
// band's packed pixel data stays at or below 250 MiB.
#pragma once

#include "dp/Export.h"
#include "dp/geometry/Margin.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/rasterprint/ComdmpInfo.h"

#include <cstdint>
#include <vector>

namespace dp::print {

struct BandSizeInfo {
    geometry::Rect<int> bandRect_px;       // the band's strip of the canvas
    geometry::Rect<double> bandRect_gunit; // the same in points
    geometry::Rect<int> targetRect_px;     // its printable part, in canvas pixels
};

class DP_EXPORT ContextSizeCalculator {
public:
    // The largest band of packed pixel data, in bytes.
    static constexpr std::uint64_t kMaxBandBytes = 262144000;

    // Sizes and margins in 1/100 mm; the margin read as left, top, right, bottom.
    ContextSizeCalculator(DumpSize paperSize, DumpSize printAreaSize, DumpRect margin,
                          std::uint32_t resolution, bool borderless, std::uint8_t channels,
                          std::uint64_t bitsPerComponent);
    ContextSizeCalculator(const geometry::Size<int>& paperSize,
                          const geometry::Size<int>& printAreaSize,
                          const geometry::Margin<int>& margin, std::uint32_t resolution,
                          bool borderless, std::uint8_t channels, std::uint64_t bitsPerComponent);

    DumpSize getContextSize_100mm() const;
    geometry::Size<int> getContextSize_px() const;
    geometry::Size<double> getContextSize_gunit() const;
    geometry::Margin<double> getMargin_gunit() const;
    // Borderless: the whole canvas; else the paper inside its margins, each
    // value converted on its own.
    geometry::Rect<int> getRasterizeTargetRect_px() const;
    // Top to bottom; bands without printable pixels are left out. Empty for
    // an empty canvas.
    std::vector<BandSizeInfo> getBandSizeInfoList() const;
    // Lines per band for a canvas width: 262,144,000 / (bytes per component ×
    // channels × width), at least 1; 0 when the divisor is 0.
    static int getBandHeight_px(int width, std::uint8_t channels, std::uint64_t bitsPerComponent);

private:
    DumpSize paperSize_;
    DumpSize printAreaSize_;
    DumpRect margin_;
    std::uint32_t resolution_;
    bool borderless_;
    std::uint8_t channels_;
    std::uint64_t bitsPerComponent_;
};

} // namespace dp::print

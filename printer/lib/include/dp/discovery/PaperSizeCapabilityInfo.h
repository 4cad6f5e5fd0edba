// The paper-size part of a printer's capability: the size of each paper
// size, which have a bordered and a borderless print area, the margins per
// paper size and per input bin, and the custom size ranges per input bin.
// The numbers are the document's, unconverted; lists keep document order.
#pragma once

#include "dp/Export.h"
#include "dp/ListOptional.h"
#include "dp/discovery/ElementAttributePair.h"
#include "dp/geometry/Margin.h"
#include "dp/geometry/Range.h"
#include "dp/geometry/Size.h"

#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT PaperSizeCapabilityInfo {
public:
    using SizePair = ElementAttributePair<geometry::Size<unsigned int>, std::string>;
    using MarginPair = ElementAttributePair<geometry::Margin<int>, std::string>;
    using RangePair = ElementAttributePair<geometry::Range<unsigned int>, std::string>;

    PaperSizeCapabilityInfo() = default;
    PaperSizeCapabilityInfo(const std::vector<SizePair>& paperSizeSizes,
                            const ListOptional<std::string>& printAreaBorderPaperSizes,
                            const ListOptional<std::string>& printAreaBorderlessPaperSizes,
                            const ListOptional<MarginPair>& marginBorderByPaperSize,
                            const ListOptional<MarginPair>& marginBorderlessByPaperSize,
                            const ListOptional<MarginPair>& marginBorderByInputBin,
                            const ListOptional<MarginPair>& marginBorderlessByInputBin,
                            const std::vector<RangePair>& customWidthRanges,
                            const std::vector<RangePair>& customHeightRanges,
                            const ListOptional<RangePair>& customHeightRecommendedRanges);

    // The first custom width range of exactly that input bin decides, bounds
    // included; false when the bin has none.
    bool isEnabledPapersizeCustomWidth(const std::string& inputBin, unsigned int width) const;

    std::vector<SizePair> paperSizeSizes;
    ListOptional<std::string> printAreaBorderPaperSizes;
    ListOptional<std::string> printAreaBorderlessPaperSizes;
    ListOptional<MarginPair> marginBorderByPaperSize;
    ListOptional<MarginPair> marginBorderlessByPaperSize;
    ListOptional<MarginPair> marginBorderByInputBin;
    ListOptional<MarginPair> marginBorderlessByInputBin;
    std::vector<RangePair> customWidthRanges;
    std::vector<RangePair> customHeightRanges;
    ListOptional<RangePair> customHeightRecommendedRanges;
};

} // namespace dp::discovery

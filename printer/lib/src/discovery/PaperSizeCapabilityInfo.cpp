// The paper size capability and its custom width check.
#include "dp/discovery/PaperSizeCapabilityInfo.h"

namespace dp::discovery {

PaperSizeCapabilityInfo::PaperSizeCapabilityInfo(
    const std::vector<SizePair>& paperSizeSizes,
    const ListOptional<std::string>& printAreaBorderPaperSizes,
    const ListOptional<std::string>& printAreaBorderlessPaperSizes,
    const ListOptional<MarginPair>& marginBorderByPaperSize,
    const ListOptional<MarginPair>& marginBorderlessByPaperSize,
    const ListOptional<MarginPair>& marginBorderByInputBin,
    const ListOptional<MarginPair>& marginBorderlessByInputBin,
    const std::vector<RangePair>& customWidthRanges,
    const std::vector<RangePair>& customHeightRanges,
    const ListOptional<RangePair>& customHeightRecommendedRanges)
    : paperSizeSizes(paperSizeSizes), printAreaBorderPaperSizes(printAreaBorderPaperSizes),
      printAreaBorderlessPaperSizes(printAreaBorderlessPaperSizes),
      marginBorderByPaperSize(marginBorderByPaperSize),
      marginBorderlessByPaperSize(marginBorderlessByPaperSize),
      marginBorderByInputBin(marginBorderByInputBin),
      marginBorderlessByInputBin(marginBorderlessByInputBin),
      customWidthRanges(customWidthRanges), customHeightRanges(customHeightRanges),
      customHeightRecommendedRanges(customHeightRecommendedRanges) {}

bool PaperSizeCapabilityInfo::isEnabledPapersizeCustomWidth(const std::string& inputBin,
                                                            unsigned int width) const {
    for (const RangePair& range : customWidthRanges) {
        if (range.attribute == inputBin) {
            return range.element.min <= width && width <= range.element.max;
        }
    }
    return false;
}

} // namespace dp::discovery

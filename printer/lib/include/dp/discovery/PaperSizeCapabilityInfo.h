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

class Node;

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

    // From the capability's parameter set; nothing here fails.
    static PaperSizeCapabilityInfo create(const Node& paramSet);

    // The attribute of every element of that name that carries it; exists
    // when the element occurs at all.
    static ListOptional<std::string> getAttributeList(const Node& paramSet,
                                                      const std::string& elementName,
                                                      const std::string& attributeName);
    // Margins from "top,left,bottom,right" texts, for the elements carrying
    // the attribute. A text of fewer than four parts ends the reading, with
    // exists false; a text whose parts are not all integers is skipped.
    // exists is true when at least one entry was read and nothing ended it.
    static ListOptional<MarginPair> getMarginElementAttributePair(const Node& paramSet,
                                                                  const std::string& elementName,
                                                                  const std::string& attributeName,
                                                                  char separator);
    // Ranges from "min<separator>max" texts, for the elements carrying the
    // attribute; a text of fewer than two parts or with a part that is no
    // 32-bit decimal number is skipped.
    static std::vector<RangePair> getRangeAttributeValuePairList(const Node& paramSet,
                                                                 const std::string& elementName,
                                                                 const std::string& attributeName,
                                                                 char separator);
    // The same, with exists when the element occurs at all.
    static ListOptional<RangePair>
    getRangeAttributeValuePairListOptional(const Node& paramSet, const std::string& elementName,
                                           const std::string& attributeName, char separator);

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

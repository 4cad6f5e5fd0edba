// The paper size capability and its custom width check.
#include "dp/discovery/PaperSizeCapabilityInfo.h"

#include "discovery/DocumentText.h"
#include "discovery/ElementNames.h"
#include "dp/discovery/Node.h"
#include "dp/utility/String.h"

#include <exception>

namespace dp::discovery {

namespace {

// The "width,height" text as a size; 0 by 0 when it has fewer than two parts
// or a part is no 32-bit decimal number.
geometry::Size<unsigned int> sizeFromText(const std::string& text) {
    const std::vector<std::string> parts =
        utility::String::getComponentsSeparatedByString(text, ',');
    if (parts.size() < 2 || !internal::isDecimalInteger(parts[0], false) ||
        !internal::isDecimalInteger(parts[1], false)) {
        return {};
    }
    try {
        return geometry::Size<unsigned int>(utility::String::stringToUint(parts[0], 10),
                                            utility::String::stringToUint(parts[1], 10));
    } catch (const std::exception&) {
        return {};
    }
}

// Walks the range elements; exists tells whether any element occurred.
std::vector<PaperSizeCapabilityInfo::RangePair> rangePairs(const Node& paramSet,
                                                           const std::string& elementName,
                                                           const std::string& attributeName,
                                                           char separator, bool* exists) {
    std::vector<PaperSizeCapabilityInfo::RangePair> pairs;
    const std::vector<std::unique_ptr<Node>> elements =
        paramSet.getElementsByElementName(elementName);
    *exists = !elements.empty();
    for (const std::unique_ptr<Node>& element : elements) {
        const std::vector<std::string> parts = element->getElementValue(separator);
        if (parts.size() < 2) {
            continue;
        }
        std::string attribute;
        if (!element->getAttributeValueByAttributeName(attributeName, &attribute) ||
            !internal::isDecimalInteger(parts[0], false) ||
            !internal::isDecimalInteger(parts[1], false)) {
            continue;
        }
        try {
            pairs.emplace_back(geometry::Range<unsigned int>(parts[0], parts[1]), attribute);
        } catch (const std::exception&) {
            // A bound that is no number: the entry is skipped.
        }
    }
    return pairs;
}

} // namespace

PaperSizeCapabilityInfo PaperSizeCapabilityInfo::create(const Node& paramSet) {
    std::vector<SizePair> sizes;
    for (const std::unique_ptr<Node>& element :
         paramSet.getElementsByElementName(elementName_PaperSizeSize)) {
        std::string paperSize;
        element->getAttributeValueByAttributeName(attributeName_PaperSize, &paperSize);
        sizes.emplace_back(sizeFromText(element->getElementValue()), paperSize);
    }
    return PaperSizeCapabilityInfo(
        sizes, getAttributeList(paramSet, elementName_PrintAreaBorder, attributeName_PaperSize),
        getAttributeList(paramSet, elementName_PrintAreaBorderless, attributeName_PaperSize),
        getMarginElementAttributePair(paramSet, elementName_marginBorder, attributeName_PaperSize,
                                      ','),
        getMarginElementAttributePair(paramSet, elementName_marginBorderless,
                                      attributeName_PaperSize, ','),
        getMarginElementAttributePair(paramSet, elementName_marginBorder, attributeName_Inputbin,
                                      ','),
        getMarginElementAttributePair(paramSet, elementName_marginBorderless,
                                      attributeName_Inputbin, ','),
        getRangeAttributeValuePairList(paramSet, elementName_PaperSizeCustomWidth,
                                       attributeName_Inputbin, ':'),
        getRangeAttributeValuePairList(paramSet, elementName_PaperSizeCustomHeight,
                                       attributeName_Inputbin, ':'),
        getRangeAttributeValuePairListOptional(
            paramSet, elementName_PaperSizeCustomHeightRecommended, attributeName_Inputbin, ':'));
}

ListOptional<std::string>
PaperSizeCapabilityInfo::getAttributeList(const Node& paramSet, const std::string& elementName,
                                          const std::string& attributeName) {
    ListOptional<std::string> list;
    const std::vector<std::unique_ptr<Node>> elements =
        paramSet.getElementsByElementName(elementName);
    if (elements.empty()) {
        return list;
    }
    for (const std::unique_ptr<Node>& element : elements) {
        std::string value;
        if (element->getAttributeValueByAttributeName(attributeName, &value)) {
            list.add(value);
        }
    }
    list.exists = true;
    return list;
}

ListOptional<PaperSizeCapabilityInfo::MarginPair>
PaperSizeCapabilityInfo::getMarginElementAttributePair(const Node& paramSet,
                                                       const std::string& elementName,
                                                       const std::string& attributeName,
                                                       char separator) {
    ListOptional<MarginPair> list;
    for (const std::unique_ptr<Node>& element : paramSet.getElementsByElementName(elementName)) {
        const std::vector<std::string> parts = element->getElementValue(separator);
        if (parts.size() < 4) {
            // A short entry ends the list, which then does not count.
            return list;
        }
        std::string attribute;
        if (!element->getAttributeValueByAttributeName(attributeName, &attribute)) {
            continue;
        }
        bool integers = true;
        for (std::size_t i = 0; i < 4; ++i) {
            integers = integers && internal::isDecimalInteger(parts[i], true);
        }
        if (!integers) {
            // A part that is no integer: the entry is skipped.
            continue;
        }
        try {
            // The document lists top, left, bottom, right.
            list.add(MarginPair(geometry::Margin<int>(parts[1], parts[0], parts[3], parts[2]),
                                attribute));
        } catch (const std::exception&) {
            // A part beyond 32 bits: the entry is skipped.
        }
    }
    list.exists = !list.values.empty();
    return list;
}

std::vector<PaperSizeCapabilityInfo::RangePair>
PaperSizeCapabilityInfo::getRangeAttributeValuePairList(const Node& paramSet,
                                                        const std::string& elementName,
                                                        const std::string& attributeName,
                                                        char separator) {
    bool exists = false;
    return rangePairs(paramSet, elementName, attributeName, separator, &exists);
}

ListOptional<PaperSizeCapabilityInfo::RangePair>
PaperSizeCapabilityInfo::getRangeAttributeValuePairListOptional(const Node& paramSet,
                                                                const std::string& elementName,
                                                                const std::string& attributeName,
                                                                char separator) {
    ListOptional<RangePair> list;
    list.values = rangePairs(paramSet, elementName, attributeName, separator, &list.exists);
    return list;
}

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
    : paperSizeSizes(paperSizeSizes)
    , printAreaBorderPaperSizes(printAreaBorderPaperSizes)
    , printAreaBorderlessPaperSizes(printAreaBorderlessPaperSizes)
    , marginBorderByPaperSize(marginBorderByPaperSize)
    , marginBorderlessByPaperSize(marginBorderlessByPaperSize)
    , marginBorderByInputBin(marginBorderByInputBin)
    , marginBorderlessByInputBin(marginBorderlessByInputBin)
    , customWidthRanges(customWidthRanges)
    , customHeightRanges(customHeightRanges)
    , customHeightRecommendedRanges(customHeightRecommendedRanges) {}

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

// The item readers of the status document: waste-ink cartridges, input
// bins, status details and ink tanks.
#include "discovery/DocumentText.h"
#include "discovery/ElementNames.h"
#include "dp/discovery/InputBinStatusInfo.h"
#include "dp/discovery/Node.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/discovery/RAVOStrDPParamConverter.h"
#include "dp/discovery/WasteInkInfo.h"

namespace dp::discovery {

namespace {

// The icon of the first "ravo:icon": None when there is none, -1 for a
// keyword in no table.
InkStatusIcon readIcon(const Node& node) {
    const std::unique_ptr<Node> element = node.getFirstElementByElementName(elementName_Icon);
    if (!element) {
        return InkStatusIcon::None;
    }
    InkStatusIcon icon = static_cast<InkStatusIcon>(-1);
    RAVOStrToDPParam(element->getElementValue(), &icon);
    return icon;
}

} // namespace

WasteInkInfo WasteInkInfo::create(const Node& item) {
    const std::string model = internal::firstElementText(item, elementName_Model);
    const InkStatusIcon icon = readIcon(item);
    const std::int32_t level =
        internal::leadingSigned(internal::firstElementText(item, elementName_Level)).value_or(-1);
    return WasteInkInfo(model, icon, level);
}

InputBinStatusInfo InputBinStatusInfo::create(const Node& item) {
    const std::string bin = internal::attributeOrEmpty(item, attributeName_PhysicalInpuBin);
    Detection detection = static_cast<Detection>(-1);
    RAVOStrToDPParam(internal::firstElementText(item, elementName_Detection), &detection);
    const std::int32_t percent =
        internal::leadingSigned(internal::firstElementText(item, elementName_LingerPercent))
            .value_or(0);
    const std::int32_t length =
        internal::leadingSigned(internal::firstElementText(item, elementName_LingerLength))
            .value_or(0);
    return InputBinStatusInfo(bin, detection, percent, length);
}

StatusDetailInfo StatusDetailInfo::create(const Node& item) {
    const std::uint32_t id =
        internal::leadingUnsigned(internal::attributeOrEmpty(item, attributeName_ID), 10)
            .value_or(0);
    const std::uint32_t severity =
        internal::leadingUnsigned(internal::firstElementText(item, elementName_Severity), 16)
            .value_or(0);
    std::string summary = internal::firstElementText(item, elementName_Summary);
    const std::uint32_t errorCode =
        internal::leadingUnsigned(internal::firstElementText(item, elementName_ErrorCode), 16)
            .value_or(0);
    const std::uint32_t suffixCode =
        internal::leadingUnsigned(internal::firstElementText(item, elementName_SuffixCode), 10)
            .value_or(0);
    std::vector<std::string> colors;
    if (const std::unique_ptr<Node> additional =
            item.getFirstElementByElementName(elementName_Additional)) {
        for (const std::unique_ptr<Node>& color :
             additional->getElementsByElementName(elementName_Color)) {
            colors.push_back(color->getElementValue());
        }
    }
    return StatusDetailInfo(id, severity, std::move(summary), errorCode, suffixCode,
                            std::move(colors));
}

MarkerInfo MarkerInfo::create(const Node& ink) {
    const std::string model = internal::firstElementText(ink, elementName_Model);
    const std::string color = internal::firstElementText(ink, elementName_Color);
    const InkStatusIcon icon = readIcon(ink);
    const std::uint32_t capacity =
        internal::leadingUnsigned(internal::firstElementText(ink, elementName_Capacity), 10)
            .value_or(0);
    const std::int32_t level =
        internal::leadingSigned(internal::firstElementText(ink, elementName_Level)).value_or(-1);
    const std::string tca = internal::firstElementText(ink, elementName_Tca);
    const std::uint32_t order =
        internal::leadingUnsigned(internal::firstElementText(ink, elementName_Order), 10)
            .value_or(0);
    return MarkerInfo(model, color, icon, capacity, level, tca, order);
}

} // namespace dp::discovery

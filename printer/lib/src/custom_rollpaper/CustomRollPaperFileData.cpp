// The custom roll paper file's elements: the widths and their list.
#include "custom_rollpaper/CustomRollPaperFileData.h"

#include "qmk/common/XmlDocument.h"
#include "utility/LeadingNumber.h"

#include <string>

namespace dp::custom_rollpaper {

using dp::discovery::CustomRollPaperInfo;
using qmk::common::XmlElement;
using qmk::common::XmlNode;

CustomRollPaperFileWidthData::CustomRollPaperFileWidthData(const CustomRollPaperInfo& info)
    : info_(info) {}

CustomRollPaperFileWidthData::CustomRollPaperFileWidthData(const XmlElement& rollpaperElement) {
    const auto width = rollpaperElement.findFirstChildElement(node_name::Width);
    if (width) {
        info_ = CustomRollPaperInfo(
            static_cast<unsigned int>(internal::leadingNumber<std::int32_t>(width->getValue())));
    }
}

std::vector<std::shared_ptr<XmlElement>> CustomRollPaperFileWidthData::elements() const {
    return {XmlNode::createElement(node_name::Width, std::to_string(info_.width()), 0)};
}

CustomRollPaperFileData::CustomRollPaperFileData(const XmlElement* rootElement) {
    if (rootElement == nullptr) {
        return;
    }
    const auto list = rootElement->findFirstChildElement(rollpapersNodeName);
    if (!list) {
        return;
    }
    for (const auto& entry : list->findChildElements(rollpaperNodeName)) {
        widths_.emplace_back(*entry);
    }
}

std::vector<std::shared_ptr<XmlElement>> CustomRollPaperFileData::elementsFromCustomRollPaperInfos(
    const std::vector<CustomRollPaperInfo>& infos) {
    auto list = XmlNode::createElement(rollpapersNodeName, 0);
    for (const auto& info : infos) {
        auto entry = XmlNode::createElement(rollpaperNodeName, 0);
        for (const auto& child : CustomRollPaperFileWidthData(info).elements()) {
            entry->addChild(child);
        }
        list->addChild(entry);
    }
    return {list};
}

} // namespace dp::custom_rollpaper

// Reading and writing the custom roll paper file.
#include "dp/custom_rollpaper/CustomRollPaperFileManager.h"

#include "custom_rollpaper/CustomRollPaperFileData.h"
#include "qmk/common/XmlDocument.h"
#include "utility/CommonServices.h"
#include "utility/LeadingNumber.h"

#include <exception>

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

std::vector<CustomRollPaperInfo>
CustomRollPaperFileManager::readCustomRollPaperInfo(const std::string& path) {
    const auto document = internal::loadXmlFile(path);
    if (!document) {
        return {};
    }
    const CustomRollPaperFileData data(document->getRootElement().get());
    std::vector<CustomRollPaperInfo> infos;
    for (const auto& width : data.widths()) {
        infos.push_back(width.info());
    }
    return infos;
}

int CustomRollPaperFileManager::saveCustomRollPaperInfo(
    const std::string& path, const std::vector<CustomRollPaperInfo>& infos) {
    try {
        auto root = XmlNode::createElement(RootNodeName, 0);
        for (const auto& child : CustomRollPaperFileData::elementsFromCustomRollPaperInfos(infos)) {
            root->addChild(child);
        }
        auto document = XmlNode::createDocument(root, 0);
        document->setVersion("1.0");
        document->setEncoding("UTF-8");
        return internal::saveXmlFile(*document, path) ? 0 : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

} // namespace dp::custom_rollpaper

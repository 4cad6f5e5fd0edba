// Reading and writing the custom roll paper file.
#include "dp/custom_rollpaper/CustomRollPaperFileManager.h"

#include "custom_rollpaper/CustomRollPaperFileData.h"
#include "qmk/common/XmlDocument.h"
#include "utility/CommonServices.h"

#include <exception>

namespace dp::custom_rollpaper {

using dp::discovery::CustomRollPaperInfo;
using qmk::common::XmlElement;
using qmk::common::XmlNode;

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

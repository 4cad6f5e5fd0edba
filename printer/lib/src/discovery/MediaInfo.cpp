// The media information file through the application's XML layer.
#include "dp/discovery/MediaInfo.h"

#include "qmk/common/XmlDocument.h"
#include "qmk/common/XmlElement.h"
#include "utility/CommonServices.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace dp::discovery {

namespace {

constexpr char XML_TAG_ROOT[] = "mediainfo";
constexpr char XML_TAG_MEDIACATEGORYLIST[] = "media_category_list";
constexpr char XML_TAG_MEDIACATEGORY[] = "media_category";
constexpr char XML_ATR_ID[] = "id";

constexpr std::array<std::string_view, 14> MEDIACATEGORY_IDS = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14",
};
constexpr char kUnknownCategory[] = "12";

using qmk::common::XmlElement;
using qmk::common::XmlNode;

} // namespace

int MediaInfo::save(const std::string& path) const {
    try {
        auto root = XmlNode::createElement(XML_TAG_ROOT, 0);
        auto list = XmlNode::createElement(XML_TAG_MEDIACATEGORYLIST, 0);
        for (const MediaCategoryInfo& info : mediaCategoryInfos_) {
            auto entry = XmlNode::createElement(XML_TAG_MEDIACATEGORY, info.mediaCategory(), 0);
            entry->addAttribute(XML_ATR_ID, info.paperType());
            list->addChild(entry);
        }
        root->addChild(list);
        auto document = XmlNode::createDocument(root, 0);
        document->setVersion("1.0");
        document->setEncoding("UTF-8");
        return dp::internal::saveXmlFile(*document, path) ? 0 : 1;
    } catch (const std::exception&) {
        return 1;
    }
}

int MediaInfo::load(const std::string& path) {
    mediaCategoryInfos_.clear();
    const auto document = dp::internal::loadXmlFile(path);
    if (!document || !document->getRootElement()) {
        return 1;
    }
    const auto list = document->getRootElement()->findFirstChildElement(XML_TAG_MEDIACATEGORYLIST);
    if (!list) {
        return 0;
    }
    const auto entries = list->findChildElements(XML_TAG_MEDIACATEGORY);
    mediaCategoryInfos_.reserve(entries.size());
    for (const auto& entry : entries) {
        if (entry->getAttributes().count(XML_ATR_ID) == 0) {
            continue;
        }
        std::string category = entry->getValue();
        if (std::find(MEDIACATEGORY_IDS.begin(), MEDIACATEGORY_IDS.end(), category) ==
            MEDIACATEGORY_IDS.end()) {
            category = kUnknownCategory;
        }
        mediaCategoryInfos_.emplace_back(entry->getAttributeValue(XML_ATR_ID), category);
    }
    return 0;
}

} // namespace dp::discovery

/*
 * Loads preset image splits for gallery wrap from a file and turns each valid entry into a split
 * object whose display name is built from its rows and columns.
 */
#include "qmk/userdata/GWImageSplitSerializer.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/gallerywrap/GWImageSplitFile.h"

namespace qmk::model {

MQTResult GWImageSplitSerializer::loadFromPresetImageSplitListFile(const std::string& path,
                                                                   GWImageSplitInfoList& out) {
    // Cleared first, so each failure below returns with an empty list.
    out.clear();
    if (path.empty()) {
        return MQTResult::ImageSplitFileUnusable;
    }
    GWImageSplitListData data;
    if (GWImageSplitFile::loadFromPresetImageSplitListFile(path, data) != MQTResult::Success ||
        !data.isValid()) {
        return MQTResult::ImageSplitFileUnusable;
    }
    out = convertFromImageSplitListData(data);
    return MQTResult::Success;
}

GWImageSplitInfoList
GWImageSplitSerializer::convertFromImageSplitListData(const GWImageSplitListData& data) {
    GWImageSplitInfoList infos;
    for (const auto& split : data.splits) {
        if (split.isValid()) {
            // The arguments go in as rows, then columns: a split of 2 rows and 3 columns passes
            // "2" and "3" to the resource text.
            const std::string name = ResourceManager::getString(
                "IDS_IMAGE_SPLIT_NAME",
                {std::to_string(split.NumOfRows), std::to_string(split.NumOfColumns)});
            infos.push_back(
                GWImageSplitInfo::create(split.Type, name, split.NumOfRows, split.NumOfColumns));
        }
    }
    return infos;
}

} // namespace qmk::model

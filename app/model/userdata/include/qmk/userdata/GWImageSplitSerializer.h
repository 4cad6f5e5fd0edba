// The shipped image-split file turned into the gallery wrap's image splits,
// each named from the string table ("IDS_IMAGE_SPLIT_NAME" with the rows and
// the columns).
#pragma once

#include "qmk/gallerywrap/GWImageSplitInfo.h"
#include "qmk/gallerywrap/GWImageSplitListData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

using GWImageSplitInfoList = std::vector<std::shared_ptr<GWImageSplitInfo>>;

class GWImageSplitSerializer {
public:
    // 0, or 27 (and out empty) when the path is empty, the file unusable or
    // no entry left.
    static MQTResult loadFromPresetImageSplitListFile(const std::string& path,
                                                      GWImageSplitInfoList& out);
    static GWImageSplitInfoList convertFromImageSplitListData(const GWImageSplitListData& data);
};

} // namespace qmk::model

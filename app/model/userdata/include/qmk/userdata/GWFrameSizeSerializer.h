// The frame-size files turned into the gallery wrap's frame-size entries and
// back: the preset file shipped with the application and the user's own.
#pragma once

#include "qmk/common/SizeRange.h"
#include "qmk/gallerywrap/GWFrameSizeInfo.h"
#include "qmk/gallerywrap/GWFrameSizeListData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

using GWFrameSizeInfoList = std::vector<std::shared_ptr<GWFrameSizeInfo>>;

class GWFrameSizeSerializer {
public:
    // 0, or 26 (and out empty) when the path is empty, the file unusable, an
    // entry left without an id or, for the preset file, no entry left.
    static MQTResult loadFromPresetFrameSizeListFile(const std::string& path,
                                                     const SizeRange& range,
                                                     GWFrameSizeInfoList& out);
    static MQTResult loadFromCustomFrameSizeListFile(const std::string& path,
                                                     const SizeRange& range,
                                                     GWFrameSizeInfoList& out);
    // Entries without an id or a valid size are left out. 0; 5 for an empty
    // path; 9 when writing failed.
    static MQTResult saveToCustomFrameSizeListFile(const std::string& path,
                                                   const GWFrameSizeInfoList& infos);

    static GWFrameSizeInfoList convertFromFrameSizeListData(const GWFrameSizeListData& data,
                                                            bool isCustom);
    static GWFrameSizeListData convertToFrameSizeListData(const GWFrameSizeInfoList& infos);
};

} // namespace qmk::model

// Reads the shipped image-split file ("ImageSplit.xml"; never written):
//
//   <ImageSplit><Version/><Splits>
//     <Split><Type/><NumOfRows/><NumOfColumns/></Split>...
//   </Splits></ImageSplit>
#pragma once

#include "qmk/gallerywrap/GWImageSplitListData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <string>

namespace qmk::model {

class GWImageSplitFile {
public:
    // 0, or 27 when the path is empty, the file is missing or not XML, an
    // element is missing or a number unreadable; then out is unchanged.
    // Invalid entries and repeated kinds are dropped.
    static MQTResult loadFromPresetImageSplitListFile(const std::string& path,
                                                      GWImageSplitListData& out);
};

} // namespace qmk::model

// Reads and writes the frame-size files ("FrameSize.xml" shipped with the
// application, the user's "CustomFrameSize.xml"; one format):
//
//   <FrameSize><Version>1.2.0</Version><PaperSize>
//     <Paper><ID/><Type/><Name><![CDATA[...]]></Name><Horizontal/><Vertical/></Paper>...
//   </PaperSize></FrameSize>
#pragma once

#include "qmk/gallerywrap/GWFrameSizeListData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <string>

namespace qmk::model {

class GWFrameSizeFile {
public:
    static constexpr const char* kFileVersion = "1.2.0";

    struct SizeRange {
        int32_t minWidth = 0;
        int32_t maxWidth = 0;
        int32_t minHeight = 0;
        int32_t maxHeight = 0;
    };

    // 0, or 26 when the path is empty, the file is missing or not XML, an
    // element is missing or a number unreadable; then out is unchanged.
    // Entries with repeated names or sizes outside the range are dropped.
    // A size too large for an int is read as out of range.
    static MQTResult loadFromPresetFrameSizeListFile(const std::string& path,
                                                     const SizeRange& range,
                                                     GWFrameSizeListData& out);
    static MQTResult loadFromCustomFrameSizeListFile(const std::string& path,
                                                     const SizeRange& range,
                                                     GWFrameSizeListData& out);
    // 0; 5 for an empty path; 9 when writing failed. The version is always
    // written as "1.2.0".
    static MQTResult saveToCustomFrameSizeListFile(const std::string& path,
                                                   const GWFrameSizeListData& data);
};

} // namespace qmk::model

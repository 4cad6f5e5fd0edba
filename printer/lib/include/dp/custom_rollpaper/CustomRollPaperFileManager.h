// The custom roll widths a user has used with a printer, kept in its
// custom_rollpaper_width.xml.
#pragma once

#include "dp/Export.h"
#include "dp/discovery/CustomRollPaperInfo.h"

#include <string>
#include <vector>

namespace dp::custom_rollpaper {

class DP_EXPORT CustomRollPaperFileManager {
public:
    // The widths in file order; a missing, unreadable or unparsable file, or
    // one without a custom_rollpapers element, gives an empty list.
    static std::vector<dp::discovery::CustomRollPaperInfo>
    readCustomRollPaperInfo(const std::string& path);
    // Replaces the file atomically with the whole list; 0 on success, 1 when
    // the document cannot be built or written (the old file stays).
    static int
    saveCustomRollPaperInfo(const std::string& path,
                            const std::vector<dp::discovery::CustomRollPaperInfo>& infos);
};

} // namespace dp::custom_rollpaper

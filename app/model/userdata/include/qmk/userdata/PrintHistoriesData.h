// The print history's index "PrintHistories.xml": the entries newest first,
// each a name and the entry's file in the history folder.
#pragma once

#include "qmk/userdata/FavoritesData.h"

#include <string>
#include <vector>

namespace qmk::model::print_history {

struct PrintHistoriesData {
    std::string version;                               // "Version" as read
    std::vector<favorite::FavoriteFileInfo> fileInfos; // "PrintHistoryInfoList"

    bool isValid() const { return true; }
    // The first entry of that file name; null when there is none.
    const favorite::FavoriteFileInfo* findPrintHistoryFileInfo(const std::string& fileName) const;
    // Keeps, in order, the entries with a name and a file name that repeat
    // neither an earlier kept name nor an earlier kept file name.
    void removeDuplicateFileInfos();
};

} // namespace qmk::model::print_history

#include "qmk/userdata/PrintHistoriesData.h"

#include <set>

namespace qmk::model::print_history {

const favorite::FavoriteFileInfo*
PrintHistoriesData::findPrintHistoryFileInfo(const std::string& fileName) const {
    for (const auto& info : fileInfos) {
        if (info.fileName == fileName) {
            return &info;
        }
    }
    return nullptr;
}

void PrintHistoriesData::removeDuplicateFileInfos() {
    std::set<std::string> names;
    std::set<std::string> fileNames;
    std::vector<favorite::FavoriteFileInfo> kept;
    for (auto& info : fileInfos) {
        if (info.name.empty() || info.fileName.empty() || names.count(info.name) ||
            fileNames.count(info.fileName)) {
            continue;
        }
        names.insert(info.name);
        fileNames.insert(info.fileName);
        kept.push_back(std::move(info));
    }
    fileInfos = std::move(kept);
}

} // namespace qmk::model::print_history

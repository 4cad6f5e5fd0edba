/*
 * Finds entries of the favourites list by file name and drops entries that repeat an earlier one.
 */
#include "qmk/userdata/FavoritesData.h"

#include <set>

namespace qmk::model::favorite {

// The result points into the list itself, so it must not be used after the list changes, for
// example through removeDuplicateFileInfos.
const FavoriteFileInfo* FavoritesData::findFavoriteFileInfo(const std::string& fileName) const {
    for (const auto& info : favorites) {
        if (info.fileName == fileName) {
            return &info;
        }
    }
    return nullptr;
}

void FavoritesData::removeDuplicateFileInfos() {
    std::set<std::string> names;
    std::set<std::string> fileNames;
    std::vector<FavoriteFileInfo> kept;
    for (auto& info : favorites) {
        // The first entry wins, and a skipped one reserves nothing: after (A, 1), both (A, 2) and
        // (B, 1) go, but a later (B, 2) stays.
        if (info.fileName.empty() || names.count(info.name) || fileNames.count(info.fileName)) {
            continue;
        }
        names.insert(info.name);
        fileNames.insert(info.fileName);
        kept.push_back(std::move(info));
    }
    favorites = std::move(kept);
}

} // namespace qmk::model::favorite

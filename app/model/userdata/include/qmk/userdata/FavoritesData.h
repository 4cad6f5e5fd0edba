// The records of the two list files: one entry's name and settings file
// ("FavoriteInfo" and "PrintHistoryInfo" items), and the favourite list of
// "Favorites.xml" with the current favourite and printer.
#pragma once

#include "qmk/userdata/PrintSettingFavoriteData.h"

#include <string>
#include <utility>
#include <vector>

namespace qmk::model::favorite {

// "Name", "FileName": the file name is one plain name inside the entry's
// folder.
struct FavoriteFileInfo {
    FavoriteFileInfo() = default;
    FavoriteFileInfo(std::string entryName, std::string entryFileName)
        : name(std::move(entryName))
        , fileName(std::move(entryFileName)) {}
    std::string name;
    std::string fileName;
};

// "Favorites.xml".
struct FavoritesData {
    std::string version;                     // "Version" as read
    std::string currentFavorite;             // "CurrentFavorite": a file name
    PrinterInfoData currentPrinter;          // "CurrentPrinter" (optional)
    std::vector<FavoriteFileInfo> favorites; // "FavoriteInfoList"

    bool isValid() const { return true; }
    // The first entry of that file name; null when there is none.
    const FavoriteFileInfo* findFavoriteFileInfo(const std::string& fileName) const;
    // Keeps, in order, the entries with a file name that neither repeat an
    // earlier kept name nor an earlier kept file name. An empty name counts
    // as a name (the custom favourite is listed without one).
    void removeDuplicateFileInfos();
};

} // namespace qmk::model::favorite

// Loading and saving the four kinds of favourite and print history file:
// "Favorites.xml", a favourite's settings file (root "FavoriteInfo"),
// "PrintHistories.xml" and a print entry's settings file (root
// "PrintHistoryInfo").
//
// Every function returns 0 on success, 5 for an empty path (nothing read or
// written), 8 when the file is missing, unparsable, larger than the reader
// takes or not of its schema (the output is then unchanged), 9 when the file
// could not be written (the old file then stays whole). The caller creates
// the folder before a save. Loading a list file drops duplicate and
// incomplete entries, and entries whose file name is not one plain name
// inside the list's folder.
#pragma once

#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/userdata/FavoritesData.h"
#include "qmk/userdata/PrintHistoriesData.h"
#include "qmk/userdata/PrintHistoryInfoData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <string>

namespace qmk::model {

class FavoriteFile {
public:
    // The version every file is written with.
    static constexpr const char* kFileVersion = "1.3.6";

    // Whether a list entry's file name names a file inside the list's
    // folder: one plain name, or the relation favourite's fixed
    // "other/MQTSettings.xml".
    static bool isEntryFileName(const std::string& fileName);

    static MQTResult loadFromFavoritesFile(const std::string& path, favorite::FavoritesData& data);
    // "CurrentPrinter" is written only for a valid printer.
    static MQTResult saveToFavoritesFile(const std::string& path,
                                         const favorite::FavoritesData& data);
    static MQTResult loadFromFavoriteInfoFile(const std::string& path,
                                              favorite::FavoriteInfoData& data);
    static MQTResult saveToFavoriteInfoFile(const std::string& path,
                                            const favorite::FavoriteInfoData& data);
    static MQTResult loadFromPrintHistoriesFile(const std::string& path,
                                                print_history::PrintHistoriesData& data);
    static MQTResult saveToPrintHistoriesFile(const std::string& path,
                                              const print_history::PrintHistoriesData& data);
    static MQTResult loadFromPrintHistoryInfoFile(const std::string& path,
                                                  print_history::PrintHistoryInfoData& data);
    static MQTResult saveToPrintHistoryInfoFile(const std::string& path,
                                                const print_history::PrintHistoryInfoData& data);
};

} // namespace qmk::model

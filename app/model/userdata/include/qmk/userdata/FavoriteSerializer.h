// The favourite model's way to its files: the favourite list and the
// favourites' settings files (FavoriteFile), and the collaborating
// application's favourite file (CollabFavoriteFile); 5 for an empty path.
#pragma once

#include "qmk/userdata/FavoriteFile.h"

#include <string>

namespace qmk::model {

class FavoriteSerializer {
public:
    static MQTResult loadFromFavoritesFile(const std::string& path, favorite::FavoritesData& data);
    static MQTResult saveToFavoritesFile(const std::string& path,
                                         const favorite::FavoritesData& data);
    static MQTResult loadFromFavoriteInfoFile(const std::string& path,
                                              favorite::FavoriteInfoData& data);
    static MQTResult saveToFavoriteInfoFile(const std::string& path,
                                            const favorite::FavoriteInfoData& data);
    // The collaborating application's file turned into the record: its name,
    // printer, media type, quality (1 to 5, any other leaves the record's),
    // colour mode, matching method, profile (automatic when no path is
    // given, else a file that must exist) and soft proofing. 8 when the file
    // does not read or a value cannot be used; the fields set before the
    // failing one stay set. Every other field keeps the caller's value.
    static MQTResult loadFromRelationFile(const std::string& path,
                                          favorite::FavoriteInfoData& data);
};

} // namespace qmk::model

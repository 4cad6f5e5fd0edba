// The favourite model's way to its files: the favourite list and the
// favourites' settings files (FavoriteFile), 5 for an empty path.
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
};

} // namespace qmk::model

#include "qmk/userdata/FavoriteSerializer.h"

namespace qmk::model {

MQTResult FavoriteSerializer::loadFromFavoritesFile(const std::string& path,
                                                    favorite::FavoritesData& data) {
    return path.empty() ? MQTResultInvalidParameter
                        : FavoriteFile::loadFromFavoritesFile(path, data);
}

MQTResult FavoriteSerializer::saveToFavoritesFile(const std::string& path,
                                                  const favorite::FavoritesData& data) {
    return path.empty() ? MQTResultInvalidParameter : FavoriteFile::saveToFavoritesFile(path, data);
}

MQTResult FavoriteSerializer::loadFromFavoriteInfoFile(const std::string& path,
                                                       favorite::FavoriteInfoData& data) {
    return path.empty() ? MQTResultInvalidParameter
                        : FavoriteFile::loadFromFavoriteInfoFile(path, data);
}

MQTResult FavoriteSerializer::saveToFavoriteInfoFile(const std::string& path,
                                                     const favorite::FavoriteInfoData& data) {
    return path.empty() ? MQTResultInvalidParameter
                        : FavoriteFile::saveToFavoriteInfoFile(path, data);
}

} // namespace qmk::model

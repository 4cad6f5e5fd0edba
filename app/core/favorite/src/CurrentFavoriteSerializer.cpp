/*
 * Fills a fresh record from the favourite model; without a model the record is returned as
 * default-constructed.
 */
#include "qmk/core/favorite/CurrentFavoriteSerializer.h"

#include "qmk/userdata/Favorite.h"

namespace qmk::model {

favorite::FavoriteInfoData CurrentFavoriteSerializer::serializeCurrentFavorite() {
    favorite::FavoriteInfoData data;
    if (favorite_) {
        favorite_->serializeCurrentFavorite(data);
    }
    return data;
}

} // namespace qmk::model

// Stored properties of the favourite model: the list in display order, the
// favourite shown as current, and an index kept for its observers.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/FavoriteInfoList.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class FavoriteBase : public Observable {
    QMK_MODEL_BASE(FavoriteBase)
    QMK_PROPERTY(FavoriteInfoList, Favorites, Favorite_Favorites)
    QMK_PROPERTY(std::shared_ptr<FavoriteInfo>, CurrentFavorite, Favorite_CurrentFavorite)
    QMK_PROPERTY(int32_t, CurrentFavoriteIndex, Favorite_CurrentFavoriteIndex, 0)
};

} // namespace qmk::model

// Captures the current settings as a favourite record (the favourite model
// implements it) for the print history.
#pragma once

#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::model {

class IFavoriteSerializer {
public:
    virtual ~IFavoriteSerializer() = default;

    virtual favorite::FavoriteInfoData serializeCurrentFavorite() = 0;
};

} // namespace qmk::model

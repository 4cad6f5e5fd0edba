// The kinds of favourite entry, apart so that a declaration naming a kind
// need not read the entry.
#pragma once

#include <cstdint>

namespace qmk::model {

// The kinds of favourite entry.
enum FavoriteTypeID : int32_t {
    FavoriteTypePrinterDefault = 0, // the printer's defaults, no file
    FavoriteTypeRegistered = 1,     // registered by the user, "Favorite_<id>.xml"
    FavoriteTypeCustom = 2,         // the working state, "Favorite_Custom.xml"
    FavoriteTypeRelation = 3,       // the collaborating application's, "other/MQTSettings.xml"
};

} // namespace qmk::model

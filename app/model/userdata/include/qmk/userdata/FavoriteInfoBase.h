// Stored properties of one favourite entry: its display name, its kind and
// the name of its settings file in the favourite folder.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include <cstdint>
#include <string>

namespace qmk::model {

// The kinds of favourite entry.
enum FavoriteTypeID : int32_t {
    FavoriteTypePrinterDefault = 0, // the printer's defaults, no file
    FavoriteTypeRegistered = 1,     // registered by the user, "Favorite_<id>.xml"
    FavoriteTypeCustom = 2,         // the working state, "Favorite_Custom.xml"
    FavoriteTypeRelation = 3,       // the collaborating application's, "other/MQTSettings.xml"
};

class FavoriteInfoBase : public Observable {
    QMK_MODEL_BASE(FavoriteInfoBase)
    QMK_PROPERTY(std::string, Name, FavoriteInfo_Name)
    QMK_PROPERTY(FavoriteTypeID, TypeId, FavoriteInfo_TypeId, FavoriteTypePrinterDefault)
    QMK_PROPERTY(std::string, FileName, FavoriteInfo_FileName)
};

} // namespace qmk::model

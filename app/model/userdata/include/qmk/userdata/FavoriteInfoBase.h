// Stored properties of one favourite entry: its display name, its kind and
// the name of its settings file in the favourite folder.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/FavoriteTypeID.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include <string>

namespace qmk::model {

class FavoriteInfoBase : public Observable {
    QMK_MODEL_BASE(FavoriteInfoBase)
    QMK_PROPERTY(std::string, Name, FavoriteInfo_Name)
    QMK_PROPERTY(FavoriteTypeID, TypeId, FavoriteInfo_TypeId, FavoriteTypePrinterDefault)
    QMK_PROPERTY(std::string, FileName, FavoriteInfo_FileName)
};

} // namespace qmk::model

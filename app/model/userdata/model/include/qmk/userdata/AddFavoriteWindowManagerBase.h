// Stored properties of the add-favourite window's model: the favourite being
// prepared and the texts the window shows and edits.
#pragma once

#include "qmk/common/DateTime.h"
#include "qmk/common/Property.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include <memory>
#include <string>

namespace qmk::model {

class FavoriteInfo;

class AddFavoriteWindowManagerBase : public Observable {
    QMK_MODEL_BASE(AddFavoriteWindowManagerBase)
    QMK_PROPERTY(std::shared_ptr<FavoriteInfo>, FavoriteInfo, AddFavoriteWindowManager_FavoriteInfo)
    QMK_PROPERTY(std::string, Name, AddFavoriteWindowManager_Name)
    QMK_PROPERTY(std::string, ImgeFileName, AddFavoriteWindowManager_ImgeFileName)
    QMK_PROPERTY(std::shared_ptr<DateTime>, PrintTime, AddFavoriteWindowManager_PrintTime)
    QMK_PROPERTY(std::string, Comment, AddFavoriteWindowManager_Comment)
};

} // namespace qmk::model

// One clear-coat choice. A plain record: nothing of it is overridable and it
// has no change hooks to react with.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include "dp/PrintSettingEnums.h"

#include <memory>
#include <string>

namespace qmk::model {

class ClearCoatInfo : public Observable {
    QMK_MODEL_BASE(ClearCoatInfo)
    // The printer library's clear-coat setting; -1 for none.
    QMK_PROPERTY(dp::ClearCoat, Id, ClearCoatInfo_Id, static_cast<dp::ClearCoat>(-1))
    QMK_PROPERTY(std::string, Name, ClearCoatInfo_Name)

public:
    static std::shared_ptr<ClearCoatInfo> create() { return std::make_shared<ClearCoatInfo>(); }
};

} // namespace qmk::model

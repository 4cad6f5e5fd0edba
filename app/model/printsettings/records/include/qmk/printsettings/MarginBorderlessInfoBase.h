// Stored properties of one level of the borderless margin.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <string>

namespace qmk::model {

class MarginBorderlessInfoBase : public Observable {
    QMK_MODEL_BASE(MarginBorderlessInfoBase)
    QMK_PROPERTY(std::string, Name, MarginBorderlessInfo_Name)
    QMK_PROPERTY(MarginBorderlessLevel, Id, MarginBorderlessInfo_Id, MarginBorderlessLevel::Level0)
};

} // namespace qmk::model

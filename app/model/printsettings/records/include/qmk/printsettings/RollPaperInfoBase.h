// Stored properties of one roll paper width.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <string>

namespace qmk::model {

class RollPaperInfoBase : public Observable {
    QMK_MODEL_BASE(RollPaperInfoBase)
    // The printer library's roll width; -1 for none.
    QMK_PROPERTY(dp::RollMediaWidth, Id, RollPaperInfo_Id, static_cast<dp::RollMediaWidth>(-1))
    QMK_PROPERTY(std::string, Name, RollPaperInfo_Name)
    // The roll width in 1/100 mm.
    QMK_PROPERTY(uint32_t, Width_100mm, RollPaperInfo_Width_100mm, 0)
};

} // namespace qmk::model

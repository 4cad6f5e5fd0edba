// One print quality the printer offers. A plain record: nothing of it is
// overridable and it has no change hooks to react with.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include "dp/PrintSettingEnums.h"

#include <memory>
#include <string>

namespace qmk::model {

class PrintQualityInfo : public Observable {
    QMK_MODEL_BASE(PrintQualityInfo)
    // The printer library's quality; -1 for none.
    QMK_PROPERTY(dp::PrintQuality, Id, PrintQualityInfo_Id, static_cast<dp::PrintQuality>(-1))
    QMK_PROPERTY(std::string, Name, PrintQualityInfo_Name)
    // It can be chosen with the current settings.
    QMK_PROPERTY(bool, IsEnabled, PrintQualityInfo_IsEnabled, false)
    // The printer offers it at all.
    QMK_PROPERTY(bool, IsExisting, PrintQualityInfo_IsExisting, false)

public:
    static std::shared_ptr<PrintQualityInfo> create() {
        return std::make_shared<PrintQualityInfo>();
    }
};

} // namespace qmk::model

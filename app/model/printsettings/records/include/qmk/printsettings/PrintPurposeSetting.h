// One print purpose. A plain record: nothing of it is overridable and it has
// no change hooks to react with.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include "dp/PrintSettingEnums.h"

#include <memory>
#include <string>

namespace qmk::model {

class PrintPurposeSetting : public Observable {
    QMK_MODEL_BASE(PrintPurposeSetting)
    // The printer library's print purpose; -1 for none.
    QMK_PROPERTY(dp::PrintPurpose, Id, PrintPurposeSetting_Id, static_cast<dp::PrintPurpose>(-1))
    QMK_PROPERTY(std::string, Name, PrintPurposeSetting_Name)

public:
    static std::shared_ptr<PrintPurposeSetting> create() {
        return std::make_shared<PrintPurposeSetting>();
    }
};

} // namespace qmk::model

// One automatic cutting choice of the roll paper. A plain record: nothing of
// it is overridable and it has no change hooks to react with.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include "dp/PrintSettingEnums.h"

#include <memory>
#include <string>

namespace qmk::model {

class RollPaperCuttingTypeInfo : public Observable {
    QMK_MODEL_BASE(RollPaperCuttingTypeInfo)
    // The printer library's cutting type; -1 for none.
    QMK_PROPERTY(dp::CuttingType, Id, RollPaperCuttingTypeInfo_Id, static_cast<dp::CuttingType>(-1))
    QMK_PROPERTY(std::string, Name, RollPaperCuttingTypeInfo_Name)

public:
    static std::shared_ptr<RollPaperCuttingTypeInfo> create() {
        return std::make_shared<RollPaperCuttingTypeInfo>();
    }
};

} // namespace qmk::model

// Stored properties of the roll-paper choices of the printer.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/printsettings/RollPaperCuttingTypeInfo.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

using RollPaperInfoList = std::vector<std::shared_ptr<RollPaperInfo>>;
using RollPaperCuttingTypeInfoList = std::vector<std::shared_ptr<RollPaperCuttingTypeInfo>>;

class RollPaperOptionBase : public Observable {
    QMK_MODEL_BASE(RollPaperOptionBase)
    // The roll papers, in the printer library's order.
    QMK_PROPERTY(RollPaperInfoList, RollPaperOptions, RollPaperOption_RollPaperOptions)
    // Carried along by assignment and compared, nothing more.
    QMK_PROPERTY(int32_t, CurrentPrinterRollPaperIndex,
                 RollPaperOption_CurrentPrinterRollPaperIndex, -1)
    QMK_PROPERTY(int32_t, CurrentRollPaperIndex, RollPaperOption_CurrentRollPaperIndex, -1)
    QMK_PROPERTY(int32_t, DefaultRollPaperIndex, RollPaperOption_DefaultRollPaperIndex, -1)
    QMK_PROPERTY(RollPaperCuttingTypeInfoList, AutoCuttings, RollPaperOption_AutoCuttings)
    QMK_PROPERTY(int32_t, CurrentAutoCuttingIndex, RollPaperOption_CurrentAutoCuttingIndex, -1)
    QMK_PROPERTY(int32_t, DefaultAutoCuttingIndex, RollPaperOption_DefaultAutoCuttingIndex, -1)
    QMK_PROPERTY(dp::PaperSave, CurrentPaperSave, RollPaperOption_CurrentPaperSave,
                 static_cast<dp::PaperSave>(-1))
    QMK_PROPERTY(dp::PaperSave, DefaultPaperSave, RollPaperOption_DefaultPaperSave,
                 static_cast<dp::PaperSave>(-1))

public:
    // Takes the current values from the defaults (onSetDefaultSetting).
    void setDefaultSetting() { onSetDefaultSetting(); }

protected:
    virtual void onSetDefaultSetting() {}
};

} // namespace qmk::model

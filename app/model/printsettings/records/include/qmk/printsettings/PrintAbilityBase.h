// Stored properties of the printing abilities that depend on the launch.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

namespace qmk::model {

class PrintAbilityBase : public Observable {
    QMK_MODEL_BASE(PrintAbilityBase)
    // Depth-reproduction printing is available.
    QMK_PROPERTY(bool, IsDrpSupported, PrintAbility_IsDrpSupported, false)
};

} // namespace qmk::model

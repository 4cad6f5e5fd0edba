// The stored properties of the environment model (qmk/common/Environment.h):
// the language, the unit, the launch kind and the decimal separator as the
// presentation layer observes them. All zero or empty at construction.
#pragma once

#include "qmk/common/EnvironmentPropertyIds.h"
#include "qmk/common/FloatingPointType.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/LaunchAppType.h"
#include "qmk/common/Property.h"
#include "qmk/common/UnitType.h"

#include <string>

namespace qmk::model {

class EnvironmentBase : public Observable {
    QMK_MODEL_BASE(EnvironmentBase)
    // The environment keeps the first value of a process: the four stores
    // below are overridden to do so.
    QMK_PROPERTY_VSTORE(LanguageType, CurrentLanguageType, Environment_CurrentLanguageType)
    QMK_PROPERTY_VSTORE(std::string, CurrentLanguageID, Environment_CurrentLanguageID)
    QMK_PROPERTY_VSTORE(UnitType, CurrentUnitType, Environment_CurrentUnitType)
    QMK_PROPERTY(LaunchAppType, LaunchType, Environment_LaunchType)
    QMK_PROPERTY_VSTORE(FloatingPointType, CurrentFloatingPointType,
                        Environment_CurrentFloatingPointType)
};

} // namespace qmk::model

// The generated part of the environment presentation model: the language
// type, the language identifier and the unit of the model environment, each
// following the environment and pushed into it when the user interface
// changes it.
#pragma once

#include "qmk/common/Environment.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <string>

namespace qmk::view_model {

class EnvironmentPresentationModel;

class EnvironmentPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(EnvironmentPresentationModelBase, "EnvironmentPresentationModel")
    QMK_PM_MODEL(model::Environment, EnvironmentPresentationModel)
    QMK_PM_BOUND(model::LanguageType, CurrentLanguageType, Environment_CurrentLanguageType)
    QMK_PM_BOUND(std::string, CurrentLanguageID, Environment_CurrentLanguageID)
    QMK_PM_BOUND(model::UnitType, CurrentUnitType, Environment_CurrentUnitType)
};

} // namespace qmk::view_model

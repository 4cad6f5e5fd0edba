// The generated part of one entry of the printer profile pop-up: whether the
// entry is the automatic one and its description, mirrored from one profile
// of the colour management, and the entry's own shown name.
#pragma once

#include "qmk/color/ProfileData.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class ProfileDataPresentationModel;

class ProfileDataPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(ProfileDataPresentationModelBase, "ProfileDataPresentationModel")
    QMK_PM_MODEL(model::ProfileData, ProfileDataPresentationModel)
    QMK_PM_BOUND_NO_VIEW(bool, IsAuto, ProfileData_IsAuto)
    QMK_PM_BOUND_NO_VIEW(std::string, Description, ProfileData_Description)
    QMK_PM_PROPERTY(std::string, DisplayName)
    QMK_PM_FROM_VIEW_MODEL(DisplayName)
};

} // namespace qmk::view_model

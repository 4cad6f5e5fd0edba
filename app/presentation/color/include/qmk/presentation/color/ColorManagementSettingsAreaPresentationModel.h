// The colour management area of the settings panel.
#pragma once

#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ColorManagementSettingsAreaPresentationModel
    : public ColorManagementSettingsAreaPresentationModelBase {
public:
    using ColorManagementSettingsAreaPresentationModelBase::
        ColorManagementSettingsAreaPresentationModelBase;

    static std::shared_ptr<ColorManagementSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model

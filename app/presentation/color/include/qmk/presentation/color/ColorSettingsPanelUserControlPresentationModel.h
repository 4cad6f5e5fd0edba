// The colour adjustment panel of the main window.
#pragma once

#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ColorSettingsPanelUserControlPresentationModel
    : public ColorSettingsPanelUserControlPresentationModelBase {
public:
    using ColorSettingsPanelUserControlPresentationModelBase::
        ColorSettingsPanelUserControlPresentationModelBase;

    // The parent is the main window.
    static std::shared_ptr<ColorSettingsPanelUserControlPresentationModel>
    create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model

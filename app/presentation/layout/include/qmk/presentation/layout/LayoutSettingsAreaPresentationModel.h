// The layout settings area of the settings panel.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class LayoutSettingsAreaPresentationModel : public LayoutSettingsAreaPresentationModelBase {
public:
    using LayoutSettingsAreaPresentationModelBase::LayoutSettingsAreaPresentationModelBase;

    static std::shared_ptr<LayoutSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model

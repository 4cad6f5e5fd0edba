// The gallery-wrap frame settings area of the settings panel.
#pragma once

#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class GWFrameSettingsAreaPresentationModel : public GWFrameSettingsAreaPresentationModelBase {
public:
    using GWFrameSettingsAreaPresentationModelBase::GWFrameSettingsAreaPresentationModelBase;

    static std::shared_ptr<GWFrameSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model

// The text settings area of the settings panel.
#pragma once

#include "qmk/presentation/layout/TextSettingsAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class TextSettingsAreaPresentationModel : public TextSettingsAreaPresentationModelBase {
public:
    using TextSettingsAreaPresentationModelBase::TextSettingsAreaPresentationModelBase;

    static std::shared_ptr<TextSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model

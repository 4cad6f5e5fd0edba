// The print settings area of the settings panel.
#pragma once

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PrintSettingsAreaPresentationModel : public PrintSettingsAreaPresentationModelBase {
public:
    using PrintSettingsAreaPresentationModelBase::PrintSettingsAreaPresentationModelBase;

    static std::shared_ptr<PrintSettingsAreaPresentationModel>
    create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model

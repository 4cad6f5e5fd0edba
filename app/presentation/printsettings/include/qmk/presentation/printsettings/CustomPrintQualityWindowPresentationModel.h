// The dialog in which the user picks one print quality from the printer's
// full list. It applies nothing: the opener takes the chosen index when the
// window reports success (OK); Cancel and the close box report none.
#pragma once

#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class CustomPrintQualityWindowPresentationModel
    : public CustomPrintQualityWindowPresentationModelBase {
public:
    using CustomPrintQualityWindowPresentationModelBase::
        CustomPrintQualityWindowPresentationModelBase;

    static std::shared_ptr<CustomPrintQualityWindowPresentationModel>
    create(VisualPresentationModel* owner);

    void initialize() override;

    bool getIsSuccess() const { return isSuccess_; }

protected:
    bool onWindowClose() override;
    void onOK() override;
    void onCancel() override;

private:
    bool isSuccess_ = true;
};

} // namespace qmk::view_model

// The application's general two-button question window: a title, a message,
// a first and an optional second button, an optional check box and an
// optional pair of radio buttons. It records which button closed it and
// keeps the radio buttons exclusive; the confirm-window handler fills it,
// hands it to the user interface and reads the answers back after it closed.
// Closing it by its close control answers like the second button.
#pragma once

#include "qmk/presentation/framework/ConfirmWindowPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ConfirmWindowPresentationModel : public ConfirmWindowPresentationModelBase {
public:
    using ConfirmWindowPresentationModelBase::ConfirmWindowPresentationModelBase;

    // Its parent is the owner's window.
    static std::shared_ptr<ConfirmWindowPresentationModel> create(VisualPresentationModel* owner);

protected:
    bool onWindowClose() override;
    void onIsSelectedFirstRadioButtonChanged() override;
    void onIsSelectedSecondRadioButtonChanged() override;
    void onFirstButtonClicked() override;
    void onSecondButtonClicked() override;
};

} // namespace qmk::view_model

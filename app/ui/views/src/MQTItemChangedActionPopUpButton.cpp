// The pop-up that acts only on a changed choice.
#include "qmk/ui/views/MQTItemChangedActionPopUpButton.h"

namespace qmk::ui {

MQTItemChangedActionPopUpButton::MQTItemChangedActionPopUpButton(QWidget* parent)
    : MQTPopUpButton(parent) {
    connect(this, &QComboBox::activated, this, [this](int) { sendAction(); });
}

void MQTItemChangedActionPopUpButton::showPopup() {
    beforeSelectedIndex_ = currentIndex();
    hasBeforeSelected_ = true;
    MQTPopUpButton::showPopup();
}

bool MQTItemChangedActionPopUpButton::sendAction() {
    if (hasBeforeSelected_ && currentIndex() == beforeSelectedIndex_) {
        return false;
    }
    if (action_) {
        action_();
    }
    return true;
}

} // namespace qmk::ui

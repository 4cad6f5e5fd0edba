// A pop-up whose action goes out only when the choice really changed: the
// item selected when its list opened is remembered, and choosing it again
// sends nothing. Before the list has ever opened any choice sends.
#pragma once

#include "qmk/ui/views/MQTPopUpButton.h"

#include <functional>

namespace qmk::ui {

class MQTItemChangedActionPopUpButton : public MQTPopUpButton {
public:
    explicit MQTItemChangedActionPopUpButton(QWidget* parent = nullptr);

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    void showPopup() override;
    // Sends the action unless the current item is the one selected when the
    // list opened; returns whether it went out.
    bool sendAction();

private:
    std::function<void()> action_;
    int beforeSelectedIndex_ = -1;
    bool hasBeforeSelected_ = false;
};

} // namespace qmk::ui

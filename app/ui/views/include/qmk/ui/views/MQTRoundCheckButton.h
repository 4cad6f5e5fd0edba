// The round check box: "p_checkbox_button_On" for on and mixed,
// "p_checkbox_button_Off" for off, and "p_checkbox_button_Off_N" whenever it
// is disabled.
#pragma once

#include "qmk/ui/views/MQTCheckButton.h"

namespace qmk::ui {

class MQTRoundCheckButton : public MQTCheckButton {
public:
    using MQTCheckButton::MQTCheckButton;

    QImage imageOnFor(int state) const override;
    QImage imageOffFor(int state) const override;
    QImage imageMixFor(int state) const override;
};

} // namespace qmk::ui

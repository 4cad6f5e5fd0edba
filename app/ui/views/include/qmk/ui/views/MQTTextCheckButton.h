// A check box that ends the text editing in its window (the edited value is
// handed on) before the press is tracked.
#pragma once

#include "qmk/ui/views/MQTCheckButton.h"

namespace qmk::ui {

class MQTTextCheckButton : public MQTCheckButton {
public:
    using MQTCheckButton::MQTCheckButton;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace qmk::ui

// The print button: the three "f_printbtn" slices and an 18-point title.
#pragma once

#include "qmk/ui/views/MQTHighlightButton.h"

namespace qmk::ui {

class MQTPrintButton : public MQTHighlightButton {
public:
    using MQTHighlightButton::MQTHighlightButton;

protected:
    void drawWithState(QPainter& painter, int state) override;
};

} // namespace qmk::ui

// A button that takes the keyboard focus before it acts, so that the field
// being edited hands its typed value on first.
#pragma once

#include <QPushButton>

namespace qmk::ui {

class MQTFixInputButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace qmk::ui

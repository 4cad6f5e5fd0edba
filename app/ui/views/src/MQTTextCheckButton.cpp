// The text check box's end of editing.
#include "qmk/ui/views/MQTTextCheckButton.h"

namespace qmk::ui {

void MQTTextCheckButton::mousePressEvent(QMouseEvent* event) {
    if (QWidget* editing = window()->focusWidget(); editing && editing != this) {
        editing->clearFocus();
    }
    MQTCheckButton::mousePressEvent(event);
}

} // namespace qmk::ui

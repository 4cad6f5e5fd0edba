// The fix-input button's focus before its action.
#include "qmk/ui/views/MQTFixInputButton.h"

namespace qmk::ui {

void MQTFixInputButton::mouseReleaseEvent(QMouseEvent* event) {
    setFocus(Qt::OtherFocusReason);
    QPushButton::mouseReleaseEvent(event);
}

void MQTFixInputButton::keyReleaseEvent(QKeyEvent* event) {
    setFocus(Qt::OtherFocusReason);
    QPushButton::keyReleaseEvent(event);
}

} // namespace qmk::ui

#include "qmk/ui/views/MQTEditPreviewMouse.h"

#include <utility>

namespace qmk::ui {

MQTEditPreviewMouse::MQTEditPreviewMouse(Sink sink)
    : sink_(std::move(sink)) {}

void MQTEditPreviewMouse::pressed(const QMKMouseEventData& record) {
    leaveSent_ = false;
    sink_(Command::Down, record);
}

void MQTEditPreviewMouse::moved(const QMKMouseEventData& record, bool buttonHeld) {
    if (buttonHeld) {
        dragging_ = true;
        sink_(Command::Drag, record);
        return;
    }
    if (!dragging_) {
        leaveSent_ = false;
        sink_(Command::Drag, record);
    }
}

void MQTEditPreviewMouse::released(const QMKMouseEventData& record, bool inside) {
    if (dragging_) {
        sink_(Command::DragEnd, record);
        dragging_ = false;
    }
    sink_(Command::Up, record);
    if (!inside) {
        sink_(Command::Leave, record);
        leaveSent_ = true;
    }
}

void MQTEditPreviewMouse::entered() {
    leaveSent_ = false;
}

void MQTEditPreviewMouse::exited(const QMKMouseEventData& record) {
    if (dragging_ || leaveSent_) {
        return;
    }
    leaveSent_ = true;
    sink_(Command::Leave, record);
}

} // namespace qmk::ui

// The count button's press-and-hold pair.
#include "qmk/ui/views/MQTCountButton.h"

#include <QMouseEvent>

namespace qmk::ui {

// Brackets a left-button hold with tracking_.start() and end(), ending it on release and also on
// hiding, disabling, window deactivation, loss of grab or focus, and destruction. These can
// overlap, so end() may run several times for one press, or with no press at all.
MQTCountButton::~MQTCountButton() {
    tracking_.end(this);
}

void MQTCountButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        tracking_.start(this);
    }
    QPushButton::mousePressEvent(event);
}

void MQTCountButton::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, so a click is emitted before the hold ends.
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        tracking_.end(this);
    }
}

void MQTCountButton::hideEvent(QHideEvent* event) {
    tracking_.end(this);
    QPushButton::hideEvent(event);
}

void MQTCountButton::changeEvent(QEvent* event) {
    if ((event->type() == QEvent::EnabledChange && !isEnabled()) ||
        (event->type() == QEvent::ActivationChange && !window()->isActiveWindow())) {
        tracking_.end(this);
    }
    QPushButton::changeEvent(event);
}

bool MQTCountButton::event(QEvent* event) {
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::FocusOut) {
        tracking_.end(this);
    }
    return QPushButton::event(event);
}

} // namespace qmk::ui

#include "qmk/ui/views/MQTDropView.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

namespace qmk::ui {

bool MQTDropView::validate(QDragMoveEvent& event) {
    const auto delegate = delegate_.lock();
    const std::optional<Qt::DropAction> action =
        delegate ? delegate->dropViewValidateDrop(*this, event) : std::nullopt;
    if (!action) {
        return false;
    }
    if (*action == Qt::IgnoreAction) {
        event.ignore();
    } else {
        event.setDropAction(*action);
        event.accept();
    }
    return true;
}

void MQTDropView::dragEnterEvent(QDragEnterEvent* event) {
    if (!validate(*event)) {
        QWidget::dragEnterEvent(event);
    }
}

void MQTDropView::dragMoveEvent(QDragMoveEvent* event) {
    if (!validate(*event)) {
        QWidget::dragMoveEvent(event);
    }
}

void MQTDropView::dropEvent(QDropEvent* event) {
    const auto delegate = delegate_.lock();
    const std::optional<bool> taken =
        delegate ? delegate->dropViewAcceptDrop(*this, *event) : std::nullopt;
    if (!taken) {
        QWidget::dropEvent(event);
        return;
    }
    if (*taken) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

} // namespace qmk::ui

// The main window's Escape and close item.
#include "qmk/ui/views/MQTWindow.h"

#include <QKeyEvent>

namespace qmk::ui {

void MQTWindow::setCloseAction(QAction* action) {
    closeAction_ = action;
    if (closeAction_) {
        // Set at once, since changeEvent() would wait for the next change of window state.
        closeAction_->setEnabled(validateCloseAction());
    }
}

void MQTWindow::keyPressEvent(QKeyEvent* event) {
    // Plain Escape is consumed even with no cancel operation set; with a modifier such as Shift it
    // goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelOperation_) {
            cancelOperation_();
        }
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MQTWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && closeAction_) {
        closeAction_->setEnabled(validateCloseAction());
    }
}

} // namespace qmk::ui

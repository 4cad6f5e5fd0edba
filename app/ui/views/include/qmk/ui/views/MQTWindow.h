// The main window's class: Escape deselects every slot (its controller's
// deselect-all, set as the cancel operation) and does nothing else, and the
// close item is disabled while the window is minimised.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QPointer>

#include <functional>

namespace qmk::ui {

class MQTWindow : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    void setCancelOperation(std::function<void()> operation) {
        cancelOperation_ = std::move(operation);
    }
    // The window menu's close item, kept enabled only while not minimised.
    void setCloseAction(QAction* action);
    // Whether the close item may act now.
    bool validateCloseAction() const { return !isMinimized(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<void()> cancelOperation_;
    QPointer<QAction> closeAction_;
};

} // namespace qmk::ui

#include "qmk/ui/shell/StopSignalQuit.h"

#include "qmk/ui/shell/ModalRunner.h"
#include "qmk/ui/shell/QMKWindowController.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace qmk::ui {

namespace {

// Between the steps: a window's close and its caller's answer take an event
// turn or two; a progress window's work some while.
constexpr int kStepInterval = 10;

} // namespace

StopSignalQuit::StopSignalQuit(MainWindow mainWindow, Quit quit)
    : mainWindow_(std::move(mainWindow))
    , quit_(std::move(quit)) {
    steps_.setInterval(kStepInterval);
    connect(&steps_, &QTimer::timeout, this, [this] { step(); });
}

bool StopSignalQuit::start() {
    if (started_) {
        return false;
    }
    started_ = true;
    steps_.start();
    step();
    return true;
}

void StopSignalQuit::step() {
    // The caller of a window that is going away goes on first: it may open
    // another window, and the window beneath it ends only after it.
    if (ModalRunner::isEnding()) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || (mainWindow_ && modal == mainWindow_())) {
        if (quit_) {
            quit_();
        }
        return;
    }
    if (ModalRunner::runsFor(modal) &&
        !modal->property(QMKWindowController::kShownOnceProperty).toBool()) {
        // Its view model takes a close only once the window has been seen:
        // closed before, it would go while its run went on.
        return;
    }
    if (modal == asked_) {
        // It refused its close box: it closes itself once its work stops.
        return;
    }
    if (asked_) {
        asked_->removeEventFilter(this);
    }
    asked_ = modal;
    modal->installEventFilter(this);
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog != nullptr && !ModalRunner::runsFor(modal)) {
        // A message box or a file dialog in its own exec: its Cancel.
        dialog->reject();
    } else {
        modal->close();
    }
}

bool StopSignalQuit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == asked_.data() && event->type() == QEvent::Hide) {
        // Shown again later, it is closed again.
        asked_->removeEventFilter(this);
        asked_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qmk::ui

// The manager's one window: the job list view and a menu whose Quit goes
// through the quit rules. Closing the window only hides it.
#pragma once

#include "PrintJobViewController.h"

#include <QMainWindow>

#include <functional>

class PrintJobWindowController : public QMainWindow {
public:
    // quit: the user's quit (refused while the main application runs or a
    // job is listed).
    PrintJobWindowController(PrintJobModel& model, std::function<void()> quit,
                             QWidget* parent = nullptr);

    PrintJobViewController* viewController() const { return viewController_; }
    // Shows the window in front (a later start, or the reopen).
    void showInFront();
    // Shows the window at its first start without taking the keys from the
    // program that started it, clear of that program's menu bar: on top of
    // the other windows and whole on the screen, its frame included.
    void showAtLaunch();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // At the lower right of the window's screen, the frame within it.
    void placeAtLowerRight();
    void keepWholeWhileFramed();

    PrintJobViewController* viewController_ = nullptr;
    // From the first show until the window manager has framed the window.
    bool placingFrame_ = false;
};

// The job list window.
#include "PrintJobWindowController.h"

#include "LocalizedStrings.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <algorithm>

PrintJobWindowController::PrintJobWindowController(PrintJobModel& model, std::function<void()> quit,
                                                   QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(localizedString("IDS_PJM_MAIN_TITLE")));
    viewController_ = new PrintJobViewController(model, this);
    setCentralWidget(viewController_);
    // The application menu under the manager's own name; Alt+P opens it and
    // Q quits, as the menus of the program that printed open by their keys.
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&") +
                                     QString::fromStdString(localizedString("IDS_PJM_MAIN_TITLE")));
    QAction* quitAction = menu->addAction(QStringLiteral("&") +
                                          QString::fromStdString(localizedString("IDS_PJM_QUIT")));
    quitAction->setShortcut(QKeySequence::Quit);
    connect(quitAction, &QAction::triggered, this, [quit = std::move(quit)] {
        if (quit) {
            quit();
        }
    });
    resize(760, 360);
}

void PrintJobWindowController::showInFront() {
    show();
    raise();
    activateWindow();
}

void PrintJobWindowController::showAtLaunch() {
    // The program that printed keeps the keys; the list opens at the lower
    // right of the screen, clear of that program's window's menu bar, and
    // on top of the other windows.
    placeAtLowerRight();
    placingFrame_ = true;
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    raise();
}

void PrintJobWindowController::placeAtLowerRight() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect free = screen->availableGeometry();
    // Before the window manager has framed the window its frame is not
    // known: room is left for a title bar of the style's height.
    QSize whole = frameGeometry().size().expandedTo(size());
    if (whole == size()) {
        whole.rheight() += style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
        whole.rwidth() += 8;
    }
    // A window taller or wider than the screen is made to fit it.
    const QSize room = free.size() - (whole - size());
    if (width() > room.width() || height() > room.height()) {
        resize(size().boundedTo(room));
        whole = whole.boundedTo(free.size());
    }
    move(std::max(free.left(), free.right() + 1 - whole.width()),
         std::max(free.top(), free.bottom() + 1 - whole.height()));
}

void PrintJobWindowController::keepWholeWhileFramed() {
    // Until the window manager has put its frame round the window (and the
    // layout has given the window its size), a window reaching beyond the
    // screen is placed again by its frame as it is now.
    if (!placingFrame_) {
        return;
    }
    const QScreen* screen = this->screen();
    if (screen && !screen->availableGeometry().contains(frameGeometry())) {
        placeAtLowerRight();
    }
    if (frameGeometry().size() != size()) {
        placingFrame_ = false;
    }
}

void PrintJobWindowController::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    keepWholeWhileFramed();
}

void PrintJobWindowController::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepWholeWhileFramed();
}

// The job list window.
#include "PrintJobWindowController.h"

#include "LocalizedStrings.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

PrintJobWindowController::PrintJobWindowController(PrintJobModel& model, std::function<void()> quit,
                                                   QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(localizedString("IDS_PJM_MAIN_TITLE")));
    viewController_ = new PrintJobViewController(model, this);
    setCentralWidget(viewController_);
    // The application menu under the manager's own name.
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(localizedString("IDS_PJM_MAIN_TITLE")));
    QAction* quitAction = menu->addAction(tr("Quit"));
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
    // right of the screen, clear of that program's window's menu bar.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const QSize size = frameGeometry().size().expandedTo(this->size());
        move(std::max(free.left(), free.right() + 1 - size.width()),
             std::max(free.top(), free.bottom() + 1 - size.height()));
    }
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

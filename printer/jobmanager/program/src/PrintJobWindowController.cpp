// The job list window.
#include "PrintJobWindowController.h"

#include "LocalizedStrings.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

PrintJobWindowController::PrintJobWindowController(PrintJobModel& model, std::function<void()> quit,
                                                   QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(localizedString("IDS_PJM_MAIN_TITLE")));
    viewController_ = new PrintJobViewController(model, this);
    setCentralWidget(viewController_);
    QMenu* menu = menuBar()->addMenu(QStringLiteral("QZMQTPJM"));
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

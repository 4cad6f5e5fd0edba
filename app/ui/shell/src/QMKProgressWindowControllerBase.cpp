/*
 * Connects the progress window's cancel button to the view model, while Escape asks the window to
 * close instead of calling cancel directly.
 */
#include "qmk/ui/shell/QMKProgressWindowControllerBase.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace qmk::ui {

QMKProgressWindowControllerBase::QMKProgressWindowControllerBase()
    : QMKWindowController("ProgressWindow") {}

// Does nothing if the model object is absent or of another type. It is looked up when the action
// runs, not when the button is connected.
void QMKProgressWindowControllerBase::cancel() {
    runAction([this] {
        if (const auto viewModel =
                std::dynamic_pointer_cast<QMKProgressWindowViewModel>(modelObject())) {
            viewModel->cancel();
        }
    });
}

void QMKProgressWindowControllerBase::windowDidLoad() {
    QMKWindowController::windowDidLoad();
    if (auto* button = UiFactory::outlet<QPushButton>(window(), "cancelButton")) {
        connect(button, &QPushButton::clicked, this, [this] { cancel(); });
    }
    // Escape is the close box.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window()), &QShortcut::activated, this,
            [this] { window()->close(); });
}

} // namespace qmk::ui

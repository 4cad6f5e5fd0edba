/*
 * Runs a question window with two buttons whose answers go to its view model. A click passes
 * through runAction to the view model's handler of the same name. Return, Enter and Escape are
 * turned into button clicks or a close, so keys and mouse take the same path.
 */
#include "qmk/ui/shell/QMKConfirmWindowController.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace qmk::ui {

QMKConfirmWindowController::QMKConfirmWindowController()
    : QMKWindowController("ConfirmWindow") {}

std::shared_ptr<QMKConfirmWindowViewModel> QMKConfirmWindowController::confirmWindow() const {
    return std::dynamic_pointer_cast<QMKConfirmWindowViewModel>(modelObject());
}

void QMKConfirmWindowController::firstButtonClicked() {
    runAction([this] {
        // Looked up when the action runs; with no view model of this type the click has no effect.
        if (const auto viewModel = confirmWindow()) {
            viewModel->firstButtonClicked();
        }
    });
}

void QMKConfirmWindowController::secondButtonClicked() {
    runAction([this] {
        if (const auto viewModel = confirmWindow()) {
            viewModel->secondButtonClicked();
        }
    });
}

void QMKConfirmWindowController::windowDidLoad() {
    QMKWindowController::windowDidLoad();
    QWidget* root = window();
    if (auto* first = UiFactory::outlet<QPushButton>(root, "firstButton")) {
        connect(first, &QPushButton::clicked, this, [this] { firstButtonClicked(); });
    }
    if (auto* second = UiFactory::outlet<QPushButton>(root, "secondButton")) {
        connect(second, &QPushButton::clicked, this, [this] { secondButtonClicked(); });
    }
    // Qt tells the main Return key from the keypad's Enter, so each gets its own shortcut.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        connect(new QShortcut(key, root), &QShortcut::activated, this,
                [this] { pressDefaultButton(); });
    }
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), root), &QShortcut::activated, this,
            [this] { pressCancelButton(); });
}

void QMKConfirmWindowController::pressDefaultButton() {
    for (const char* name : {"firstButton", "secondButton"}) {
        auto* button = UiFactory::outlet<QPushButton>(window(), name);
        // isHidden looks at the button's own state. If both buttons were default, the first in the
        // list would win.
        if (button && button->isDefault() && !button->isHidden() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void QMKConfirmWindowController::pressCancelButton() {
    const auto viewModel = confirmWindow();
    auto* second = UiFactory::outlet<QPushButton>(window(), "secondButton");
    // click() does nothing on a disabled button, and the return then leaves the window open.
    if (viewModel && viewModel->isSecondButtonCancel() && second && !second->isHidden()) {
        second->click();
        return;
    }
    // A question without a cancel button (Yes or No) is left as by its
    // close box, which answers as its second button does.
    if (QWidget* root = window()) {
        root->close();
    }
}

} // namespace qmk::ui

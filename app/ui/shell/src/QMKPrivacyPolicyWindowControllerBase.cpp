/*
 * Connects the privacy policy window's buttons and keys to ok and cancel, which pass the choice to
 * the view model inside runAction. Escape takes another path: it closes the window, so the
 * window's own close handling decides what follows.
 */
#include "qmk/ui/shell/QMKPrivacyPolicyWindowControllerBase.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace qmk::ui {

QMKPrivacyPolicyWindowControllerBase::QMKPrivacyPolicyWindowControllerBase()
    : QMKWindowController("PrivacyPolicyWindow") {}

// The model object is looked up and cast when the action runs, so a replaced model is respected,
// and one of another type makes this do nothing.
void QMKPrivacyPolicyWindowControllerBase::ok() {
    runAction([this] {
        if (const auto viewModel =
                std::dynamic_pointer_cast<QMKPrivacyPolicyWindowViewModel>(modelObject())) {
            viewModel->ok();
        }
    });
}

void QMKPrivacyPolicyWindowControllerBase::cancel() {
    runAction([this] {
        if (const auto viewModel =
                std::dynamic_pointer_cast<QMKPrivacyPolicyWindowViewModel>(modelObject())) {
            viewModel->cancel();
        }
    });
}

void QMKPrivacyPolicyWindowControllerBase::windowDidLoad() {
    QMKWindowController::windowDidLoad();
    // A window without this button is accepted; the keys below still work.
    if (auto* button = UiFactory::outlet<QPushButton>(window(), "okButton")) {
        connect(button, &QPushButton::clicked, this, [this] { ok(); });
    }
    if (auto* button = UiFactory::outlet<QPushButton>(window(), "cancelButton")) {
        connect(button, &QPushButton::clicked, this, [this] { cancel(); });
    }
    // Return and Enter press the default button, OK, as in a dialog.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Qt reports the main Return key and the keypad's Enter as different keys, so each needs a
        // shortcut. The window is the parent and deletes them with itself.
        connect(new QShortcut(key, window()), &QShortcut::activated, this, [this] { ok(); });
    }
    // Escape is the close box.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window()), &QShortcut::activated, this,
            [this] { window()->close(); });
}

} // namespace qmk::ui

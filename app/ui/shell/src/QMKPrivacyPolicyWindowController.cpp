/*
 * Shows the policy text in a read-only view through a binding on the model object's "text" key.
 * The binding gets its root once the window has loaded, and again when the model object changes
 * after that.
 */
#include "qmk/ui/shell/QMKPrivacyPolicyWindowController.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKWindowViewModel.h"

#include <QTextEdit>

#include <optional>
#include <string>

namespace qmk::ui {

QMKPrivacyPolicyWindowController::QMKPrivacyPolicyWindowController()
    : text_("text", [this](const std::any& value) {
        auto* view = UiFactory::outlet<QTextEdit>(window(), "textView");
        if (!view) {
            return;
        }
        // A value of another type or an empty optional clears the view, so no earlier text stays
        // on show.
        const auto* text = std::any_cast<std::optional<std::string>>(&value);
        view->setPlainText(text && *text ? QString::fromStdString(**text) : QString());
    }) {}

// Turns a request to close into cancel and refuses the close itself, leaving the end of the window
// to the view model.
bool QMKPrivacyPolicyWindowController::windowShouldClose() {
    cancel();
    return false;
}

void QMKPrivacyPolicyWindowController::windowDidLoad() {
    QMKPrivacyPolicyWindowControllerBase::windowDidLoad();
    if (auto* text = UiFactory::outlet<QTextEdit>(window(), "textView")) {
        text->setReadOnly(true);
    }
    text_.setRoot(modelObject());
}

void QMKPrivacyPolicyWindowController::modelObjectDidChange() {
    // Before loading there is no text view to fill; windowDidLoad sets the root itself.
    if (isWindowLoaded()) {
        text_.setRoot(modelObject());
    }
}

} // namespace qmk::ui

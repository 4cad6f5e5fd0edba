// Committing the edit in progress.
#include "qmk/ui/views/MQTEditCommit.h"

#include <QLineEdit>
#include <QPointer>

namespace qmk::ui {

QLineEdit* MQTGetTextFieldWithText(QWidget* widget) {
    for (QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (auto* field = qobject_cast<QLineEdit*>(at)) {
            return field;
        }
    }
    return nullptr;
}

void MQTCommitEditingWithWindow(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    QLineEdit* field = qobject_cast<QLineEdit*>(window->focusWidget());
    if (field == nullptr) {
        return;
    }
    field = MQTGetTextFieldWithText(field);
    if (!field->hasAcceptableInput()) {
        return;
    }
    const int selectionStart = field->selectionStart();
    const int selectionLength = field->selectionLength();
    const int caret = field->cursorPosition();
    QPointer<QLineEdit> alive(field);
    Q_EMIT field->editingFinished();
    // Whoever took the value may have written it back, which moves the caret.
    if (alive.isNull()) {
        return;
    }
    if (selectionStart >= 0 && selectionLength > 0) {
        // The caret stays at the end of the selection it was at.
        if (caret == selectionStart) {
            field->setSelection(selectionStart + selectionLength, -selectionLength);
        } else {
            field->setSelection(selectionStart, selectionLength);
        }
    } else {
        field->setCursorPosition(caret);
    }
}

} // namespace qmk::ui

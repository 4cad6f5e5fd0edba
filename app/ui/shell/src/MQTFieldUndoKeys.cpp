#include "qmk/ui/shell/MQTFieldUndoKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>

namespace qmk::ui {
namespace {

struct OwnHistory {
    bool undo;
    bool redo;
};

OwnHistory historyOf(const QLineEdit* line) {
    return {line->isUndoAvailable(), line->isRedoAvailable()};
}

OwnHistory historyOf(const QTextDocument* document) {
    return {document->isUndoAvailable(), document->isRedoAvailable()};
}

// What the editable field with the focus can take back of its own typing;
// nothing for a control that is no editable field.
std::optional<OwnHistory> ownHistory(QWidget* widget) {
    if (const auto* line = qobject_cast<QLineEdit*>(widget)) {
        return line->isReadOnly() ? std::nullopt : std::optional(historyOf(line));
    }
    if (const auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        // A spin box types into a line edit of its own that has no focus.
        const auto* line = spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        return line == nullptr || spin->isReadOnly() ? std::nullopt
                                                     : std::optional(historyOf(line));
    }
    if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QLineEdit* line = combo->lineEdit();
        return line == nullptr ? std::nullopt : std::optional(historyOf(line));
    }
    if (const auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        return plain->isReadOnly() ? std::nullopt : std::optional(historyOf(plain->document()));
    }
    if (const auto* text = qobject_cast<QTextEdit*>(widget)) {
        return text->isReadOnly() ? std::nullopt : std::optional(historyOf(text->document()));
    }
    return std::nullopt;
}

} // namespace

MQTFieldUndoKeys::MQTFieldUndoKeys(QObject* parent)
    : QObject(parent) {}

void MQTFieldUndoKeys::install() {
    if (auto* application = qApp; application != nullptr) {
        application->installEventFilter(new MQTFieldUndoKeys(application));
    }
}

bool MQTFieldUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // A field takes these keys for itself before the window's shortcuts are
    // asked (the override), also when it has nothing to take back.
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || watched != focused) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo);
    if (!undo && !redo) {
        return false;
    }
    const std::optional<OwnHistory> own = ownHistory(focused);
    if (!own || (undo && own->undo) || (redo && own->redo)) {
        return false;
    }
    // Not the field's: the window's shortcut takes the key.
    key->ignore();
    return true;
}

} // namespace qmk::ui

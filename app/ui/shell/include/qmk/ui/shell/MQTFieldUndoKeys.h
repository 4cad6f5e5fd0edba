// Ctrl+Z and Ctrl+Shift+Z in a text or number field that has nothing of its
// own to take back reach the window's Undo and Redo: a width typed into the
// settings column and confirmed with Return is taken back by the keys the
// Edit menu shows while the focus stays in the field. A field with typing of
// its own still undoes that typing first, as any field does. Main thread
// only.
#pragma once

#include <QObject>

namespace qmk::ui {

class MQTFieldUndoKeys : public QObject {
public:
    // Installed on the application for the rest of the run.
    static void install();
    // A filter of its own, for an object that installs and removes it.
    explicit MQTFieldUndoKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qmk::ui

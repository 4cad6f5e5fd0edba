// The dialogs' interface files, registered in the program's UiFactory with
// the shell's own: each a QDialog named "window" with its controls bound to
// the dialog's view-model keys, its buttons naming the actions their
// controllers send (QMKDialogWindowControllers), and the outlets the
// controllers read.
#pragma once

namespace qmk::ui {

class UiFactory;

class DialogInterfaces {
public:
    static void registerInterfaces(UiFactory& factory);
};

} // namespace qmk::ui

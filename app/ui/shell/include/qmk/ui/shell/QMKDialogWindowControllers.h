// The family of dialog controllers: for each dialog's interface file the
// controller that shows it, with the actions its buttons send (each the
// view-model command of the same name), its child dialogs by key, and
// whether it follows the monitor profile or remembers its frame. The
// dialogs with behaviour of their own have classes of their own
// (registration marks, the two length-entry dialogs, the media type by input
// bin and the printer status dialogs); the others are the family's base
// class set up here. The openers (the main window, the settings areas, the
// preview's floating menu) open a dialog by the key their view model holds
// it under, whose interface file interfaceForKey names.
//
// Each dialog of the family adds what makes it once, before main: a class of
// its own from its controller's source file, the others beside the family's
// set-up. Nothing else names those files, so a program or test program
// links the shell's library whole, or a dialog would silently not open.
// Main thread only.
#pragma once

#include "qmk/ui/shell/ChildWindowSlot.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKWindowController;

class QMKDialogWindowControllers {
public:
    using Maker = std::shared_ptr<QMKWindowController> (*)();

    // Adds a dialog of the family: its interface file and what makes its
    // controller. A name added twice aborts.
    static bool add(std::string_view interfaceName, Maker make);
    // Adds a dialog whose controller is the class C, made with no argument.
    template <class C> static bool add(std::string_view interfaceName) {
        return add(interfaceName,
                   []() -> std::shared_ptr<QMKWindowController> { return std::make_shared<C>(); });
    }

    // A new controller for the dialog's interface file; null for a name
    // that is no dialog of the family.
    static std::shared_ptr<QMKWindowController> make(std::string_view interfaceName);
    // What a parent's child slot makes for the dialog.
    static ChildWindowSlot::Factory factory(std::string interfaceName);
    // The interface file of the dialog a parent's key opens; empty for a
    // key that opens none of the family.
    static std::string_view interfaceForKey(std::string_view key);
    // Every dialog's interface file.
    static std::vector<std::string_view> interfaceNames();
};

} // namespace qmk::ui

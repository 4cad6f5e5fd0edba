// The interface files of the print dialogs, registered with the shell's
// own: the print confirmation and progress windows, the print history and
// favourites window with its add-favourite window, the favourite register
// window, and the correction setting window with its HRP and LRP previews.
// Each a QDialog named "window" whose controls are bound to the dialog's
// view-model keys and whose buttons name the actions their controllers send.
#pragma once

namespace qmk::ui {

class UiFactory;

class PrintDialogInterfaces {
public:
    static void registerInterfaces(UiFactory& factory);
};

} // namespace qmk::ui

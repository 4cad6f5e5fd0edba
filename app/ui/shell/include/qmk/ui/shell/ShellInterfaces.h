// The shell's own interface files, registered in the program's UiFactory:
// "ConfirmWindow", the confirmation window (outlets "window", "textLabel",
// "checkbox", "radioButtonGroup", "firstRadioButton", "secondRadioButton",
// "firstButton", "secondButton"; bound to QMKConfirmWindowViewModel's keys),
// and the dialogs' interface files (src/DialogInterfaces.cpp).
#pragma once

#include <memory>

class QWidget;

namespace qmk::ui {

class UiFactory;

class ShellInterfaces {
public:
    static void registerInterfaces(UiFactory& factory);
    static std::unique_ptr<QWidget> buildConfirmWindow();
};

} // namespace qmk::ui

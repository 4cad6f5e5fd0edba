#include "qmk/ui/shell/ShellInterfaces.h"

#include "DialogInterfaces.h"
#include "DialogRows.h"
#include "PrintDialogInterfaces.h"

#include "qmk/ui/shell/AreaInterfaces.h"
#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/MainWindowInterfaces.h"
#include "qmk/ui/shell/PanelInterfaces.h"
#include "qmk/ui/shell/PreferencesInterfaces.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"

#include <QLabel>
#include <QWidget>

namespace qmk::ui {

void ShellInterfaces::registerInterfaces(UiFactory& factory) {
    factory.add({"ConfirmWindow",
                 &ShellInterfaces::buildConfirmWindow,
                 {"window", "textLabel", "checkbox", "radioButtonGroup", "firstRadioButton",
                  "secondRadioButton", "firstButton", "secondButton"},
                 {},
                 &QMKConfirmWindowViewModel::qmkKeyTable().published,
                 DialogRows::confirmWindow()});
    // The dialogs' interface files.
    DialogInterfaces::registerInterfaces(factory);
    // The print dialogs' interface files.
    PrintDialogInterfaces::registerInterfaces(factory);
    // The preferences, privacy-policy and progress windows.
    PreferencesInterfaces::registerInterfaces(factory);
    // The main window's areas and panels.
    AreaInterfaces::registerInterfaces(factory);
    // The main window's own interface files.
    MainWindowInterfaces::registerInterfaces(factory);
    // The colour settings panel, the tool bar and the pattern print window.
    PanelInterfaces::registerInterfaces(factory);
}

std::unique_ptr<QWidget> ShellInterfaces::buildConfirmWindow() {
    auto window = InterfaceRows::buildWindow(nullptr, DialogRows::confirmWindow());
    // The question can be selected and copied.
    window->findChild<QLabel*>(QStringLiteral("textLabel"))
        ->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return window;
}

} // namespace qmk::ui

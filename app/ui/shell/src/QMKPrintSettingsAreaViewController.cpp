/*
 * Drives the print settings area by looking control names up in a table of view model commands and
 * handing the view model to the object controller found in the view. The constructor registers the
 * dialogs by name, and the commands run on whatever view model is the represented object. That
 * object can be set before the view has loaded, so viewDidLoad passes it on once more when the
 * object controller is there.
 */
#include "qmk/ui/shell/QMKPrintSettingsAreaViewController.h"

#include "AreaControls.h"

#include "qmk/ui/shell/MQTPrintSettingsAreaObjectController.h"
#include "qmk/ui/shell/QMKProgressWindowController.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"

#include <QWidget>

#include <utility>

namespace qmk::ui {

namespace {

using PrintAreaCommand = void (QMKPrintSettingsAreaViewModel::*)();

// One table serves both actionNames and performAction, so the names offered and the names
// performed cannot drift apart.
const std::vector<std::pair<std::string_view, PrintAreaCommand>>& printAreaActions() {
    using VM = QMKPrintSettingsAreaViewModel;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The string views point at literals, which live as long.
    static const std::vector<std::pair<std::string_view, PrintAreaCommand>> actions = {
        {"showPaperSizeSettingWindow", &VM::showPaperSizeSettingWindow},
        {"showRollPaperOption", &VM::showRollPaperOption},
        {"selectedMediaType", &VM::selectedMediaType},
        {"selectedPaperSize", &VM::selectedPaperSize},
        {"selectedInputBin", &VM::selectedInputBin},
        {"selectedPrintQuality", &VM::selectedPrintQuality},
        {"selectMediaTypeByInputBin", &VM::selectMediaTypeByInputBin},
        {"openPaperSizeSettingWindow", &VM::openPaperSizeSettingWindow},
        {"openRollPaperOptionWindow", &VM::openRollPaperOptionWindow},
        {"openCustomPrintQualityWindow", &VM::openCustomPrintQualityWindow},
        {"openCrpSettingWindow", &VM::openCrpSettingWindow},
        {"openSelectMediaTypeWindow", &VM::openSelectMediaTypeWindow},
        {"openProgressWindow", &VM::openProgressWindow},
    };
    return actions;
}

} // namespace

QMKPrintSettingsAreaViewController::QMKPrintSettingsAreaViewController()
    : QMKAreaViewController("PrintSettingsArea") {
    addDialog("paperSizeSettingWindow");
    addDialog("rollPaperOptionWindow");
    addDialog("customPrintQualityWindow");
    addDialog("crpSettingWindow");
    addDialog("selectMediaTypeWindow");
    // This dialog is given a factory because it has a controller class of its own; the others are
    // registered by name alone.
    addDialog("progressWindow", [] { return std::make_shared<QMKProgressWindowController>(); });
}

QMKPrintSettingsAreaViewController::~QMKPrintSettingsAreaViewController() = default;

// Sets the view model before asking for the view, then installs the view in the parent. The caller
// receives the shared pointer made here and has to keep it for as long as the controller is
// needed.
std::shared_ptr<QMKPrintSettingsAreaViewController> QMKPrintSettingsAreaViewController::create(
    QWidget* parent, const std::shared_ptr<QMKPrintSettingsAreaViewModel>& viewModel) {
    auto controller = std::make_shared<QMKPrintSettingsAreaViewController>();
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

std::vector<std::string_view> QMKPrintSettingsAreaViewController::actionNames() {
    return AreaControls::names(printAreaActions());
}

// Runs the named command and reports whether it was performed. One name is followed by a second
// command, whose own result is not reported.
bool QMKPrintSettingsAreaViewController::performAction(std::string_view name) {
    const bool performed =
        AreaControls::perform<QMKPrintSettingsAreaViewModel>(*this, printAreaActions(), name);
    // The Print Quality button opens the quality window in place of a
    // pop-up's settings row; the window runs modally, and once it has closed
    // the level chosen there (or, after Cancel, none) is applied as a
    // pop-up's choice would be.
    if (performed && name == "openCustomPrintQualityWindow") {
        AreaControls::perform<QMKPrintSettingsAreaViewModel>(*this, printAreaActions(),
                                                             "selectedPrintQuality");
    }
    return performed;
}

// The object controller is a child of the view, so it can be looked up only now.
void QMKPrintSettingsAreaViewController::viewDidLoad() {
    QMKAreaViewController::viewDidLoad();
    objectController_ = AreaControls::child<MQTPrintSettingsAreaObjectController>(
        view(), "printSettingsAreaObjectController");
    // An object set before this point found objectController_ null and was not passed on, so it is
    // delivered here.
    representedObjectDidChange();
}

// Does nothing until the view has loaded; viewDidLoad then makes the call again.
void QMKPrintSettingsAreaViewController::representedObjectDidChange() {
    if (objectController_) {
        objectController_->setContent(representedObject());
    }
}

} // namespace qmk::ui

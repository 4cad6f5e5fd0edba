/*
 * Runs the color management area: its controls' actions reach the view model through a table of
 * named commands, and its object controller gets the view model as content. The base class
 * connects the controls when the view loads. The view model and the view can arrive in either
 * order, because the content is set both on a change and at the end of loading.
 */
#include "qmk/ui/shell/QMKColorManagementSettingsAreaViewController.h"

#include "AreaControls.h"

#include "qmk/ui/shell/MQTColorManagementSettingsAreaObjectController.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"

#include <QWidget>

#include <utility>

namespace qmk::ui {

namespace {

using ColorAreaCommand = void (QMKColorManagementSettingsAreaViewModel::*)();

const std::vector<std::pair<std::string_view, ColorAreaCommand>>& colorAreaActions() {
    using VM = QMKColorManagementSettingsAreaViewModel;
    // actionNames() and performAction() both read this table, so a new command needs one row here.
    // The names are matched as text and must agree with those the view's controls send.
    static const std::vector<std::pair<std::string_view, ColorAreaCommand>> actions = {
        {"colorModeSelectionChanged", &VM::colorModeSelectionChanged},
        {"showHighlightCorrectionDialog", &VM::showHighlightCorrectionDialog},
        {"changedCheck", &VM::changedCheck},
        {"openCorrectionSettingWindow", &VM::openCorrectionSettingWindow},
        {"updatePrinterProfiles", &VM::updatePrinterProfiles},
    };
    return actions;
}

} // namespace

QMKColorManagementSettingsAreaViewController::QMKColorManagementSettingsAreaViewController(
    std::string interfaceName)
    : QMKAreaViewController(std::move(interfaceName)) {
    // Registered by key alone, without a factory of its own.
    addDialog("correctionSettingWindow");
}

QMKColorManagementSettingsAreaViewController::~QMKColorManagementSettingsAreaViewController() =
    default;

std::shared_ptr<QMKColorManagementSettingsAreaViewController>
QMKColorManagementSettingsAreaViewController::create(
    QWidget* parent, const std::shared_ptr<QMKColorManagementSettingsAreaViewModel>& viewModel) {
    auto controller = std::make_shared<QMKColorManagementSettingsAreaViewController>();
    // The view model is set before the view is installed, so the area is not put into its parent
    // without one.
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

std::shared_ptr<QMKColorManagementSettingsAreaViewModel>
QMKColorManagementSettingsAreaViewController::colorManagementSettingsArea() const {
    return std::dynamic_pointer_cast<QMKColorManagementSettingsAreaViewModel>(representedObject());
}

std::vector<std::string_view> QMKColorManagementSettingsAreaViewController::actionNames() {
    return AreaControls::names(colorAreaActions());
}

bool QMKColorManagementSettingsAreaViewController::performAction(std::string_view name) {
    return AreaControls::perform<QMKColorManagementSettingsAreaViewModel>(*this, colorAreaActions(),
                                                                          name);
}

void QMKColorManagementSettingsAreaViewController::viewDidLoad() {
    // Without the base call the controls' actions would not be connected.
    QMKAreaViewController::viewDidLoad();
    objectController_ = AreaControls::child<MQTColorManagementSettingsAreaObjectController>(
        view(), "colorManagementSettingsAreaObjectController");
    // A view model set before loading found objectController_ still null, so it is handed over
    // now.
    representedObjectDidChange();
}

void QMKColorManagementSettingsAreaViewController::representedObjectDidChange() {
    if (objectController_) {
        objectController_->setContent(representedObject());
    }
}

} // namespace qmk::ui

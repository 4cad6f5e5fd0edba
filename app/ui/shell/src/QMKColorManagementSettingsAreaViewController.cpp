#include "qmk/ui/shell/QMKColorManagementSettingsAreaViewController.h"

#include "AreaControls.h"
#include "AreaDialogOpeners.h"

#include "qmk/ui/shell/MQTColorManagementSettingsAreaObjectController.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"

#include <utility>

namespace qmk::ui {

namespace {

using ColorAreaCommand = void (QMKColorManagementSettingsAreaViewModel::*)();

const std::vector<std::pair<std::string_view, ColorAreaCommand>>& colorAreaActions() {
    using VM = QMKColorManagementSettingsAreaViewModel;
    static const std::vector<std::pair<std::string_view, ColorAreaCommand>> actions = {
        {"colorModeSelectionChanged", &VM::colorModeSelectionChanged},
        {"showHighlightCorrectionDialog", &VM::showHighlightCorrectionDialog},
        {"changedCheck", &VM::changedCheck},
        {"openCorrectionSettingWindow", &VM::openCorrectionSettingWindow},
    };
    return actions;
}

} // namespace

QMKColorManagementSettingsAreaViewController::QMKColorManagementSettingsAreaViewController(
    std::string interfaceName)
    : QMKViewController(std::move(interfaceName))
    , openers_(std::make_unique<AreaDialogOpeners>()) {
    openers_->add("correctionSettingWindow");
}

QMKColorManagementSettingsAreaViewController::~QMKColorManagementSettingsAreaViewController() =
    default;

std::shared_ptr<QMKColorManagementSettingsAreaViewController>
QMKColorManagementSettingsAreaViewController::create(
    QWidget* parent, const std::shared_ptr<QMKColorManagementSettingsAreaViewModel>& viewModel) {
    auto controller = std::make_shared<QMKColorManagementSettingsAreaViewController>();
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

std::shared_ptr<QMKColorManagementSettingsAreaViewModel>
QMKColorManagementSettingsAreaViewController::colorManagementSettingsArea() const {
    return std::dynamic_pointer_cast<QMKColorManagementSettingsAreaViewModel>(representedObject());
}

std::vector<std::string_view> QMKColorManagementSettingsAreaViewController::actionNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, command] : colorAreaActions()) {
        names.push_back(name);
    }
    return names;
}

bool QMKColorManagementSettingsAreaViewController::performAction(std::string_view name) {
    return AreaControls::perform<QMKColorManagementSettingsAreaViewModel>(*this, colorAreaActions(),
                                                                          name);
}

ChildWindowSlot* QMKColorManagementSettingsAreaViewController::dialog(std::string_view key) const {
    return openers_->slot(key);
}

void QMKColorManagementSettingsAreaViewController::windowKeyChanged(
    QMKObjectViewModel& viewModel, std::string_view key,
    const std::shared_ptr<QMKWindowViewModel>& window) {
    static_cast<void>(viewModel);
    const auto keep = weak_from_this().lock();
    openers_->changed(key, window);
}

void QMKColorManagementSettingsAreaViewController::viewDidLoad() {
    QWidget* root = view();
    AreaControls::connectActions(root, this,
                                 [this](const std::string& name) { performAction(name); });
    objectController_ = AreaControls::child<MQTColorManagementSettingsAreaObjectController>(
        root, "colorManagementSettingsAreaObjectController");
    representedObjectDidChange();
}

void QMKColorManagementSettingsAreaViewController::representedObjectDidChange() {
    if (objectController_) {
        objectController_->setContent(representedObject());
    }
}

} // namespace qmk::ui

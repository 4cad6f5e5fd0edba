#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewController.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/views/MQTToneCurveAnchorItemModel.h"
#include "qmk/ui/views/MQTToneCurveView.h"

#include <utility>

namespace qmk::ui {

QMKColorSettingsPanelUserControlViewController::QMKColorSettingsPanelUserControlViewController(
    std::string interfaceName)
    : QMKColorSettingsPanelUserControlViewControllerBase(std::move(interfaceName)) {}

QMKColorSettingsPanelUserControlViewController::~QMKColorSettingsPanelUserControlViewController() {
    if (toneCurveView_ && toneCurveView_->itemsController()) {
        toneCurveView_->itemsController()->bind(nullptr);
    }
}

std::shared_ptr<QMKColorSettingsPanelUserControlViewController>
QMKColorSettingsPanelUserControlViewController::create(
    QWidget* parent, const std::shared_ptr<QMKColorSettingsPanelUserControlViewModel>& viewModel) {
    auto controller = std::make_shared<QMKColorSettingsPanelUserControlViewController>();
    controller->setRepresentedObject(viewModel);
    installView(controller->view(), parent, false, false);
    return controller;
}

void QMKColorSettingsPanelUserControlViewController::viewDidLoad() {
    QMKColorSettingsPanelUserControlViewControllerBase::viewDidLoad();
    QWidget* root = view();
    toneCurveView_ = AreaControls::child<MQTToneCurveView>(root, "toneCurveView");
    if (toneCurveView_) {
        // The editor has its fixed size from the interface file.
        toneCurveView_->awakeFromNib();
    }
    AreaControls::setCountDelegate(
        root, std::dynamic_pointer_cast<QMKColorSettingsPanelUserControlViewController>(
                  shared_from_this()));
    representedObjectDidChange();
}

void QMKColorSettingsPanelUserControlViewController::representedObjectDidChange() {
    if (toneCurveView_ && toneCurveView_->itemsController()) {
        toneCurveView_->itemsController()->bind(colorSettingsPanel());
    }
}

void QMKColorSettingsPanelUserControlViewController::countStart(QWidget* control) {
    static_cast<void>(control);
    performAction("startChangeColorParameterContinuous");
}

void QMKColorSettingsPanelUserControlViewController::countEnd(QWidget* control) {
    static_cast<void>(control);
    performAction("endChangeColorParameterContinuous");
}

} // namespace qmk::ui

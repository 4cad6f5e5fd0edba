#include "qmk/ui/shell/QMKGWFrameSettingsAreaViewControllerBase.h"

#include "AreaControls.h"
#include "AreaDialogOpeners.h"

#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"

#include <utility>

namespace qmk::ui {

namespace {

using GWFrameAreaCommand = void (QMKGWFrameSettingsAreaViewModel::*)();

const std::vector<std::pair<std::string_view, GWFrameAreaCommand>>& gwFrameAreaActions() {
    using VM = QMKGWFrameSettingsAreaViewModel;
    static const std::vector<std::pair<std::string_view, GWFrameAreaCommand>> actions = {
        {"selectedFrameSize", &VM::selectedFrameSize},
        {"setDefaultSettings", &VM::setDefaultSettings},
        {"startChangeFrameSettingContinuous", &VM::startChangeFrameSettingContinuous},
        {"endChangeFrameSettingContinuous", &VM::endChangeFrameSettingContinuous},
        {"openFrameSizeSettingWindow", &VM::openFrameSizeSettingWindow},
    };
    return actions;
}

} // namespace

QMKGWFrameSettingsAreaViewControllerBase::QMKGWFrameSettingsAreaViewControllerBase(
    std::string interfaceName)
    : QMKViewController(std::move(interfaceName))
    , openers_(std::make_unique<AreaDialogOpeners>()) {
    openers_->add("frameSizeSettingWindow");
}

QMKGWFrameSettingsAreaViewControllerBase::~QMKGWFrameSettingsAreaViewControllerBase() = default;

std::shared_ptr<QMKGWFrameSettingsAreaViewModel>
QMKGWFrameSettingsAreaViewControllerBase::gwFrameSettingsArea() const {
    return std::dynamic_pointer_cast<QMKGWFrameSettingsAreaViewModel>(representedObject());
}

std::vector<std::string_view> QMKGWFrameSettingsAreaViewControllerBase::actionNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, command] : gwFrameAreaActions()) {
        names.push_back(name);
    }
    return names;
}

bool QMKGWFrameSettingsAreaViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKGWFrameSettingsAreaViewModel>(*this, gwFrameAreaActions(),
                                                                  name);
}

ChildWindowSlot* QMKGWFrameSettingsAreaViewControllerBase::dialog(std::string_view key) const {
    return openers_->slot(key);
}

void QMKGWFrameSettingsAreaViewControllerBase::windowKeyChanged(
    QMKObjectViewModel& viewModel, std::string_view key,
    const std::shared_ptr<QMKWindowViewModel>& window) {
    static_cast<void>(viewModel);
    const auto keep = weak_from_this().lock();
    openers_->changed(key, window);
}

void QMKGWFrameSettingsAreaViewControllerBase::viewDidLoad() {
    if (isSetupDone_) {
        return;
    }
    isSetupDone_ = true;
    AreaControls::connectActions(view(), this,
                                 [this](const std::string& name) { performAction(name); });
}

} // namespace qmk::ui

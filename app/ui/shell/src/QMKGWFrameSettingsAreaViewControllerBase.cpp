/*
 * Maps the action names of the gallery-wrap frame page to view model commands, so that they can be
 * run by name. actionNames and performAction read the same table, which keeps the names offered
 * and the names accepted in step.
 */
#include "qmk/ui/shell/QMKGWFrameSettingsAreaViewControllerBase.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"

#include <utility>

namespace qmk::ui {

namespace {

using GWFrameAreaCommand = void (QMKGWFrameSettingsAreaViewModel::*)();

const std::vector<std::pair<std::string_view, GWFrameAreaCommand>>& gwFrameAreaActions() {
    using VM = QMKGWFrameSettingsAreaViewModel;
    // Built on the first call and shared by all instances. The keys are string_views onto
    // literals, which outlive the table; a view of a temporary string would dangle. The start and
    // end names must match the strings that countStart and countEnd pass to performAction.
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
    : QMKAreaViewController(std::move(interfaceName)) {
    addDialog("frameSizeSettingWindow");
}

QMKGWFrameSettingsAreaViewControllerBase::~QMKGWFrameSettingsAreaViewControllerBase() = default;

std::shared_ptr<QMKGWFrameSettingsAreaViewModel>
QMKGWFrameSettingsAreaViewControllerBase::gwFrameSettingsArea() const {
    // Gives null when nothing is represented or the object is of another type, so callers test the
    // result.
    return std::dynamic_pointer_cast<QMKGWFrameSettingsAreaViewModel>(representedObject());
}

std::vector<std::string_view> QMKGWFrameSettingsAreaViewControllerBase::actionNames() {
    return AreaControls::names(gwFrameAreaActions());
}

bool QMKGWFrameSettingsAreaViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKGWFrameSettingsAreaViewModel>(*this, gwFrameAreaActions(),
                                                                  name);
}

} // namespace qmk::ui

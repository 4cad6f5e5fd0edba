/*
 * Holds the named commands of the color settings panel and registers its pattern print dialog.
 * Control actions arrive by name in performAction, which hands the table and the name to
 * AreaControls together with this controller. The derived controller sends its start and end
 * commands the same way.
 */
#include "qmk/ui/shell/QMKColorSettingsPanelUserControlViewControllerBase.h"

#include "AreaControls.h"

#include "qmk/ui/shell/QMKPatternPrintWindowController.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"

#include <utility>

namespace qmk::ui {

namespace {

using ColorPanelCommand = void (QMKColorSettingsPanelUserControlViewModel::*)();

const std::vector<std::pair<std::string_view, ColorPanelCommand>>& colorPanelActions() {
    using VM = QMKColorSettingsPanelUserControlViewModel;
    // One row makes a command both listed and performable. The two Continuous rows are also called
    // by name from the derived class, so renaming them here alone would cut off its countStart and
    // countEnd.
    static const std::vector<std::pair<std::string_view, ColorPanelCommand>> actions = {
        {"resetCorrection", &VM::resetCorrection},
        {"resetToneCurves", &VM::resetToneCurves},
        {"loadToneCurves", &VM::loadToneCurves},
        {"saveToneCurves", &VM::saveToneCurves},
        {"reactionCurrentMonochromeToneChanged", &VM::reactionCurrentMonochromeToneChanged},
        {"startChangeColorParameterContinuous", &VM::startChangeColorParameterContinuous},
        {"endChangeColorParameterContinuous", &VM::endChangeColorParameterContinuous},
        {"openPatternPrintWindow", &VM::openPatternPrintWindow},
    };
    return actions;
}

} // namespace

QMKColorSettingsPanelUserControlViewControllerBase::
    QMKColorSettingsPanelUserControlViewControllerBase(std::string interfaceName)
    : QMKAreaViewController(std::move(interfaceName)) {
    // The factory makes a new window controller on each call and captures nothing, so it does not
    // depend on this object's lifetime.
    addDialog("patternPrintWindow",
              [] { return std::make_shared<QMKPatternPrintWindowController>(); });
}

QMKColorSettingsPanelUserControlViewControllerBase::
    ~QMKColorSettingsPanelUserControlViewControllerBase() = default;

std::shared_ptr<QMKColorSettingsPanelUserControlViewModel>
QMKColorSettingsPanelUserControlViewControllerBase::colorSettingsPanel() const {
    // Null when the view model is missing or of another type.
    return std::dynamic_pointer_cast<QMKColorSettingsPanelUserControlViewModel>(
        representedObject());
}

std::vector<std::string_view> QMKColorSettingsPanelUserControlViewControllerBase::actionNames() {
    return AreaControls::names(colorPanelActions());
}

bool QMKColorSettingsPanelUserControlViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKColorSettingsPanelUserControlViewModel>(
        *this, colorPanelActions(), name);
}

} // namespace qmk::ui

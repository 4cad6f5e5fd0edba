/*
 * Connects the pattern print settings panel to its view model. A static table pairs action names
 * with view model methods, and both actionNames and performAction read that table, so the names
 * listed and the names performed cannot drift apart. The view model is reached through the
 * represented object.
 */
#include "qmk/ui/shell/QMKPatternPrintSettingsPanelViewController.h"

#include "AreaControls.h"

#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"

#include <utility>

namespace qmk::ui {

namespace {

using PatternSettingsCommand = void (QMKPatternPrintSettingsPanelViewModel::*)();

const std::vector<std::pair<std::string_view, PatternSettingsCommand>>& patternSettingsActions() {
    using VM = QMKPatternPrintSettingsPanelViewModel;
    // Built once, on first use, and returned by reference afterwards. A new action needs only an
    // entry here, provided its method takes no arguments and returns nothing.
    static const std::vector<std::pair<std::string_view, PatternSettingsCommand>> actions = {
        {"reset", &VM::reset},
        {"selectedPaperSize", &VM::selectedPaperSize},
    };
    return actions;
}

} // namespace

QMKPatternPrintSettingsPanelViewController::QMKPatternPrintSettingsPanelViewController(
    std::string interfaceName)
    : QMKAreaViewController(std::move(interfaceName)) {}

QMKPatternPrintSettingsPanelViewController::~QMKPatternPrintSettingsPanelViewController() = default;

std::shared_ptr<QMKPatternPrintSettingsPanelViewModel>
QMKPatternPrintSettingsPanelViewController::patternPrintSettingsPanel() const {
    // Null when nothing is represented or when the object is of another type.
    return std::dynamic_pointer_cast<QMKPatternPrintSettingsPanelViewModel>(representedObject());
}

std::vector<std::string_view> QMKPatternPrintSettingsPanelViewController::actionNames() {
    return AreaControls::names(patternSettingsActions());
}

bool QMKPatternPrintSettingsPanelViewController::performAction(std::string_view name) {
    return AreaControls::perform<QMKPatternPrintSettingsPanelViewModel>(
        *this, patternSettingsActions(), name);
}

} // namespace qmk::ui

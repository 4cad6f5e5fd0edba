// The generated part of the colour settings panel's controller
// ("ColorSettingsPanelUserControl"): the controls that name an action send
// the view model's command of that name, and the pattern print window opens
// while the view model's "patternPrintWindow" holds a window view model
// (run modally over the panel's window, a fresh controller each time).
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKColorSettingsPanelUserControlViewModel;

class QMKColorSettingsPanelUserControlViewControllerBase : public QMKAreaViewController {
public:
    explicit QMKColorSettingsPanelUserControlViewControllerBase(
        std::string interfaceName = "ColorSettingsPanelUserControl");
    ~QMKColorSettingsPanelUserControlViewControllerBase() override;

    std::shared_ptr<QMKColorSettingsPanelUserControlViewModel> colorSettingsPanel() const;

    // The view model's command of that name, guarded; false for a name that
    // is none of the panel's actions.
    bool performAction(std::string_view name) override;
    static std::vector<std::string_view> actionNames();
};

} // namespace qmk::ui

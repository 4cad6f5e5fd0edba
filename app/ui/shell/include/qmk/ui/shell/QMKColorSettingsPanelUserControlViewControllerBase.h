// The generated part of the colour settings panel's controller
// ("ColorSettingsPanelUserControl"): the controls that name an action send
// the view model's command of that name, and the pattern print window opens
// while the view model's "patternPrintWindow" holds a window view model
// (run modally over the panel's window, a fresh controller each time).
#pragma once

#include "qmk/ui/shell/QMKViewController.h"

#include <QObject>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class AreaDialogOpeners;
class ChildWindowSlot;
class QMKColorSettingsPanelUserControlViewModel;

class QMKColorSettingsPanelUserControlViewControllerBase : public QObject,
                                                           public QMKViewController {
public:
    explicit QMKColorSettingsPanelUserControlViewControllerBase(
        std::string interfaceName = "ColorSettingsPanelUserControl");
    ~QMKColorSettingsPanelUserControlViewControllerBase() override;

    bool isSetupDone() const { return isSetupDone_; }
    std::shared_ptr<QMKColorSettingsPanelUserControlViewModel> colorSettingsPanel() const;

    // The view model's command of that name, guarded; false for a name that
    // is none of the panel's actions.
    bool performAction(std::string_view name);
    static std::vector<std::string_view> actionNames();

    // The pattern print window while it is open ("patternPrintWindow").
    ChildWindowSlot* dialog(std::string_view key) const;
    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<AreaDialogOpeners> openers_;
    bool isSetupDone_ = false;
};

} // namespace qmk::ui

// The generated part of the preferences' configuration page controller
// ("ConfigurationInfo"): its buttons ("updatePaperInfoButton",
// "setDefaultConfigurationButton") send updatePaperInfo and
// setDefaultConfiguration to the page's view model, and the page's
// "progressWindow" key runs the progress window (QMKProgressWindowController)
// modally over the preferences window while the paper information updates.
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"

#include <memory>
#include <string_view>

namespace qmk::ui {

class QMKConfigurationInfoViewModel;

class QMKConfigurationInfoViewControllerBase : public QMKAreaViewController {
public:
    QMKConfigurationInfoViewControllerBase();

    void updatePaperInfo();
    void setDefaultConfiguration();
    void openProgressWindow();
    bool performAction(std::string_view name) override;

    // The progress window's controller while it is shown.
    const std::shared_ptr<QMKWindowController>& progressWindowController() const;

protected:
    void viewDidLoad() override;
    std::shared_ptr<QMKConfigurationInfoViewModel> configurationInfo() const;
};

} // namespace qmk::ui

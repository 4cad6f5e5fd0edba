// The generated part of the preferences' layout-defaults page controller
// ("LayoutSettingsInfo"): "setDefaultLayoutSettingsButton" sends
// setDefaultLayoutSettings to the page's view model.
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"

#include <memory>
#include <string_view>

namespace qmk::ui {

class QMKLayoutSettingsInfoViewModel;

class QMKLayoutSettingsInfoViewControllerBase : public QMKAreaViewController {
public:
    QMKLayoutSettingsInfoViewControllerBase();

    void setDefaultLayoutSettings();
    bool performAction(std::string_view name) override;

protected:
    void viewDidLoad() override;
    std::shared_ptr<QMKLayoutSettingsInfoViewModel> layoutSettingsInfo() const;
};

} // namespace qmk::ui

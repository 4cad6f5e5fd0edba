// The generated part of the preferences' layout-defaults page controller
// ("LayoutSettingsInfo"): "setDefaultLayoutSettingsButton" sends
// setDefaultLayoutSettings to the page's view model.
#pragma once

#include "qmk/ui/shell/QMKViewController.h"

#include <QObject>

namespace qmk::ui {

class QMKLayoutSettingsInfoViewModel;

class QMKLayoutSettingsInfoViewControllerBase : public QObject, public QMKViewController {
public:
    QMKLayoutSettingsInfoViewControllerBase();

    void setDefaultLayoutSettings();

protected:
    void viewDidLoad() override;
    std::shared_ptr<QMKLayoutSettingsInfoViewModel> layoutSettingsInfo() const;
};

} // namespace qmk::ui

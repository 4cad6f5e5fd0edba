// The generated part of the layout settings area's controller
// ("LayoutSettingsArea"): the controls that name an action send the view
// model's command of that name, and the layout register, index layout and
// registration marks dialogs open while their keys hold a window view
// model.
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKLayoutSettingsAreaViewModel;

class QMKLayoutSettingsAreaViewControllerBase : public QMKAreaViewController {
public:
    QMKLayoutSettingsAreaViewControllerBase();
    ~QMKLayoutSettingsAreaViewControllerBase() override;

    std::shared_ptr<QMKLayoutSettingsAreaViewModel> layoutSettingsArea() const;

    // The view model's command of that name, guarded; false for a name that
    // is none of the area's actions.
    bool performAction(std::string_view name) override;
    static std::vector<std::string_view> actionNames();
};

} // namespace qmk::ui

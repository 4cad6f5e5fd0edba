// The generated part of the gallery-wrap frame settings area's controller
// ("GWFrameSettingsArea"): the controls that name an action send the view
// model's command of that name, and the frame size setting dialog opens
// while its key holds a window view model.
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui {

class QMKGWFrameSettingsAreaViewModel;

class QMKGWFrameSettingsAreaViewControllerBase : public QMKAreaViewController {
public:
    explicit QMKGWFrameSettingsAreaViewControllerBase(
        std::string interfaceName = "GWFrameSettingsArea");
    ~QMKGWFrameSettingsAreaViewControllerBase() override;

    std::shared_ptr<QMKGWFrameSettingsAreaViewModel> gwFrameSettingsArea() const;

    // The view model's command of that name, guarded; false for a name that
    // is none of the area's actions.
    bool performAction(std::string_view name) override;
    static std::vector<std::string_view> actionNames();
};

} // namespace qmk::ui

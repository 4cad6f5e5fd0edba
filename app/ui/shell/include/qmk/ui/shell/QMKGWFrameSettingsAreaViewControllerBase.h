// The generated part of the gallery-wrap frame settings area's controller
// ("GWFrameSettingsArea"): the controls that name an action send the view
// model's command of that name, and the frame size setting dialog opens
// while its key holds a window view model.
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
class QMKGWFrameSettingsAreaViewModel;

class QMKGWFrameSettingsAreaViewControllerBase : public QObject, public QMKViewController {
public:
    explicit QMKGWFrameSettingsAreaViewControllerBase(
        std::string interfaceName = "GWFrameSettingsArea");
    ~QMKGWFrameSettingsAreaViewControllerBase() override;

    bool isSetupDone() const { return isSetupDone_; }
    std::shared_ptr<QMKGWFrameSettingsAreaViewModel> gwFrameSettingsArea() const;

    // The view model's command of that name, guarded; false for a name that
    // is none of the area's actions.
    bool performAction(std::string_view name);
    static std::vector<std::string_view> actionNames();

    // The dialog of the key while it is open.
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

// The generated part of the preferences' configuration page controller
// ("ConfigurationInfo"): its buttons ("updatePaperInfoButton",
// "setDefaultConfigurationButton") send updatePaperInfo and
// setDefaultConfiguration to the page's view model, and the page's
// "progressWindow" key runs the progress window (QMKProgressWindowController)
// modally over the preferences window while the paper information updates.
#pragma once

#include "qmk/ui/shell/ChildWindowSlot.h"
#include "qmk/ui/shell/QMKViewController.h"

#include <QObject>

namespace qmk::ui {

class QMKConfigurationInfoViewModel;

class QMKConfigurationInfoViewControllerBase : public QObject, public QMKViewController {
public:
    QMKConfigurationInfoViewControllerBase();

    void updatePaperInfo();
    void setDefaultConfiguration();
    void openProgressWindow();

    // The progress window's controller while it is shown.
    const std::shared_ptr<QMKWindowController>& progressWindowController() const {
        return progressWindow_.controller();
    }
    void windowKeyChanged(QMKObjectViewModel& viewModel, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override;

protected:
    void viewDidLoad() override;
    std::shared_ptr<QMKConfigurationInfoViewModel> configurationInfo() const;

private:
    ChildWindowSlot progressWindow_;
};

} // namespace qmk::ui

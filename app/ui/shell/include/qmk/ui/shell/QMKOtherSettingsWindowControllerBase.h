// The generated part of the preferences window's controller
// ("OtherSettingsWidndow"): OK ("okButton") sends oK, Cancel
// ("cancelButton") cancel to the view model, and Escape is the close box.
// When the window loads it makes the three page controllers (configuration,
// other settings, layout defaults), gives each the view model's page
// ("configurationInfo", "otherSettingsInfo", "layoutSettingsInfo") as its
// represented object, following the keys, and installs each page's panel
// into its container ("configurationInfoView", "otherSettingsInfoView",
// "layoutSettingsInfoView"); a window without a container still binds that
// page's controller.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKWindowController.h"

#include <memory>

namespace qmk::ui {

class QMKConfigurationInfoViewController;
class QMKLayoutSettingsInfoViewController;
class QMKOtherSettingsInfoViewController;

class QMKOtherSettingsWindowControllerBase : public QMKWindowController {
public:
    QMKOtherSettingsWindowControllerBase();
    ~QMKOtherSettingsWindowControllerBase() override;

    void oK();
    void cancel();

    const std::shared_ptr<QMKConfigurationInfoViewController>&
    configurationInfoViewController() const {
        return configurationInfoViewController_;
    }
    const std::shared_ptr<QMKOtherSettingsInfoViewController>&
    otherSettingsInfoViewController() const {
        return otherSettingsInfoViewController_;
    }
    const std::shared_ptr<QMKLayoutSettingsInfoViewController>&
    layoutSettingsInfoViewController() const {
        return layoutSettingsInfoViewController_;
    }

protected:
    void windowDidLoad() override;
    void modelObjectDidChange() override;

private:
    std::shared_ptr<QMKConfigurationInfoViewController> configurationInfoViewController_;
    std::shared_ptr<QMKOtherSettingsInfoViewController> otherSettingsInfoViewController_;
    std::shared_ptr<QMKLayoutSettingsInfoViewController> layoutSettingsInfoViewController_;
    std::unique_ptr<KeyPathBinding> configurationInfo_;
    std::unique_ptr<KeyPathBinding> otherSettingsInfo_;
    std::unique_ptr<KeyPathBinding> layoutSettingsInfo_;
};

} // namespace qmk::ui

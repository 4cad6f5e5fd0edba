// The generated part of the preferences' other-settings page controller
// ("OtherSettingsInfo"): the colour matching choices send
// colorMatchingChanged, "setDefaultOtherSettingButton" setDefaultOtherSetting,
// and the five reference buttons ("referenceRWLButton", "referencePSButton",
// "referencePSEButton", "referencePSLButton", "referenceMQTButton") ask for
// a monitor profile for the RAW-development host (0), Photoshop (1),
// Photoshop Elements (2), Lightroom (3) and this program alone (4).
#pragma once

#include "qmk/ui/shell/QMKAreaViewController.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace qmk::ui {

class QMKOtherSettingsInfoViewModel;

class QMKOtherSettingsInfoViewControllerBase : public QMKAreaViewController {
public:
    QMKOtherSettingsInfoViewControllerBase();

    void colorMatchingChanged();
    void setDefaultOtherSetting();
    void showReferenceRWLDialog() { showReference(0); }
    void showReferencePSDialog() { showReference(1); }
    void showReferencePSEDialog() { showReference(2); }
    void showReferencePSLDialog() { showReference(3); }
    void showReferenceMQTDialog() { showReference(4); }
    bool performAction(std::string_view name) override;

protected:
    void viewDidLoad() override;

private:
    void showReference(int32_t host);
    std::shared_ptr<QMKOtherSettingsInfoViewModel> otherSettingsInfo() const;
};

} // namespace qmk::ui

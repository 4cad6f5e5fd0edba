// The generated part of the privacy-policy window's controller
// ("PrivacyPolicyWindow"): OK ("okButton") sends ok, Cancel
// ("cancelButton") cancel to the view model.
#pragma once

#include "qmk/ui/shell/QMKWindowController.h"

namespace qmk::ui {

class QMKPrivacyPolicyWindowControllerBase : public QMKWindowController {
public:
    QMKPrivacyPolicyWindowControllerBase();

    void ok();
    void cancel();

protected:
    void windowDidLoad() override;
};

} // namespace qmk::ui

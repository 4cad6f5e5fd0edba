// The privacy-policy window's controller: the policy text ("textView") is
// read-only and shows the view model's "text", and the close box acts as Cancel: it sends cancel
// and leaves the closing to the presentation model, so the refusal is stored exactly as by the
// button and the window closes once.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"
#include "qmk/ui/shell/QMKPrivacyPolicyWindowControllerBase.h"

namespace qmk::ui {

class QMKPrivacyPolicyWindowController : public QMKPrivacyPolicyWindowControllerBase {
public:
    QMKPrivacyPolicyWindowController();

    bool windowShouldClose() override;

protected:
    void windowDidLoad() override;
    void modelObjectDidChange() override;

private:
    // The policy text ("text") into the text view.
    KeyPathBinding text_;
};

} // namespace qmk::ui

// What the main window shows the user on its own: the privacy-policy flags
// set at creation, the first-shown sequence (the privacy policy, the
// first-steps guide, the printer question), the privacy policy window and
// the manual. One per window.
#pragma once

namespace qmk::view_model {

class MainWindowPresentationModel;

class MainWindowGuide {
public:
    // The version the privacy policy is confirmed for when its window closes.
    static constexpr const char* kPrivacyPolicyVersion = "1.6.0";

    explicit MainWindowGuide(MainWindowPresentationModel& window)
        : window_(window) {}

    // Whether the privacy policy is shown at the first start and whether the
    // menu offers it.
    void updatePrivacyPolicyFlags();
    // Once the window's content is shown: the privacy policy, the unreadable
    // user data, the first-steps guide, then the printer question when no
    // printer is registered, and the easy print settings.
    void contentRendered();
    // Where nothing opens the manual the user is told, with its address.
    void showInstructions();
    void openPrivacyPolicyWindow();
    // The policy confirmed for this version.
    void closePrivacyPolicyWindow();

private:
    MainWindowPresentationModel& window_;
};

} // namespace qmk::view_model

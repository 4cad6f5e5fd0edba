// The interface files of the preferences, privacy-policy and progress
// windows, registered in the program's UiFactory with the shell's own:
// "OtherSettingsWidndow" (the preferences window: the three page containers
// "configurationInfoView", "otherSettingsInfoView", "layoutSettingsInfoView"
// in tabs, "okButton", "cancelButton"), its pages "ConfigurationInfo",
// "OtherSettingsInfo" and "LayoutSettingsInfo" (panels bound to the pages'
// view models), "ProgressWindow" ("messageLabel", "cancelButton") and
// "PrivacyPolicyWindow" ("textView", "okButton", "cancelButton"). Their
// texts are the "IDS_PREFERENCES_…", "IDS_PRIVACYPOLICY_…" keys of the
// string tables (textKeys).
#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace qmk::ui {

class UiFactory;

class PreferencesInterfaces {
public:
    static void registerInterfaces(UiFactory& factory);
    // Every text key the interfaces show.
    static const std::vector<const char*>& textKeys();

    static std::unique_ptr<QWidget> buildOtherSettingsWindow();
    static std::unique_ptr<QWidget> buildConfigurationInfo();
    static std::unique_ptr<QWidget> buildOtherSettingsInfo();
    static std::unique_ptr<QWidget> buildLayoutSettingsInfo();
    static std::unique_ptr<QWidget> buildProgressWindow();
    static std::unique_ptr<QWidget> buildPrivacyPolicyWindow();
};

} // namespace qmk::ui

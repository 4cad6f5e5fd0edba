/*
 * Registers the preferences window, its three inner views, the progress window and the privacy
 * policy window with the UI factory, and builds their widget trees. Each registration pairs a name
 * with a builder, the names of controls, a view model's published keys and a row table. The
 * builder later passes that same row table to InterfaceRows, so a registration and its builder
 * must go on using the same DialogRows function. A separate list gives the text keys of the
 * preferences.
 */
#include "qmk/ui/shell/PreferencesInterfaces.h"

#include "DialogRows.h"

#include "qmk/ui/shell/InterfaceRows.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrivacyPolicyWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"

#include <vector>

namespace qmk::ui {

// The list is made on the first call and kept for the rest of the run, so the returned reference
// stays valid and later calls cost nothing. Apart from OK, Cancel and the value range warning, its
// keys begin with IDS_PREFERENCES_.
const std::vector<const char*>& PreferencesInterfaces::textKeys() {
    static const std::vector<const char*> keys = {
        "IDS_ANY_OK",
        "IDS_ANY_CANCEL",
        "IDS_PREFERENCES_TITLE",
        "IDS_PREFERENCES_TAB_CONFIGURATION",
        "IDS_PREFERENCES_TAB_OTHERSETTINGS",
        "IDS_PREFERENCES_TAB_LAYOUTSETTINGS",
        "IDS_PREFERENCES_DEFAULT",
        "IDS_PREFERENCES_PRINT_PAGE_BY_PAGE",
        "IDS_PREFERENCES_PRINT_UNITS",
        "IDS_PREFERENCES_PRINT_TOP_QUALITY",
        "IDS_PREFERENCES_UNIT_MM",
        "IDS_PREFERENCES_UNIT_INCH",
        "IDS_PREFERENCES_UNIT_NEXT_START",
        "IDS_PREFERENCES_OUTPUT_PRINT",
        "IDS_PREFERENCES_OUTPUT_SAVEBOX",
        "IDS_PREFERENCES_SAVED_DATA_NAME",
        "IDS_PREFERENCES_PRINT_AFTER_RECEPTION",
        "IDS_PREFERENCES_SHOW_ALL_CONFIRMATIONS",
        "IDS_PREFERENCES_PRINT_ONE_WAY",
        "IDS_PREFERENCES_EASY_PRINT_SETTINGS",
        "IDS_PREFERENCES_UPDATE_PAPER_INFO",
        "IDS_PREFERENCES_SHOW_PRINTABLE_AREA",
        "IDS_PREFERENCES_HIGH_DEFINITION",
        "IDS_PREFERENCES_COLOR_ADJUST_IN_PREVIEW",
        "IDS_PREFERENCES_TARGET_CURRENT_IMAGE",
        "IDS_PREFERENCES_APPLY_PREVIEW_ONLY",
        "IDS_PREFERENCES_APPLY_PREVIEW_THUMBNAIL",
        "IDS_PREFERENCES_MONITOR_PROFILE_RWL",
        "IDS_PREFERENCES_MONITOR_PROFILE_PS",
        "IDS_PREFERENCES_MONITOR_PROFILE_PSE",
        "IDS_PREFERENCES_MONITOR_PROFILE_PSL",
        "IDS_PREFERENCES_MONITOR_PROFILE_MQT",
        "IDS_PREFERENCES_REFERENCE",
        "IDS_PREFERENCES_USE_SLOT_SIZE",
        "IDS_PREFERENCES_INSCRIBE",
        "IDS_PREFERENCES_CIRCUMSCRIBE",
        "IDS_PREFERENCES_USE_LAST_SLOT_SIZE",
        "IDS_PREFERENCES_SLOT_MARGIN",
        "IDS_PREFERENCES_REGISTERED_LAYOUT_ALL_PAGES",
        "IDS_PREFERENCES_REGISTERED_LAYOUT_NEW_PAGES",
        "IDS_PREFERENCES_LAST_LAUNCH_SETTING",
        "IDS_PREFERENCES_SLOT_SIZE_SETTING",
        "IDS_PREFERENCES_BORDERLESS_MARGIN",
        "IDS_PREFERENCES_UNIT",
        "IDS_PREFERENCES_OUTPUT_METHOD",
        "IDS_PREFERENCES_BOX_NUMBER",
        "IDS_PREFERENCES_LANGUAGE",
        "IDS_PREFERENCES_COLOR_MATCHING",
        "IDS_PREFERENCES_DEFAULT_SLOT_SIZE",
        "IDS_PREFERENCES_REGISTERED_LAYOUT",
        "IDS_PREFERENCES_LAUNCH",
        "IDS_PREFERENCES_SLOT_SIZE_LIST",
        "IDS_MESSAGE_WARNING_INPUTVALUE_RANGE_ERROR",
    };
    return keys;
}

// Entries hand over a builder's address instead of a finished tree. The key table is passed as a
// pointer into what qmkKeyTable returns by reference, so that table must live as long as the
// factory may read it. An entry built by buildWindow lists its root as "window", and one built by
// build lists it as "view".
void PreferencesInterfaces::registerInterfaces(UiFactory& factory) {
    // The names configurationInfoView, otherSettingsInfoView and layoutSettingsInfoView match the
    // three views registered next, which have builders and view models of their own.
    factory.add({"OtherSettingsWidndow",
                 &PreferencesInterfaces::buildOtherSettingsWindow,
                 {"window", "configurationInfoView", "otherSettingsInfoView",
                  "layoutSettingsInfoView", "okButton", "cancelButton"},
                 {},
                 &QMKOtherSettingsWindowViewModel::qmkKeyTable().published,
                 DialogRows::otherSettingsWindow()});
    factory.add(
        {"ConfigurationInfo",
         &PreferencesInterfaces::buildConfigurationInfo,
         {"view", "dataNameField", "updatePaperInfoButton", "setDefaultConfigurationButton"},
         {},
         &QMKConfigurationInfoViewModel::qmkKeyTable().published,
         DialogRows::configurationInfo()});
    // The five reference buttons end in RWL, PS, PSE, PSL and MQT, as the monitor profile keys in
    // textKeys do, so a further profile needs an entry in both places.
    factory.add({"OtherSettingsInfo",
                 &PreferencesInterfaces::buildOtherSettingsInfo,
                 {"view", "setDefaultOtherSettingButton", "referenceRWLButton", "referencePSButton",
                  "referencePSEButton", "referencePSLButton", "referenceMQTButton"},
                 {},
                 &QMKOtherSettingsInfoViewModel::qmkKeyTable().published,
                 DialogRows::otherSettingsInfo()});
    // The slot margin has two controls, a text field and a stepper, and both are named here.
    factory.add(
        {"LayoutSettingsInfo",
         &PreferencesInterfaces::buildLayoutSettingsInfo,
         {"view", "slotMarginTextField", "slotMarginStepper", "setDefaultLayoutSettingsButton"},
         {},
         &QMKLayoutSettingsInfoViewModel::qmkKeyTable().published,
         DialogRows::layoutSettingsInfo()});
    factory.add({"ProgressWindow",
                 &PreferencesInterfaces::buildProgressWindow,
                 {"window", "messageLabel", "cancelButton"},
                 {},
                 &QMKProgressWindowViewModel::qmkKeyTable().published,
                 DialogRows::progressWindow()});
    factory.add({"PrivacyPolicyWindow",
                 &PreferencesInterfaces::buildPrivacyPolicyWindow,
                 {"window", "textView", "okButton", "cancelButton"},
                 {},
                 &QMKPrivacyPolicyWindowViewModel::qmkKeyTable().published,
                 DialogRows::privacyPolicyWindow()});
}

// The only window built here with a title key; the progress and privacy policy windows pass null
// instead.
std::unique_ptr<QWidget> PreferencesInterfaces::buildOtherSettingsWindow() {
    return InterfaceRows::buildWindow("IDS_PREFERENCES_TITLE", DialogRows::otherSettingsWindow());
}

// The caller owns the returned tree. If it gives the widget to a Qt parent it must release the
// pointer, or the widget could be deleted twice.
std::unique_ptr<QWidget> PreferencesInterfaces::buildConfigurationInfo() {
    return InterfaceRows::build(nullptr, DialogRows::configurationInfo());
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildOtherSettingsInfo() {
    return InterfaceRows::build(nullptr, DialogRows::otherSettingsInfo());
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildLayoutSettingsInfo() {
    return InterfaceRows::build(nullptr, DialogRows::layoutSettingsInfo());
}

// Has no title key, so the text of its title is not settled by this call.
std::unique_ptr<QWidget> PreferencesInterfaces::buildProgressWindow() {
    return InterfaceRows::buildWindow(nullptr, DialogRows::progressWindow());
}

std::unique_ptr<QWidget> PreferencesInterfaces::buildPrivacyPolicyWindow() {
    return InterfaceRows::buildWindow(nullptr, DialogRows::privacyPolicyWindow());
}

} // namespace qmk::ui

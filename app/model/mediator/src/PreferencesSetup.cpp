// PreferencesSetup: the standard store's keys, defaults, version rule and
// the bridges to the main model.
#include "qmk/mediator/PreferencesSetup.h"

#include "qmk/common/ApplicationVersion.h"
#include "qmk/common/LocaleUtil.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/IPreferencesModel.h"
#include "qmk/mediator/IPrintSettingPreferences.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/userdata/UserDataPath.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qmk::model {

using common::Preferences;
using namespace common::preferences_keys;

namespace {

// Registers the standard store with its defaults, decides by the stored version whether its old
// values survive, and carries print settings from the store to the main model. setUp has to run
// first: it hands the two bridge functions to PreferencesEntry and then loads the store. The other
// methods look the store up again on each call through standardStore, so without a store they
// change nothing. The flag list below serves both the check and the reset of the confirm dialogs,
// so a flag left out of it is neither checked nor reset.
const char* const kConfirmDialogFlags[] = {
    KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW,
    KEY_SHOW_CONFIRM_PRINTING_WINDOW,
    KEY_SHOW_CONFIRM_IMPORTING_FROM_RWL_WINDOW,
    KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_WINDOW,
    KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_GW_WINDOW,
    KEY_SHOW_CONFIRM_NOT_CHECK_PRINT_IMAGE_WINDOW,
    KEY_SHOW_CONFIRM_REGISTERED_LAYOUT_APPLY,
};

// Every default is given as text, numbers and booleans included, and the typed getters read it
// back. Two entries depend on the run: the language passed in, stored as its enum number, and the
// unit type. The version starts at "0.0.0", so that a store without a saved version does not match
// the program's and counts as a first boot in setUp.
Preferences::KeyValues standardDefaults(LanguageType defaultLanguage) {
    // Read when the table is built, so the default unit follows the locale at setUp: "1" where it
    // is metric, "2" elsewhere. A unit the user has already stored is not affected.
    const bool metric = common::LocaleUtil::isMetric();
    return {
        {KEY_PREFERENCES_VERSION, "0.0.0"},
        {KEY_MAIN_WINDOW_FRAME, ""},
        {KEY_MAIN_WINDOW_LAYOUT, "3"},
        {KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH, "0"},
        {KEY_IS_THUMBNAIL_AREA_EXPANDED, "true"},
        {KEY_IS_SETTINGS_AREA_EXPANDED, "true"},
        {KEY_IS_FAVORITE_AREA_EXPANDED, "true"},
        {KEY_IS_COLOR_SETTINGS_AREA_EXPANDED, "true"},
        {KEY_IS_PRINT_SETTINGS_AREA_EXPANDED, "true"},
        {KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED, "true"},
        {KEY_IS_COLOR_MANAGEMENT_SETTINGS_AREA_EXPANDED, "true"},
        {KEY_IS_TEXT_SETTINGS_AREA_EXPANDED, "true"},
        {KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED, "true"},
        {KEY_PREVIEW_TYPE, "0"},
        {KEY_TRIM_SETTING_WINDOW_FRAME, ""},
        {KEY_GW_IMAGE_EDIT_WINDOW_FRAME, ""},
        {KEY_PRINT_AFTER_CREATING_DATA_BY_PAGE, "false"},
        {KEY_PRINT_COLLATE, "true"},
        {KEY_MARGIN_BORDERLESS_LEVEL, "4"},
        {KEY_PRINT_TOP_QUALITY, "false"},
        {KEY_PRINT_ONEWAY, "false"},
        {KEY_USE_EASY_PRINT_SETTINGS, "false"},
        {KEY_UNIT_TYPE, metric ? "1" : "2"},
        {KEY_SAVE_IN_JOB_BOX, "false"},
        {KEY_BOX_NUMBER, "1"},
        {KEY_SAVED_DATA_NAME, ""},
        {KEY_PRINT_AFTER_COMPLETE_RECEPTION, "false"},
        {KEY_SHOW_PRINTABLE_AREA, "false"},
        {KEY_SHOW_USING_HIGHT_DEFINITION, "false"},
        {KEY_REFLECT_COLOR_ADJUST_IN_PREVIEW, "true"},
        {KEY_TARGET_OF_CURRENT_IMAGE, "true"},
        {KEY_LANGUAGE, std::to_string(static_cast<int32_t>(defaultLanguage))},
        {KEY_RWL_MATCHING_TYPE, "4"},
        {KEY_RWL_MONITOR_PROFILE, ""},
        {KEY_PS_MATCHING_TYPE, "2"},
        {KEY_PS_MONITOR_PROFILE, ""},
        {KEY_PSE_MATCHING_TYPE, "2"},
        {KEY_PSE_MONITOR_PROFILE, ""},
        {KEY_PSLR_MATCHING_TYPE, "2"},
        {KEY_PSLR_MONITOR_PROFILE, ""},
        {KEY_MQT_MATCHING_TYPE, "2"},
        {KEY_MQT_MONITOR_PROFILE, ""},
        {KEY_USE_ONLY_APPLY_PREVIEW, "true"},
        {KEY_USE_PRIVACY_POLICY, "true"},
        {KEY_LAST_ACCESS_DATE, ""},
        {KEY_DISABLE_USAGE_SURVEY, "false"},
        {KEY_PRIVACY_POLICY_MENU_VISIBLE, "true"},
        {KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, "true"},
        {KEY_SHOW_CONFIRM_PRINTING_WINDOW, "true"},
        {KEY_SHOW_CONFIRM_IMPORTING_FROM_RWL_WINDOW, "true"},
        {KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_WINDOW, "true"},
        {KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_GW_WINDOW, "true"},
        {KEY_SHOW_CONFIRM_NOT_CHECK_PRINT_IMAGE_WINDOW, "true"},
        {KEY_PRIVACY_POLICY_CONFIRMED_VERSION, "Initial"},
        {KEY_SHOW_CONFIRM_REGISTERED_LAYOUT_APPLY, "true"},
        {KEY_SLOT_SIZE_SETTING_USE_LAST_SLOT_SIZE, "false"},
        {KEY_SLOT_SIZE_SETTING_TYPE, "1"},
        {KEY_SLOT_SIZE_SETTING_INSCRIBE, "true"},
        {KEY_SLOT_SIZE_SETTING_PAPER_SIZE_ID, ""},
        {KEY_SLOT_SIZE_SETTING_PAPER_NAME, ""},
        {KEY_SLOT_SIZE_SETTING_IS_CUSTOM, "false"},
        {KEY_SLOT_SIZE_SETTING_PAPER_WIDTH, "0"},
        {KEY_SLOT_SIZE_SETTING_PAPER_HEIGHT, "0"},
        {KEY_SLOT_SIZE_SETTING_USE_LAUNCH_APP, "false"},
        {KEY_SLOT_ARRANGEMENT_MARGIN, "1270"},
        {KEY_PATTERN_PRINT_CORRECTION_TYPE, "0"},
        {KEY_PATTERN_PRINT_COLOR_BALANCE_TYPE, "1"},
        {KEY_PATTERN_PRINT_PATTERN_SIZE, "0"},
        {KEY_PATTERN_PRINT_PARAMETER_SIZE, "1"},
        {KEY_PATTERN_PRINT_PAPER_SIZE_ID, ""},
        {KEY_REGISTERED_LAYOUT_APPLY_ALL_PAGES, "true"},
        {KEY_REGISTERED_LAYOUT_ADD_NEW_PAGES, "false"},
    };
}

// The standard store, null before it has been registered.
Preferences* standardStore() {
    // Asked first because the registry needs its folder and name from setUp before it has any
    // store to give.
    if (!Preferences::isInitialized()) {
        return nullptr;
    }
    // An initialized registry can still lack the standard store, between initialize and the
    // registration in setUp. The lookup then throws out_of_range, which becomes null here so that
    // callers have one case to test.
    try {
        return Preferences::getStandard();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

// Runs once per process; a second call throws while the standard store is registered. The order
// matters: bridges, registry, store with defaults, version rule, first boot flag.
void PreferencesSetup::setUp(LanguageType defaultLanguage) {
    // Checked before anything is touched, so that a second call changes
    // neither the bridges nor the store's folder.
    if (standardStore() != nullptr) {
        throw std::invalid_argument("Duplicated name.");
    }
    // The bridges are in place before the store exists. A call through them in between finds no
    // store and returns without effect.
    PreferencesEntry::initialize(&PreferencesSetup::resolvePreferencesFrom,
                                 &PreferencesSetup::applyPreferencesTo);
    // Has to come before the registration, which loads the store from this folder under this name.
    Preferences::initialize(UserDataPath::gePreferencesDirPath(),
                            UserDataPath::gePreferencesStandardName());
    Preferences* store = Preferences::registerAndLoadStandard(standardDefaults(defaultLanguage));

    // Read before the version is overwritten further down. The local object keeps the old version,
    // and both the reset and the first boot decision depend on it.
    const std::string storedText = store->getStringValue(KEY_PREFERENCES_VERSION);
    const common::ApplicationVersion stored(storedText);
    // Drops every stored choice if the version text cannot be parsed or the comparison asks for
    // it. In other cases the choices stay, even when the two versions differ.
    if (!stored.isValid() || stored.isNewerVersion(PREFERENCES_VERSION)) {
        store->resetToDefaults();
    }
    // Written after the possible reset, which would otherwise put the default "0.0.0" back and
    // make the next run a first boot again.
    store->setValue(KEY_PREFERENCES_VERSION, PREFERENCES_VERSION);

    // Any stored version other than the program's makes this a first boot, whether or not the
    // values were reset. A fresh store holds "0.0.0" and so ends here. The policy check below
    // could only set the same flag, so it is skipped.
    if (!stored.isCurrentVersion(PREFERENCES_VERSION)) {
        store->setFirstBoot();
        return;
    }
    // With the same version, the run still counts as a first boot until the policy has been
    // confirmed for exactly this version, unless the survey is disabled. For example, "Initial"
    // with the survey flag "false" sets the flag, while "Initial" with "true" does not.
    if (store->getStringValue(KEY_PRIVACY_POLICY_CONFIRMED_VERSION) != PREFERENCES_VERSION &&
        !store->getBoolValue(KEY_DISABLE_USAGE_SURVEY)) {
        store->setFirstBoot();
    }
}

// The model is only read; what changes is the store. Without roll paper the preview type goes back
// to 0, replacing a stored choice; with roll paper the stored choice stays.
void PreferencesSetup::resolvePreferencesFrom(const IPreferencesModel& mainModel) {
    Preferences* store = standardStore();
    const IPrintSettingPreferences* printSetting = mainModel.printSettingPreferences();
    // Either side may be missing, a store not yet set up or a model without print settings, and
    // then there is nothing to adjust.
    if (store == nullptr || printSetting == nullptr) {
        return;
    }
    if (!printSetting->hasRollPaper()) {
        store->setValue(KEY_PREVIEW_TYPE, 0);
    }
}

// Copies the stored print settings into the model once per call; later changes in the store need
// another call. With the defaults the model gets borderless level 4, box number 1 and collating
// on, the other switches off and an empty data name.
void PreferencesSetup::applyPreferencesTo(IPreferencesModel& mainModel) {
    Preferences* store = standardStore();
    IPrintSettingPreferences* printSetting = mainModel.printSettingPreferences();
    if (store == nullptr || printSetting == nullptr) {
        return;
    }
    printSetting->changeMarginBorderlessLevel(store->getIntValue(KEY_MARGIN_BORDERLESS_LEVEL));
    printSetting->changeUseFinestPrintQuality(store->getBoolValue(KEY_PRINT_TOP_QUALITY));
    printSetting->changePrintHeadWay(store->getBoolValue(KEY_PRINT_ONEWAY));
    printSetting->setIsUseEasyPrintSettings(store->getBoolValue(KEY_USE_EASY_PRINT_SETTINGS));
    printSetting->setSaveInJobBox(store->getBoolValue(KEY_SAVE_IN_JOB_BOX));
    printSetting->setBoxNumber(store->getInt32Value(KEY_BOX_NUMBER));
    printSetting->setSavedDataName(store->getStringValue(KEY_SAVED_DATA_NAME));
    printSetting->setPrintAfterCompleteReception(
        store->getBoolValue(KEY_PRINT_AFTER_COMPLETE_RECEPTION));
    printSetting->setPrintAfterCreatingDataByPage(
        store->getBoolValue(KEY_PRINT_AFTER_CREATING_DATA_BY_PAGE));
    printSetting->setCollate(store->getBoolValue(KEY_PRINT_COLLATE));
}

// Answers false at the first flag that is off. Without a store it answers true, which agrees with
// the flags' defaults, all "true".
bool PreferencesSetup::showsAllConfirmDialogs() {
    Preferences* store = standardStore();
    if (store == nullptr) {
        return true;
    }
    for (const char* flag : kConfirmDialogFlags) {
        if (!store->getBoolValue(flag)) {
            return false;
        }
    }
    return true;
}

// Touches only the listed flags and leaves the other preferences as they are. Since each of them
// defaults to "true", showsAllConfirmDialogs answers true afterwards.
void PreferencesSetup::resetAllShowConfirmDialogFlags() {
    Preferences* store = standardStore();
    if (store == nullptr) {
        return;
    }
    for (const char* flag : kConfirmDialogFlags) {
        store->resetToDefault(flag);
    }
}

} // namespace qmk::model

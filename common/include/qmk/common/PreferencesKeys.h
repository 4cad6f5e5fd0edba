// The keys of the application's standard preference store, shared by every
// reader and writer of a key.
#pragma once

namespace qmk::common::preferences_keys {

// Gives the entries of the standard preference store compile-time names, so a misspelt constant
// fails to compile where a misspelt literal would find nothing. The strings serve as the key
// argument of the Preferences getters and setValue, and name the elements of the store's XML file.
// A constant has no effect until its string is among the defaults given to
// Preferences::registerAndLoadStandard; before that, reads give an empty text, 0 or false.
// Changing a string cuts the link to values already saved, while renaming a constant touches
// source code alone.
inline constexpr const char* KEY_PREFERENCES_VERSION = "PreferencesVersion";
inline constexpr const char* KEY_MAIN_WINDOW_FRAME = "MainWindowFrame";
inline constexpr const char* KEY_MAIN_WINDOW_LAYOUT = "MainWindowLayout";
inline constexpr const char* KEY_MAIN_WINDOW_RIGHT_AREA_WIDTH = "MainWindowRightAreaWidth";
inline constexpr const char* KEY_IS_THUMBNAIL_AREA_EXPANDED = "IsThumbnailAreaExpanded";
inline constexpr const char* KEY_IS_SETTINGS_AREA_EXPANDED = "IsSettingsAreaExpanded";
inline constexpr const char* KEY_IS_FAVORITE_AREA_EXPANDED = "IsFavoriteAreaExpanded";
inline constexpr const char* KEY_IS_COLOR_SETTINGS_AREA_EXPANDED = "IsColorSettingsAreaExpanded";
inline constexpr const char* KEY_IS_PRINT_SETTINGS_AREA_EXPANDED = "IsPrintSettingsAreaExpanded";
inline constexpr const char* KEY_IS_LAYOUT_SETTINGS_AREA_EXPANDED = "IsLayoutSettingsAreaExpanded";
// A separate entry from IsColorSettingsAreaExpanded; keys are matched as whole strings, so the
// shared beginning does not connect them.
inline constexpr const char* KEY_IS_COLOR_MANAGEMENT_SETTINGS_AREA_EXPANDED =
    "IsColorManagementSettingsAreaExpanded";
inline constexpr const char* KEY_IS_TEXT_SETTINGS_AREA_EXPANDED = "IsTextSettingsAreaExpanded";
inline constexpr const char* KEY_IS_GW_FRAME_SETTINGS_AREA_EXPANDED =
    "IsGWFrameSettingsAreaExpanded";
inline constexpr const char* KEY_PREVIEW_TYPE = "PreviewType";
inline constexpr const char* KEY_TRIM_SETTING_WINDOW_FRAME = "TrimSettingWindowFrame";
inline constexpr const char* KEY_GW_IMAGE_EDIT_WINDOW_FRAME = "GWImageEditWindowFrame";
inline constexpr const char* KEY_PRINT_AFTER_CREATING_DATA_BY_PAGE = "PrintAfterCreatingDataByPage";
inline constexpr const char* KEY_PRINT_COLLATE = "PrintCollate";
inline constexpr const char* KEY_MARGIN_BORDERLESS_LEVEL = "MarginBorderlessLevel";
inline constexpr const char* KEY_PRINT_TOP_QUALITY = "PrintTopQuality";
// The text cannot be derived from the constant's name: ONEWAY stands for "OneWay" here, while
// FIRSTSTEP further down stands for "Firststep". Keys are compared case-sensitively, so
// "PrintOneway" would be an unregistered key.
inline constexpr const char* KEY_PRINT_ONEWAY = "PrintOneWay";
inline constexpr const char* KEY_USE_EASY_PRINT_SETTINGS = "UseEasyPrintSettings";
inline constexpr const char* KEY_UNIT_TYPE = "UnitType";
inline constexpr const char* KEY_SAVE_IN_JOB_BOX = "SaveInJobBox";
// The numeric getters do not clamp: a stored 300 read through getUint8Value gives 0, not 255, so
// the getter's type has to cover the whole range written.
inline constexpr const char* KEY_BOX_NUMBER = "BoxNumber";
inline constexpr const char* KEY_SAVED_DATA_NAME = "SavedDataName";
inline constexpr const char* KEY_PRINT_AFTER_COMPLETE_RECEPTION = "PrintAfterCompleteReception";
inline constexpr const char* KEY_SHOW_PRINTABLE_AREA = "ShowPrintableArea";
// HIGHT is spelled the same way in the constant and in the text; the text identifies the saved
// value, so it has to stay as it is.
inline constexpr const char* KEY_SHOW_USING_HIGHT_DEFINITION = "ShowUsingHightDefinition";
inline constexpr const char* KEY_REFLECT_COLOR_ADJUST_IN_PREVIEW = "ReflectColorAdjustInPreview";
inline constexpr const char* KEY_TARGET_OF_CURRENT_IMAGE = "TargetOfCurrentImage";
inline constexpr const char* KEY_LANGUAGE = "Language";
inline constexpr const char* KEY_RWL_MATCHING_TYPE = "RWLMatchingType";
inline constexpr const char* KEY_RWL_MONITOR_PROFILE = "RWLMonitorProfile";
inline constexpr const char* KEY_PS_MATCHING_TYPE = "PSMatchingType";
inline constexpr const char* KEY_PS_MONITOR_PROFILE = "PSMonitorProfile";
inline constexpr const char* KEY_PSE_MATCHING_TYPE = "PSEMatchingType";
inline constexpr const char* KEY_PSE_MONITOR_PROFILE = "PSEMonitorProfile";
inline constexpr const char* KEY_PSLR_MATCHING_TYPE = "PSLRMatchingType";
inline constexpr const char* KEY_PSLR_MONITOR_PROFILE = "PSLRMonitorProfile";
inline constexpr const char* KEY_MQT_MATCHING_TYPE = "MQTMatchingType";
inline constexpr const char* KEY_MQT_MONITOR_PROFILE = "MQTMonitorProfile";
inline constexpr const char* KEY_USE_ONLY_APPLY_PREVIEW = "UseOnlyApplyPreview";
inline constexpr const char* KEY_USE_PRIVACY_POLICY = "UsePrivacyPolicy";
// The store has no date accessor, so reader and writer must agree on one text or number form.
inline constexpr const char* KEY_LAST_ACCESS_DATE = "LastAccessDate";
inline constexpr const char* KEY_DISABLE_USAGE_SURVEY = "DisableUsageSurvey";
inline constexpr const char* KEY_PRIVACY_POLICY_MENU_VISIBLE = "PrivacyPolicyMenuVisible";
// getBoolValue looks for a leading t or T. A registered default of "true" therefore reads as true,
// but "1" reads as false.
inline constexpr const char* KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW = "ShowConfirmFirststepWindow";
inline constexpr const char* KEY_SHOW_CONFIRM_PRINTING_WINDOW = "ShowConfirmPrintingWindow";
inline constexpr const char* KEY_SHOW_CONFIRM_IMPORTING_FROM_RWL_WINDOW =
    "ShowConfirmImportingFromRWLWindow";
inline constexpr const char* KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_WINDOW =
    "ShowConfirmLayoutModeChangeWindow";
inline constexpr const char* KEY_SHOW_CONFIRM_LAYOUT_MODE_CHANGE_GW_WINDOW =
    "ShowConfirmLayoutModeChangeGWWindow";
inline constexpr const char* KEY_SHOW_CONFIRM_NOT_CHECK_PRINT_IMAGE_WINDOW =
    "ShowConfirmNotCheckPrintImageWindow";
inline constexpr const char* KEY_PRIVACY_POLICY_CONFIRMED_VERSION = "PrivacyPolicyConfirmedVersion";
inline constexpr const char* KEY_SHOW_CONFIRM_REGISTERED_LAYOUT_APPLY =
    "ShowConfirmRegisteredLayoutApply";
// The store knows nothing of groups: setting one SlotSizeSetting key leaves the others at their
// old values, so code that switches to another size has to write each one that differs.
inline constexpr const char* KEY_SLOT_SIZE_SETTING_USE_LAST_SLOT_SIZE =
    "SlotSizeSettingUseLastSlotSize";
inline constexpr const char* KEY_SLOT_SIZE_SETTING_TYPE = "SlotSizeSettingType";
inline constexpr const char* KEY_SLOT_SIZE_SETTING_INSCRIBE = "SlotSizeSettingInscribe";
inline constexpr const char* KEY_SLOT_SIZE_SETTING_PAPER_SIZE_ID = "SlotSizeSettingPaperSizeID";
inline constexpr const char* KEY_SLOT_SIZE_SETTING_PAPER_NAME = "SlotSizeSettingPaperName";
inline constexpr const char* KEY_SLOT_SIZE_SETTING_IS_CUSTOM = "SlotSizeSettingIsCustom";
// A width passed to setValue as a double is kept with six decimals: 210.5 becomes 210.500000,
// which getDoubleValue reads back as 210.5 but getIntValue as 210.
inline constexpr const char* KEY_SLOT_SIZE_SETTING_PAPER_WIDTH = "SlotSizeSettingPaperWidth";
inline constexpr const char* KEY_SLOT_SIZE_SETTING_PAPER_HEIGHT = "SlotSizeSettingPaperHeight";
inline constexpr const char* KEY_SLOT_SIZE_SETTING_USE_LAUNCH_APP = "SlotSizeSettingUseLaunchApp";
inline constexpr const char* KEY_SLOT_ARRANGEMENT_MARGIN = "SlotArrangementMargin";
inline constexpr const char* KEY_PATTERN_PRINT_CORRECTION_TYPE = "PatternPrintCorrectionType";
inline constexpr const char* KEY_PATTERN_PRINT_COLOR_BALANCE_TYPE = "PatternPrintColorBalanceType";
inline constexpr const char* KEY_PATTERN_PRINT_PATTERN_SIZE = "PatternPrintPatternSize";
inline constexpr const char* KEY_PATTERN_PRINT_PARAMETER_SIZE = "PatternPrintParameterSize";
inline constexpr const char* KEY_PATTERN_PRINT_PAPER_SIZE_ID = "PatternPrintPaperSizeID";
// Stored separately from RegisteredLayoutAddNewPages; the store itself does not stop both from
// being on.
inline constexpr const char* KEY_REGISTERED_LAYOUT_APPLY_ALL_PAGES =
    "RegisteredLayoutApplyAllPages";
inline constexpr const char* KEY_REGISTERED_LAYOUT_ADD_NEW_PAGES = "RegisteredLayoutAddNewPages";

} // namespace qmk::common::preferences_keys

// The words of usage reports: screen names, event categories, actions,
// labels and values, timing categories, names and labels, parameter-report
// names and keys. Callers use these instead of literal words. The texts are
// sent as they stand, misspellings included: the collector and the maker's
// configuration file are keyed on them.
#pragma once

#include <array>
#include <cstdint>

namespace qmk::common {

// ---- screen views ----
inline constexpr char SCREEN_NAME_SPLASH[] = "Splash";
// The only screen name with a space; the others join their words directly or with an underscore or
// hyphen.
inline constexpr char SCREEN_NAME_LICENSE_AGREEMENT[] = "License Agreement";
inline constexpr char SCREEN_NAME_MAIN[] = "Main";
inline constexpr char SCREEN_NAME_SELECTIMAGE[] = "SelectImage";
inline constexpr char SCREEN_NAME_SELECTIMAGE_BACK[] = "SelectImage_Back";
inline constexpr char SCREEN_NAME_OTHERSETTING[] = "OtherSetting";
inline constexpr char SCREEN_NAME_LRP_COMPARE[] = "LRP_Compare";
inline constexpr char SCREEN_NAME_CRP_SETTING[] = "CRP_Setting";
inline constexpr char SCREEN_NAME_HRP_SETTING[] = "HRP_Setting";
inline constexpr char SCREEN_NAME_FROMPRINTHISTORY[] = "FromPrintHistory";
inline constexpr char SCREEN_NAME_PRINTERADD[] = "PrinterAdd";
inline constexpr char SCREEN_NAME_PRINTING[] = "Printing";
inline constexpr char SCREEN_NAME_MAIN_AFTERPRINT[] = "Main_afterPrint";
inline constexpr char SCREEN_NAME_PATTERN_PRINT[] = "Pattern-Print";

// ---- events ----
inline constexpr char EVENT_CATEROGY_OS[] = "OS";
// The event tables put "Parent", "StandAlone" and "EasySetting" in this category, while
// "GalleryWrap" and "Collab" go to "AppStartOther".
inline constexpr char EVENT_CATEROGY_APPSTART[] = "AppStart";
inline constexpr char EVENT_CATEROGY_APPSTARTOTHER[] = "AppStartOther";
inline constexpr char EVENT_CATEROGY_ERROR[] = "Error";
// Reached through the "Undo" action.
inline constexpr char EVENT_CATEROGY_USER_EXPERIENCE[] = "User_Experience";

// "Win" and "Mac" share the category "OS" and a fixed value of 1, so the action alone tells the
// systems apart.
inline constexpr char EVENT_ACTION_WIN[] = "Win";
inline constexpr char EVENT_ACTION_MAC[] = "Mac";
// Has a fixed category and value but no fixed label, so the caller's label is reported.
inline constexpr char EVENT_ACTION_PARENT[] = "Parent";
// Actions are looked up by exact text, case included: "Standalone" would find no category and keep
// the caller's label and value.
inline constexpr char EVENT_ACTION_STANDALONE[] = "StandAlone";
inline constexpr char EVENT_ACTION_GALLERYWRAP[] = "GalleryWrap";
// The label stays the caller's, which lets it carry the other application's name and version, as
// in "Photoshop CC 5.2".
inline constexpr char EVENT_ACTION_Collab[] = "Collab";
// The event of a launch after a run that did not end normally.
inline constexpr char EVENT_ACTION_FATAL[] = "Fatal";
inline constexpr char EVENT_ACTION_NESTING[] = "Nesting";
// Only the category is fixed for this action; the caller's label and value are both sent on.
inline constexpr char EVENT_ACTION_UNDO[] = "Undo";
inline constexpr char EVENT_ACTION_EASYSETTING[] = "EasySetting";

// Replaces whatever label the caller gives with the "StandAlone" action, so both fields then hold
// the same word.
inline constexpr char EVENT_LABEL_STANDALONE[] = "StandAlone";
// The fixed label of the "Fatal" action; a label passed with that action is lost.
inline constexpr char EVENT_LABEL_CRUSH[] = "Crush";
inline constexpr char EVENT_LABEL_INUSE[] = "InUse";
inline constexpr char EVENT_LABEL_CONSUMED[] = "Consumed";
inline constexpr char EVENT_LABEL_CLEARED[] = "Cleared";
inline constexpr char EVENT_LABEL_EASYSETTING[] = "EasySetting";

// The event tables put this in place of the caller's value, even of EVENT_VALUE_NODATA: "Mac"
// recorded with -1 is reported with 1. A table value of 0 is skipped, so setting this to 0 would
// let the callers' values through.
inline constexpr std::int64_t EVENT_VALUE_DEFAULT = 1;
// An event without a value.
inline constexpr std::int64_t EVENT_VALUE_NODATA = -1;

// ---- timings ----
inline constexpr char TIMING_CATEROGY_FILELOAD[] = "FileLoad";
inline constexpr char TIMING_CATEROGY_IMAGEPROCTIME[] = "ImageProcTime";
inline constexpr char TIMING_CATEROGY_DPL[] = "DPL";
inline constexpr char TIMING_CATEROGY_PRINTINGTIME[] = "PrintingTime";

// "FileLoad" is also a timing category, a timing label and a parameter report. Each has its own
// constant because each fills a different field, so changing one leaves the others as they are.
inline constexpr char TIMING_NAME_FILELOAD[] = "FileLoad";
inline constexpr char TIMING_NAME_FINDPRINTER[] = "FindPrinter";
inline constexpr char TIMING_NAME_CHANGEPRINTER[] = "ChangePrinter";
inline constexpr char TIMING_NAME_CREATEJOB[] = "CreateJob";
inline constexpr char TIMING_NAME_CRP[] = "CRP";
inline constexpr char TIMING_NAME_DRP[] = "DRP";
// The one name whose label depends on the timing category; for the others the name alone decides,
// so a new category for "HRP" needs a label of its own.
inline constexpr char TIMING_NAME_HRP[] = "HRP";
inline constexpr char TIMING_NAME_LRP[] = "LRP";

// From here on these are the labels of timings. They are derived from the name and category, so
// callers of recordTimingInfo() do not pass them.
inline constexpr char TIMING_OPTION_FILELOAD[] = "FileLoad";
inline constexpr char TIMING_OPTION_PREVIEW[] = "Preview";
inline constexpr char TIMING_OPTION_NORMAL[] = "Normal";
inline constexpr char TIMING_OPTION_CRP[] = "CRP";
inline constexpr char TIMING_OPTION_DRP[] = "DRP";
inline constexpr char TIMING_OPTION_HRP[] = "HRP";
inline constexpr char TIMING_OPTION_LRP[] = "LRP";

// ---- parameter reports ----
// The key under which a parameter report carries its own name.
inline constexpr char PARAMETER_EVENT_NAME_NAME[] = "name";
// The manager collects only under this name and the two below it and ignores others, so a further
// report needs more than a new constant here.
inline constexpr char PARAMETER_EVENT_NAME_PRINTSETTING[] = "PrintSetting";
inline constexpr char PARAMETER_EVENT_NAME_FILELOAD[] = "FileLoad";
inline constexpr char PARAMETER_EVENT_NAME_DPL[] = "DPL";

// "FileLoad": set while an image file is loaded and its Exif data read.
inline constexpr char PARAMETER_KEY_FORMAT[] = "Format";
inline constexpr char PARAMETER_KEY_PIXSIZE[] = "PixSize";
// All in lower case, unlike the other keys of this report.
inline constexpr char PARAMETER_KEY_DPI[] = "dpi";
inline constexpr char PARAMETER_KEY_COLORSPACE[] = "ColorSpace";
inline constexpr char PARAMETER_KEY_CAMERANAME[] = "CameraName";

// "DPL": set when printer information is read.
inline constexpr char PARAMETER_KEY_DPL_PRINTER[] = "DPL_Printer";
// Belongs to the "DPL" report; set under another report name, it would be sent with that report
// instead.
inline constexpr char PARAMETER_KEY_CONNECTION[] = "Connection";

// "PrintSetting": set while a print is recorded.
inline constexpr char PARAMETER_KEY_PRINTCOUNT[] = "PrintCount";
inline constexpr char PARAMETER_KEY_IMAGEPROCCESING[] = "ImageProccesing";
inline constexpr char PARAMETER_KEY_ROLLWIDTH[] = "RollWidth";
inline constexpr char PARAMETER_KEY_ROLLFIT[] = "RollFit";
inline constexpr char PARAMETER_KEY_LAYOUTTYPE[] = "LayoutType";
inline constexpr char PARAMETER_KEY_PAPERSOURSE[] = "PaperSourse";
inline constexpr char PARAMETER_KEY_COLORMODE[] = "ColorMode";
inline constexpr char PARAMETER_KEY_ETOE[] = "EtoE";
inline constexpr char PARAMETER_KEY_TEXTPRINT_PHOTOINFO[] = "TextPrint_PhotoInfo";
inline constexpr char PARAMETER_KEY_TEXTPRINT_PRINTSETTINGSINFO[] = "TextPrint_PrintSettingsInfo";
inline constexpr char PARAMETER_KEY_TEXTPOSITION[] = "TextPosition";
inline constexpr char PARAMETER_KEY_PATTERNPRINT_COLOR[] = "PatternPrint_Color";
inline constexpr char PARAMETER_KEY_PATTERNPRINT_MEDIASIZE[] = "PatternPrint_MediaSize";
// The two fit counts have separate keys, so one report can hold both.
inline constexpr char PARAMETER_KEY_FIT_INSCRIBEDCOUNT[] = "Fit_InscribedCount";
inline constexpr char PARAMETER_KEY_FIT_CIRCUMSCRIBEDCOUNT[] = "Fit_CircumscribedCount";
inline constexpr char PARAMETER_KEY_CROPMARK_CENTERCROP[] = "CropMark_CenterCrop";
inline constexpr char PARAMETER_KEY_CROPMARK_CORNERCROP[] = "CropMark_CornerCrop";
inline constexpr char PARAMETER_KEY_CROPMARK_INSIDECORNERCROP[] = "CropMark_InsideCornerCrop";
inline constexpr char PARAMETER_KEY_CROPMARK_OFFSET[] = "CropMark_OffSet";
// The same text as the "Nesting" action, but here it is a key inside a report, not an event.
inline constexpr char PARAMETER_KEY_NESTING[] = "Nesting";
inline constexpr char PARAMETER_KEY_LAST_PREVIEW_MODE[] = "LastPreviewMode";
inline constexpr char PARAMETER_KEY_PRINTER_MODE[] = "Printer_Mode";
inline constexpr char PARAMETER_KEY_GW_GALLERYWRAP_BLOCK_NUM[] = "GW_GalleryWrapBlockNum";
inline constexpr char PARAMETER_KEY_GW_FRAME_SIZE[] = "GW_FrameSize";
inline constexpr char PARAMETER_KEY_GW_FRAME_THICKNESS[] = "GW_FrameThickness";
inline constexpr char PARAMETER_KEY_GW_AMOUNT_OF_FOLDING[] = "GW_AmountOfFolding";
inline constexpr char PARAMETER_KEY_GW_SIDE_EFFECT[] = "GW_SideEffect";
inline constexpr char PARAMETER_KEY_GW_ADD_LINE[] = "GW_AddLine";
// The lower-case "c" sets this apart from the other "GW_" keys, so do not derive its text from
// their pattern.
inline constexpr char PARAMETER_KEY_GW_COMBINATION[] = "GW_combination";
inline constexpr char PARAMETER_KEY_GW_ALIGNMENT[] = "GW_Alignment";
// Distinct from "Rotate90" below. With one shared key the later setting would overwrite the
// earlier, since a report keeps only the last value of a key.
inline constexpr char PARAMETER_KEY_GW_ROTATE_IMAGE_90[] = "GW_RotateImage90";
// The printer in the "PrintSetting" report; the "DPL" report uses "DPL_Printer".
inline constexpr char PARAMETER_KEY_PRINTER[] = "Printer";
inline constexpr char PARAMETER_KEY_MEDIA[] = "Media";
inline constexpr char PARAMETER_KEY_MEDIASIZE[] = "MediaSize";
// Each grade is a key of its own, so setting one leaves the other two in the report.
inline constexpr char PARAMETER_KEY_PRINTGRADE_3[] = "PrintGrade_3";
inline constexpr char PARAMETER_KEY_PRINTGRADE_5[] = "PrintGrade_5";
inline constexpr char PARAMETER_KEY_PRINTGRADE_TOP[] = "PrintGrade_Top";
inline constexpr char PARAMETER_KEY_CLEARCOAT[] = "ClearCoat";
inline constexpr char PARAMETER_KEY_CUSTOMMEDIASIZE[] = "CustomMediaSize";
inline constexpr char PARAMETER_KEY_REGISTEREDLAYOUTS[] = "RegisteredLayouts";
inline constexpr char PARAMETER_KEY_ONEWAY[] = "One_way";
inline constexpr char PARAMETER_KEY_PRINTPRIORITY[] = "PrintPriority";
inline constexpr char PARAMETER_KEY_ROTATE90[] = "Rotate90";

// ---- the manager's own ----
// The installer identifier handed to the analytics client with the
// application information.
inline constexpr char APP_INSTALLER_ID[] = "4.5.2";
// Regions (country codes of the user's locale) in which usage reporting is
// always off.
inline constexpr std::array<const char*, 4> GA_STOP_COUNTRIES = {"CN", "IR", "SY", "KP"};

} // namespace qmk::common

// The enumerated values of the RAVO command documents and their keyword
// strings. Each converter maps one value to the constant keyword the printer
// expects; the tables never change, so any thread may call them.
#pragma once

#include <cstdint>

// Being unscoped, these enumerators live in the global namespace, where the long prefixes keep the
// many AUTO, NONE and OFF values apart. They convert to std::uint32_t without a cast, and the
// converters below take that plain integer, so the compiler does not notice a value of one enum
// handed to the converter of another.
enum tagRavoJobExecutionMode : std::uint32_t {
    RAVO_JOB_EXECUTION_MODE_NOT_STORE = 0,
    RAVO_JOB_EXECUTION_MODE_WITH_STORE = 1,
    RAVO_JOB_EXECUTION_MODE_STORE = 2,
};

// Pairs with RAVOParamToRAVOStr_JobExecutionTiming; the enum and converter names differ in several
// places, so match them with care.
enum tagRavoJobTiming : std::uint32_t {
    RAVO_JOB_TIMING_IMMEDIATE = 0,
    RAVO_JOB_TIMING_WAIT_SCRIPT_END = 1,
};

// Zero is Windows, not "unknown": a zero-filled field names Windows, and a host outside the list
// needs OTHER, which is 6.
enum tagRavoHostEnvironment : std::uint32_t {
    RAVO_HOST_ENVIRONMENT_WINDOWS = 0,
    RAVO_HOST_ENVIRONMENT_MAC = 1,
    RAVO_HOST_ENVIRONMENT_LINUX = 2,
    RAVO_HOST_ENVIRONMENT_WINDOWS_MOBILE = 3,
    RAVO_HOST_ENVIRONMENT_IOS = 4,
    RAVO_HOST_ENVIRONMENT_ANDROID = 5,
    RAVO_HOST_ENVIRONMENT_OTHER = 6,
};

// Not a flag: 1 means OFF and 0 means AUTO, so a bool stored here would read the wrong way round.
enum tagRavoPaperSizeDetection : std::uint32_t {
    RAVO_PAPER_SIZE_DETECTION_AUTO = 0,
    RAVO_PAPER_SIZE_DETECTION_OFF = 1,
};

enum tagRavoMismatch : std::uint32_t {
    RAVO_MISMATCH_NONE = 0,
    RAVO_MISMATCH_PAUSE = 1,
    RAVO_MISMATCH_WARNING = 2,
    RAVO_MISMATCH_HOLD = 3,
};

// Only value 0 counts as colour when the configuration writes its colour adjustment block; 1, 2
// and 3 are all treated as monochrome. Moving COLOR away from 0 would swap which adjustments are
// sent as zero.
enum tagRavoPrintcolor : std::uint32_t {
    RAVO_PRINTCOLOR_COLOR = 0,
    RAVO_PRINTCOLOR_MONOCHROME = 1,
    RAVO_PRINTCOLOR_WARMBLACK = 2,
    RAVO_PRINTCOLOR_COLDBLACK = 3,
};

// The numbers run from 0 to 88 without a gap and follow neither size nor family, so nothing can be
// concluded from comparing two of them. The names end in width by height with the unit, and an
// underscore between digits can stand for a decimal point: NA_LETTER_8_5X11IN is 8.5 by 11 inches.
// Callers hold these numbers as plain integers, so renumbering an entry changes the paper they ask
// for.
enum tagRavoPapersize : std::uint32_t {
    RAVO_PAPERSIZE_ISO_A0_841X1189MM = 0,
    RAVO_PAPERSIZE_ISO_A1_594X841MM = 1,
    RAVO_PAPERSIZE_ISO_A2_420X594MM = 2,
    RAVO_PAPERSIZE_CUSTOM_TENZO_17X24IN = 3,
    RAVO_PAPERSIZE_ISO_A3_297X420MM = 4,
    RAVO_PAPERSIZE_CUSTOM_TENZO_329X483MM = 5,
    RAVO_PAPERSIZE_ISO_A4_210X297MM = 6,
    RAVO_PAPERSIZE_ISO_A5_148X210MM = 7,
    RAVO_PAPERSIZE_ISO_B0_1000X1414MM = 8,
    RAVO_PAPERSIZE_ISO_B1_707X1000MM = 9,
    RAVO_PAPERSIZE_ISO_B2_500X707MM = 10,
    RAVO_PAPERSIZE_ISO_B3_353X500MM = 11,
    RAVO_PAPERSIZE_ISO_B4_250X353MM = 12,
    // The JIS B sheets are larger than the ISO B sheets of the same number: B4 is 257 by 364 mm
    // here but 250 by 353 mm as ISO_B4, value 12. The two series must not stand in for each other.
    RAVO_PAPERSIZE_JIS_B0_1030X1456MM = 13,
    RAVO_PAPERSIZE_JIS_B1_728X1030MM = 14,
    RAVO_PAPERSIZE_JIS_B2_515X728MM = 15,
    RAVO_PAPERSIZE_JIS_B3_364X515MM = 16,
    RAVO_PAPERSIZE_JIS_B4_257X364MM = 17,
    RAVO_PAPERSIZE_JIS_B5_182X257MM = 18,
    RAVO_PAPERSIZE_NA_E_34X44IN = 19,
    RAVO_PAPERSIZE_ASME_F_28X40IN = 20,
    RAVO_PAPERSIZE_NA_D_22X34IN = 21,
    RAVO_PAPERSIZE_NA_C_17X22IN = 22,
    RAVO_PAPERSIZE_NA_LETTER_8_5X11IN = 23,
    RAVO_PAPERSIZE_NA_LEGAL_8_5X14IN = 24,
    RAVO_PAPERSIZE_NA_LEDGER_11X17IN = 25,
    RAVO_PAPERSIZE_NA_SUPER_B_13X19IN = 26,
    RAVO_PAPERSIZE_NA_ARCH_E_36X48IN = 27,
    RAVO_PAPERSIZE_NA_WIDE_FORMAT_30X42IN = 28,
    RAVO_PAPERSIZE_CUSTOM_TENZO_26X38IN = 29,
    RAVO_PAPERSIZE_CUSTOM_TENZO_27X39IN = 30,
    RAVO_PAPERSIZE_NA_ARCH_D_24X36IN = 31,
    RAVO_PAPERSIZE_NA_ARCH_C_18X24IN = 32,
    RAVO_PAPERSIZE_NA_ARCH_B_12X18IN = 33,
    RAVO_PAPERSIZE_NA_ARCH_A_9X12IN = 34,
    RAVO_PAPERSIZE_ISO_C0_917X1297MM = 35,
    RAVO_PAPERSIZE_ISO_C1_648X917MM = 36,
    RAVO_PAPERSIZE_ISO_C2_458X648MM = 37,
    RAVO_PAPERSIZE_ISO_C3_324X458MM = 38,
    RAVO_PAPERSIZE_ISO_C4_229X324MM = 39,
    RAVO_PAPERSIZE_CUSTOM_TENZO_20X24IN = 40,
    RAVO_PAPERSIZE_CUSTOM_TENZO_18X22IN = 41,
    RAVO_PAPERSIZE_CUSTOM_TENZO_355X431MM = 42,
    RAVO_PAPERSIZE_CUSTOM_TENZO_12X16IN = 43,
    RAVO_PAPERSIZE_CUSTOM_TENZO_254X304MM = 44,
    // The first 10X15 is the name of the size and the second its dimensions. The same pattern
    // gives NA_INDEX_4X6_4X6IN and NA_5X7_5X7IN, where the middle underscore is a separator and
    // not a decimal point.
    RAVO_PAPERSIZE_NA_10X15_10X15IN = 45,
    RAVO_PAPERSIZE_CUSTOM_TENZO_203X254MM = 46,
    RAVO_PAPERSIZE_CUSTOM_TENZO_101X180MM = 47,
    RAVO_PAPERSIZE_JPN_HAGAKI_100X148MM = 48,
    // Here the first dimension is the larger one, 200 by 148 mm, so code must not assume that the
    // width is the short edge.
    RAVO_PAPERSIZE_CUSTOM_TENZO_200X148MM = 49,
    RAVO_PAPERSIZE_CUSTOM_TENZO_89X127MM = 50,
    RAVO_PAPERSIZE_CUSTOM_TENZO_127X178MM = 51,
    RAVO_PAPERSIZE_CUSTOM_TENZO_16X20IN = 52,
    RAVO_PAPERSIZE_NA_INDEX_4X6_4X6IN = 53,
    RAVO_PAPERSIZE_CUSTOM_TENZO_4X8IN = 54,
    RAVO_PAPERSIZE_NA_5X7_5X7IN = 55,
    RAVO_PAPERSIZE_CUSTOM_TENZO_13X22IN = 56,
    RAVO_PAPERSIZE_CUSTOM_TENZO_20X30IN = 57,
    RAVO_PAPERSIZE_CUSTOM_TENZO_30X40IN = 58,
    RAVO_PAPERSIZE_CUSTOM_TENZO_42X60IN = 59,
    RAVO_PAPERSIZE_CUSTOM_TENZO_44X62IN = 60,
    RAVO_PAPERSIZE_CUSTOM_TENZO_50X70IN = 61,
    RAVO_PAPERSIZE_CUSTOM_TENZO_54X76IN = 62,
    RAVO_PAPERSIZE_CUSTOM_TENZO_60X84IN = 63,
    RAVO_PAPERSIZE_CUSTOM_TENZO_300X900MM = 64,
    RAVO_PAPERSIZE_NA_NUMBER_10_4_125X9_5IN = 65,
    RAVO_PAPERSIZE_ISO_DL_110X220MM = 66,
    // The BLANK entries repeat the dimensions of other entries but are values of their own. For
    // 210 by 297 mm there are three: 6 is plain A4, 70 has the 25 mm suffix and 76 the 30 mm
    // suffix. Dimensions alone therefore do not identify a value.
    RAVO_PAPERSIZE_CUSTOM_TENZO_420X594MM_BLANK25MM = 67,
    RAVO_PAPERSIZE_CUSTOM_TENZO_297X420MM_BLANK25MM = 68,
    RAVO_PAPERSIZE_CUSTOM_TENZO_329X483MM_BLANK25MM = 69,
    RAVO_PAPERSIZE_CUSTOM_TENZO_210X297MM_BLANK25MM = 70,
    RAVO_PAPERSIZE_CUSTOM_TENZO_17X22IN_BLANK25MM = 71,
    RAVO_PAPERSIZE_CUSTOM_TENZO_8_5X11IN_BLANK25MM = 72,
    RAVO_PAPERSIZE_CUSTOM_TENZO_11X17IN_BLANK25MM = 73,
    RAVO_PAPERSIZE_CUSTOM_TENZO_55X91MM = 74,
    RAVO_PAPERSIZE_CUSTOM_TENZO_54X86MM = 75,
    RAVO_PAPERSIZE_CUSTOM_TENZO_210X297MM_BLANK30MM = 76,
    RAVO_PAPERSIZE_CUSTOM_TENZO_297X420MM_BLANK30MM = 77,
    RAVO_PAPERSIZE_CUSTOM_TENZO_8_5X11IN_BLANK30MM = 78,
    RAVO_PAPERSIZE_CUSTOM_TENZO_329X483MM_BLANK30MM = 79,
    // This entry carries no dimensions in its name. In the configuration document the custom width
    // and height are separate elements with mask bits of their own, so choosing this value does
    // not by itself send them.
    RAVO_PAPERSIZE_USERDEFINITIONSIZE = 80,
    RAVO_PAPERSIZE_CUSTOM_TENZO_210X594MM = 81,
    RAVO_PAPERSIZE_CUSTOM_TENZO_7X10IN = 82,
    RAVO_PAPERSIZE_CUSTOM_TENZO_127X127MM = 83,
    RAVO_PAPERSIZE_CUSTOM_TENZO_12X12IN = 84,
    RAVO_PAPERSIZE_CUSTOM_TENZO_210X594MM_BLANK25MM = 85,
    RAVO_PAPERSIZE_CUSTOM_TENZO_9X13IN = 86,
    RAVO_PAPERSIZE_NA_EDP_11X14IN = 87,
    RAVO_PAPERSIZE_CUSTOM_TENZO_17X25IN = 88,
};

// The first four values are automatic choices and the numbered bins follow, so bin Pn has the
// value n + 3: P1 is 4 and P8 is 11. Passing a bare bin number selects something else, as 1 is
// ROLL_AUTO.
enum tagRavoInputbin : std::uint32_t {
    RAVO_INPUTBIN_AUTO = 0,
    RAVO_INPUTBIN_ROLL_AUTO = 1,
    RAVO_INPUTBIN_CASSETTE_AUTO = 2,
    RAVO_INPUTBIN_MANUAL_AUTO = 3,
    RAVO_INPUTBIN_INPUTBIN_P1 = 4,
    RAVO_INPUTBIN_INPUTBIN_P2 = 5,
    RAVO_INPUTBIN_INPUTBIN_P3 = 6,
    RAVO_INPUTBIN_INPUTBIN_P4 = 7,
    RAVO_INPUTBIN_INPUTBIN_P5 = 8,
    RAVO_INPUTBIN_INPUTBIN_P6 = 9,
    RAVO_INPUTBIN_INPUTBIN_P7 = 10,
    RAVO_INPUTBIN_INPUTBIN_P8 = 11,
};

enum tagRavoPrintPurpose : std::uint32_t {
    RAVO_PRINT_PURPOSE_PHOTO = 0,
    RAVO_PRINT_PURPOSE_PROOF = 1,
    RAVO_PRINT_PURPOSE_CAD = 2,
    RAVO_PRINT_PURPOSE_FLUORESCENCE = 3,
};

// The numbered levels are one higher than their values: PRINTQUALITY_3 is 2, and passing 3 asks
// for level 4. BEST, NORMAL and FAST_DRAFT come after the levels and are not a continuation of
// that scale.
enum tagRavoPrintquality : std::uint32_t {
    RAVO_PRINTQUALITY_1 = 0,
    RAVO_PRINTQUALITY_2 = 1,
    RAVO_PRINTQUALITY_3 = 2,
    RAVO_PRINTQUALITY_4 = 3,
    RAVO_PRINTQUALITY_5 = 4,
    RAVO_PRINTQUALITY_BEST = 5,
    RAVO_PRINTQUALITY_NORMAL = 6,
    RAVO_PRINTQUALITY_FAST_DRAFT = 7,
};

enum tagRavoColorIntent : std::uint32_t {
    RAVO_COLOR_INTENT_PRO = 0,
    RAVO_COLOR_INTENT_NONE = 1,
    RAVO_COLOR_INTENT_POSTER = 2,
    RAVO_COLOR_INTENT_MONO = 3,
};

// The values are positions in the list, not millimetres: a 20 mm margin is 3, and the number 20
// matches no entry.
enum tagRavoRollMargin : std::uint32_t {
    RAVO_ROLL_MARGIN_AUTO = 0,
    RAVO_ROLL_MARGIN_3MM = 1,
    RAVO_ROLL_MARGIN_5MM = 2,
    RAVO_ROLL_MARGIN_20MM = 3,
};

// Zero means no cutting, so a zero-filled field is an explicit request not to cut rather than an
// automatic choice.
enum tagRavoCuttingType : std::uint32_t {
    RAVO_CUTTING_TYPE_NONE = 0,
    RAVO_CUTTING_TYPE_CUT = 1,
    RAVO_CUTTING_TYPE_CUTLINE = 2,
};

// After AUTO the speeds go from fast to slow, so a larger number means a slower cut.
enum tagRavoCutspeed : std::uint32_t {
    RAVO_CUTSPEED_AUTO = 0,
    RAVO_CUTSPEED_FAST = 1,
    RAVO_CUTSPEED_STANDARD = 2,
    RAVO_CUTSPEED_SLOW = 3,
};

// Three states with AUTO at 0, ON at 1 and OFF at 2. A bool does not fit: false would become AUTO,
// not OFF. The media centre, calibration, oversize, autorotate and fitpage enums have the same
// layout.
enum tagRavoPapersave : std::uint32_t {
    RAVO_PAPERSAVE_AUTO = 0,
    RAVO_PAPERSAVE_ON = 1,
    RAVO_PAPERSAVE_OFF = 2,
};

// The short edge is 0 here, while in tagRavoStapleside the long side is 0; the two cannot share a
// value.
enum tagRavoPaperorient : std::uint32_t {
    RAVO_PAPERORIENT_SHORTEDGE = 0,
    RAVO_PAPERORIENT_LONGEDGE = 1,
};

enum tagRavoMediaCenter : std::uint32_t {
    RAVO_MEDIA_CENTER_AUTO = 0,
    RAVO_MEDIA_CENTER_ON = 1,
    RAVO_MEDIA_CENTER_OFF = 2,
};

// ALL takes the place that ON has in the three-state enums, and there is a fourth value, so code
// written for those does not cover this one.
enum tagRavoClearcoat : std::uint32_t {
    RAVO_CLEARCOAT_AUTO = 0,
    RAVO_CLEARCOAT_ALL = 1,
    RAVO_CLEARCOAT_OFF = 2,
    RAVO_CLEARCOAT_EXCEPTION_WHITE = 3,
};

enum tagRavoPrinthead : std::uint32_t {
    RAVO_PRINTHEAD_AUTO = 0,
    RAVO_PRINTHEAD_ONEWAY = 1,
};

// Values are positions, not durations, and the unit changes within the list from seconds to
// minutes. AUTO and NONE are different requests: 0 is automatic, 1 asks for no drying time.
enum tagRavoDryingtimePages : std::uint32_t {
    RAVO_DRYINGTIME_PAGES_AUTO = 0,
    RAVO_DRYINGTIME_PAGES_NONE = 1,
    RAVO_DRYINGTIME_PAGES_30SEC = 2,
    RAVO_DRYINGTIME_PAGES_1MIN = 3,
    RAVO_DRYINGTIME_PAGES_3MIN = 4,
    RAVO_DRYINGTIME_PAGES_5MIN = 5,
    RAVO_DRYINGTIME_PAGES_10MIN = 6,
    RAVO_DRYINGTIME_PAGES_30MIN = 7,
    RAVO_DRYINGTIME_PAGES_60MIN = 8,
};

// Shares only AUTO and NONE with the pages enum. The number 3 is 3 seconds here but 1 minute
// there, so a value must go to the converter of its own list.
enum tagRavoDryingtimeScans : std::uint32_t {
    RAVO_DRYINGTIME_SCANS_AUTO = 0,
    RAVO_DRYINGTIME_SCANS_NONE = 1,
    RAVO_DRYINGTIME_SCANS_1SEC = 2,
    RAVO_DRYINGTIME_SCANS_3SEC = 3,
    RAVO_DRYINGTIME_SCANS_5SEC = 4,
    RAVO_DRYINGTIME_SCANS_7SEC = 5,
    RAVO_DRYINGTIME_SCANS_9SEC = 6,
};

enum tagRavoCalibration : std::uint32_t {
    RAVO_CALIBRATION_AUTO = 0,
    RAVO_CALIBRATION_ON = 1,
    RAVO_CALIBRATION_OFF = 2,
};

enum tagRavoPapergap : std::uint32_t {
    RAVO_PAPERGAP_AUTO = 0,
    RAVO_PAPERGAP_WIDE = 1,
};

// As with paper size detection, 1 means OFF; in the three-state enums 1 means ON.
enum tagRavoPapervacuum : std::uint32_t {
    RAVO_PAPERVACUUM_AUTO = 0,
    RAVO_PAPERVACUUM_OFF = 1,
};

enum tagRavoStapleside : std::uint32_t {
    RAVO_STAPLESIDE_LONGSIDE = 0,
    RAVO_STAPLESIDE_SHORTSIDE = 1,
};

enum tagRavoDuplexcontrol : std::uint32_t {
    RAVO_DUPLEXCONTROL_NONE = 0,
    RAVO_DUPLEXCONTROL_TYPE1 = 1,
    RAVO_DUPLEXCONTROL_TYPE2 = 2,
};

enum tagRavoOversize : std::uint32_t {
    RAVO_OVERSIZE_AUTO = 0,
    RAVO_OVERSIZE_ON = 1,
    RAVO_OVERSIZE_OFF = 2,
};

enum tagRavoAutorotate : std::uint32_t {
    RAVO_AUTOROTATE_AUTO = 0,
    RAVO_AUTOROTATE_ON = 1,
    RAVO_AUTOROTATE_OFF = 2,
};

enum tagRavoFitpage : std::uint32_t {
    RAVO_FITPAGE_AUTO = 0,
    RAVO_FITPAGE_ON = 1,
    RAVO_FITPAGE_OFF = 2,
};

enum tagRavoOrientation : std::uint32_t {
    RAVO_ORIENTATION_PORTRAIT = 0,
    RAVO_ORIENTATION_LANDSCAPE = 1,
};

enum tagRavoPapersizeAspect : std::uint32_t {
    RAVO_PAPERSIZE_ASPECT_LENGTHWISE = 0,
    RAVO_PAPERSIZE_ASPECT_WIDTHWISE = 1,
};

enum tagRavoManualduplexRotation : std::uint32_t {
    RAVO_MANUALDUPLEX_ROTATION_NOROTATION = 0,
    RAVO_MANUALDUPLEX_ROTATION_TYPE1 = 1,
    RAVO_MANUALDUPLEX_ROTATION_TYPE2 = 2,
    RAVO_MANUALDUPLEX_ROTATION_TYPE3 = 3,
};

// The only value is 0, so a zero-filled field already means MANUALFEED; absence has to be
// expressed some other way.
enum tagRavoPrintpreparation : std::uint32_t {
    RAVO_PRINTPREPARATION_MANUALFEED = 0,
};

enum tagRavoIjOperation : std::uint32_t {
    RAVO_IJOPERATION_SETPAGECONFIGURATION = 0,
    RAVO_IJOPERATION_MODESHIFT = 1,
    RAVO_IJOPERATION_HANDOVEROFF = 2,
};

// NONE is a listed value at 0, so test for it by name rather than taking zero as "not set".
enum tagRavoSendFormat : std::uint32_t {
    RAVO_SEND_FORMAT_NONE = 0,
    RAVO_SEND_FORMAT_RAW = 1,
    RAVO_SEND_FORMAT_JPEG = 2,
    RAVO_SEND_FORMAT_TIFF = 3,
    RAVO_SEND_FORMAT_PING = 4,
    RAVO_SEND_FORMAT_PWGRASTER = 5,
    RAVO_SEND_FORMAT_SGRASTER = 6,
    RAVO_SEND_FORMAT_PDF = 7,
    RAVO_SEND_FORMAT_CIGAR = 8,
    RAVO_SEND_FORMAT_CIGARBAND = 9,
    RAVO_SEND_FORMAT_HCIGAR = 10,
    RAVO_SEND_FORMAT_HCIGARBAND = 11,
    RAVO_SEND_FORMAT_CCIGAR = 12,
};

// Each converter sets *str to the keyword of value and returns true; for a
// value without a keyword (or a null str) it returns false and leaves *str
// as it was. The strings are owned by the library and never freed.
bool RAVOParamToRAVOStr_JobExecutionMode(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_JobExecutionTiming(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_HostEnvironment(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PaperSizeDetection(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_MismatchMode(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_ColorMode(std::uint32_t value, const char** str);
// The configuration calls this twice for one document, first to refuse a size without a keyword
// and again to write it. Both calls rely on the return value, since the pointer is left alone on
// failure.
bool RAVOParamToRAVOStr_PaperSize(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_InputBin(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PrintPurpose(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PrintQuality(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PrintColorModeIntent(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_RollPaperTopMargin(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_CuttingType(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_CutSpeed(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PaperSave(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PaperOrient(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_MediaCenter(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_ClearCoat(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PrintHeadWay(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_DryingtimeBetweenPages(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_DryingtimeBetweenScans(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_Calibration(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PaperGap(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PaperVacuum(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_StapleSide(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_DuplexControl(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_OverSize(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_AutoRotate(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_FitPage(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_Orientation(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PaperSizeAspect(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_ManualDuplexRotation(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_PrintPreparation(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_IJOperation(std::uint32_t value, const char** str);
bool RAVOParamToRAVOStr_SendFormat(std::uint32_t value, const char** str);

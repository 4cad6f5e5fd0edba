// Keyword tables of the RAVO enumerated values, one per parameter, each
// listed in value order.
#include "dp/commands/RAVOParamStr.h"

#include <cstddef>

namespace {

struct RavoStrEntry {
    std::uint32_t value;
    const char* str;
};

constexpr RavoStrEntry kTableJobExecutionMode[] = {
    {RAVO_JOB_EXECUTION_MODE_NOT_STORE, "not_store"},
    {RAVO_JOB_EXECUTION_MODE_WITH_STORE, "with_store"},
    {RAVO_JOB_EXECUTION_MODE_STORE, "store"},
};

constexpr RavoStrEntry kTableJobExecutionTiming[] = {
    {RAVO_JOB_TIMING_IMMEDIATE, "immediate"},
    {RAVO_JOB_TIMING_WAIT_SCRIPT_END, "wait_script_end"},
};

constexpr RavoStrEntry kTableHostEnvironment[] = {
    {RAVO_HOST_ENVIRONMENT_WINDOWS, "windows"},
    {RAVO_HOST_ENVIRONMENT_MAC, "mac"},
    {RAVO_HOST_ENVIRONMENT_LINUX, "linux"},
    {RAVO_HOST_ENVIRONMENT_WINDOWS_MOBILE, "windows_mobile"},
    {RAVO_HOST_ENVIRONMENT_IOS, "ios"},
    {RAVO_HOST_ENVIRONMENT_ANDROID, "android"},
    {RAVO_HOST_ENVIRONMENT_OTHER, "other"},
};

constexpr RavoStrEntry kTablePaperSizeDetection[] = {
    {RAVO_PAPER_SIZE_DETECTION_AUTO, "auto"},
    {RAVO_PAPER_SIZE_DETECTION_OFF, "OFF"},
};

constexpr RavoStrEntry kTableMismatchMode[] = {
    {RAVO_MISMATCH_NONE, "none"},
    {RAVO_MISMATCH_PAUSE, "pause"},
    {RAVO_MISMATCH_WARNING, "warning"},
    {RAVO_MISMATCH_HOLD, "hold"},
};

constexpr RavoStrEntry kTableColorMode[] = {
    {RAVO_PRINTCOLOR_COLOR, "color"},
    {RAVO_PRINTCOLOR_MONOCHROME, "monochrome"},
    {RAVO_PRINTCOLOR_WARMBLACK, "warmblack"},
    {RAVO_PRINTCOLOR_COLDBLACK, "coldblack"},
};

constexpr RavoStrEntry kTablePaperSize[] = {
    {RAVO_PAPERSIZE_ISO_A0_841X1189MM, "iso_a0_841x1189mm"},
    {RAVO_PAPERSIZE_ISO_A1_594X841MM, "iso_a1_594x841mm"},
    {RAVO_PAPERSIZE_ISO_A2_420X594MM, "iso_a2_420x594mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_17X24IN, "custom_tenzo_17x24in"},
    {RAVO_PAPERSIZE_ISO_A3_297X420MM, "iso_a3_297x420mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_329X483MM, "custom_tenzo_329x483mm"},
    {RAVO_PAPERSIZE_ISO_A4_210X297MM, "iso_a4_210x297mm"},
    {RAVO_PAPERSIZE_ISO_A5_148X210MM, "iso_a5_148x210mm"},
    {RAVO_PAPERSIZE_ISO_B0_1000X1414MM, "iso_b0_1000x1414mm"},
    {RAVO_PAPERSIZE_ISO_B1_707X1000MM, "iso_b1_707x1000mm"},
    {RAVO_PAPERSIZE_ISO_B2_500X707MM, "iso_b2_500x707mm"},
    {RAVO_PAPERSIZE_ISO_B3_353X500MM, "iso_b3_353x500mm"},
    {RAVO_PAPERSIZE_ISO_B4_250X353MM, "iso_b4_250x353mm"},
    {RAVO_PAPERSIZE_JIS_B0_1030X1456MM, "jis_b0_1030x1456mm"},
    {RAVO_PAPERSIZE_JIS_B1_728X1030MM, "jis_b1_728x1030mm"},
    {RAVO_PAPERSIZE_JIS_B2_515X728MM, "jis_b2_515x728mm"},
    {RAVO_PAPERSIZE_JIS_B3_364X515MM, "jis_b3_364x515mm"},
    {RAVO_PAPERSIZE_JIS_B4_257X364MM, "jis_b4_257x364mm"},
    {RAVO_PAPERSIZE_JIS_B5_182X257MM, "jis_b5_182x257mm"},
    {RAVO_PAPERSIZE_NA_E_34X44IN, "na_e_34x44in"},
    {RAVO_PAPERSIZE_ASME_F_28X40IN, "asme_f_28x40in"},
    {RAVO_PAPERSIZE_NA_D_22X34IN, "na_d_22x34in"},
    {RAVO_PAPERSIZE_NA_C_17X22IN, "na_c_17x22in"},
    {RAVO_PAPERSIZE_NA_LETTER_8_5X11IN, "na_letter_8.5x11in"},
    {RAVO_PAPERSIZE_NA_LEGAL_8_5X14IN, "na_legal_8.5x14in"},
    {RAVO_PAPERSIZE_NA_LEDGER_11X17IN, "na_ledger_11x17in"},
    {RAVO_PAPERSIZE_NA_SUPER_B_13X19IN, "na_super-b_13x19in"},
    {RAVO_PAPERSIZE_NA_ARCH_E_36X48IN, "na_arch-e_36x48in"},
    {RAVO_PAPERSIZE_NA_WIDE_FORMAT_30X42IN, "na_wide-format_30x42in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_26X38IN, "custom_tenzo_26x38in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_27X39IN, "custom_tenzo_27x39in"},
    {RAVO_PAPERSIZE_NA_ARCH_D_24X36IN, "na_arch-d_24x36in"},
    {RAVO_PAPERSIZE_NA_ARCH_C_18X24IN, "na_arch-c_18x24in"},
    {RAVO_PAPERSIZE_NA_ARCH_B_12X18IN, "na_arch-b_12x18in"},
    {RAVO_PAPERSIZE_NA_ARCH_A_9X12IN, "na_arch-a_9x12in"},
    {RAVO_PAPERSIZE_ISO_C0_917X1297MM, "iso_c0_917x1297mm"},
    {RAVO_PAPERSIZE_ISO_C1_648X917MM, "iso_c1_648x917mm"},
    {RAVO_PAPERSIZE_ISO_C2_458X648MM, "iso_c2_458x648mm"},
    {RAVO_PAPERSIZE_ISO_C3_324X458MM, "iso_c3_324x458mm"},
    {RAVO_PAPERSIZE_ISO_C4_229X324MM, "iso_c4_229x324mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_20X24IN, "custom_tenzo_20x24in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_18X22IN, "custom_tenzo_18x22in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_355X431MM, "custom_tenzo_355x431mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_12X16IN, "custom_tenzo_12x16in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_254X304MM, "custom_tenzo_254x304mm"},
    {RAVO_PAPERSIZE_NA_10X15_10X15IN, "na_10x15_10x15in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_203X254MM, "custom_tenzo_203x254mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_101X180MM, "custom_tenzo_101x180mm"},
    {RAVO_PAPERSIZE_JPN_HAGAKI_100X148MM, "jpn_hagaki_100x148mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_200X148MM, "custom_tenzo_200x148mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_89X127MM, "custom_tenzo_89x127mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_127X178MM, "custom_tenzo_127x178mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_16X20IN, "custom_tenzo_16x20in"},
    {RAVO_PAPERSIZE_NA_INDEX_4X6_4X6IN, "na_index-4x6_4x6in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_4X8IN, "custom_tenzo_4x8in"},
    {RAVO_PAPERSIZE_NA_5X7_5X7IN, "na_5x7_5x7in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_13X22IN, "custom_tenzo_13x22in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_20X30IN, "custom_tenzo_20x30in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_30X40IN, "custom_tenzo_30x40in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_42X60IN, "custom_tenzo_42x60in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_44X62IN, "custom_tenzo_44x62in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_50X70IN, "custom_tenzo_50x70in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_54X76IN, "custom_tenzo_54x76in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_60X84IN, "custom_tenzo_60x84in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_300X900MM, "custom_tenzo_300x900mm"},
    {RAVO_PAPERSIZE_NA_NUMBER_10_4_125X9_5IN, "na_number-10_4.125x9.5in"},
    {RAVO_PAPERSIZE_ISO_DL_110X220MM, "iso_dl_110x220mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_420X594MM_BLANK25MM, "custom_tenzo_420x594mm_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_297X420MM_BLANK25MM, "custom_tenzo_297x420mm_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_329X483MM_BLANK25MM, "custom_tenzo_329x483mm_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_210X297MM_BLANK25MM, "custom_tenzo_210x297mm_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_17X22IN_BLANK25MM, "custom_tenzo_17x22in_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_8_5X11IN_BLANK25MM, "custom_tenzo_8.5x11in_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_11X17IN_BLANK25MM, "custom_tenzo_11x17in_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_55X91MM, "custom_tenzo_55x91mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_54X86MM, "custom_tenzo_54x86mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_210X297MM_BLANK30MM, "custom_tenzo_210x297mm_blank30mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_297X420MM_BLANK30MM, "custom_tenzo_297x420mm_blank30mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_8_5X11IN_BLANK30MM, "custom_tenzo_8.5x11in_blank30mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_329X483MM_BLANK30MM, "custom_tenzo_329x483mm_blank30mm"},
    {RAVO_PAPERSIZE_USERDEFINITIONSIZE, "UserDefinitionSize"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_210X594MM, "custom_tenzo_210x594mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_7X10IN, "custom_tenzo_7x10in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_127X127MM, "custom_tenzo_127x127mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_12X12IN, "custom_tenzo_12x12in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_210X594MM_BLANK25MM, "custom_tenzo_210x594mm_blank25mm"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_9X13IN, "custom_tenzo_9x13in"},
    {RAVO_PAPERSIZE_NA_EDP_11X14IN, "na_edp_11x14in"},
    {RAVO_PAPERSIZE_CUSTOM_TENZO_17X25IN, "custom_tenzo_17x25in"},
};

constexpr RavoStrEntry kTableInputBin[] = {
    {RAVO_INPUTBIN_AUTO, "auto"},
    {RAVO_INPUTBIN_ROLL_AUTO, "roll_auto"},
    {RAVO_INPUTBIN_CASSETTE_AUTO, "cassette_auto"},
    {RAVO_INPUTBIN_MANUAL_AUTO, "manual_auto"},
    {RAVO_INPUTBIN_INPUTBIN_P1, "inputbin_p1"},
    {RAVO_INPUTBIN_INPUTBIN_P2, "inputbin_p2"},
    {RAVO_INPUTBIN_INPUTBIN_P3, "inputbin_p3"},
    {RAVO_INPUTBIN_INPUTBIN_P4, "inputbin_p4"},
    {RAVO_INPUTBIN_INPUTBIN_P5, "inputbin_p5"},
    {RAVO_INPUTBIN_INPUTBIN_P6, "inputbin_p6"},
    {RAVO_INPUTBIN_INPUTBIN_P7, "inputbin_p7"},
    {RAVO_INPUTBIN_INPUTBIN_P8, "inputbin_p8"},
};

constexpr RavoStrEntry kTablePrintPurpose[] = {
    {RAVO_PRINT_PURPOSE_PHOTO, "photo"},
    {RAVO_PRINT_PURPOSE_PROOF, "proof"},
    {RAVO_PRINT_PURPOSE_CAD, "cad"},
    {RAVO_PRINT_PURPOSE_FLUORESCENCE, "fluorescence"},
};

constexpr RavoStrEntry kTablePrintQuality[] = {
    {RAVO_PRINTQUALITY_1, "1"},           {RAVO_PRINTQUALITY_2, "2"},
    {RAVO_PRINTQUALITY_3, "3"},           {RAVO_PRINTQUALITY_4, "4"},
    {RAVO_PRINTQUALITY_5, "5"},           {RAVO_PRINTQUALITY_BEST, "best"},
    {RAVO_PRINTQUALITY_NORMAL, "normal"}, {RAVO_PRINTQUALITY_FAST_DRAFT, "fast_draft"},
};

constexpr RavoStrEntry kTablePrintColorModeIntent[] = {
    {RAVO_COLOR_INTENT_PRO, "pro"},
    {RAVO_COLOR_INTENT_NONE, "none"},
    {RAVO_COLOR_INTENT_POSTER, "poster"},
    {RAVO_COLOR_INTENT_MONO, "mono"},
};

constexpr RavoStrEntry kTableRollPaperTopMargin[] = {
    {RAVO_ROLL_MARGIN_AUTO, "auto"},
    {RAVO_ROLL_MARGIN_3MM, "3mm"},
    {RAVO_ROLL_MARGIN_5MM, "5mm"},
    {RAVO_ROLL_MARGIN_20MM, "20mm"},
};

constexpr RavoStrEntry kTableCuttingType[] = {
    {RAVO_CUTTING_TYPE_NONE, "none"},
    {RAVO_CUTTING_TYPE_CUT, "cut"},
    {RAVO_CUTTING_TYPE_CUTLINE, "cutline"},
};

constexpr RavoStrEntry kTableCutSpeed[] = {
    {RAVO_CUTSPEED_AUTO, "auto"},
    {RAVO_CUTSPEED_FAST, "fast"},
    {RAVO_CUTSPEED_STANDARD, "standard"},
    {RAVO_CUTSPEED_SLOW, "slow"},
};

constexpr RavoStrEntry kTablePaperSave[] = {
    {RAVO_PAPERSAVE_AUTO, "auto"},
    {RAVO_PAPERSAVE_ON, "ON"},
    {RAVO_PAPERSAVE_OFF, "OFF"},
};

constexpr RavoStrEntry kTablePaperOrient[] = {
    {RAVO_PAPERORIENT_SHORTEDGE, "shortedge"},
    {RAVO_PAPERORIENT_LONGEDGE, "longedge"},
};

constexpr RavoStrEntry kTableMediaCenter[] = {
    {RAVO_MEDIA_CENTER_AUTO, "auto"},
    {RAVO_MEDIA_CENTER_ON, "ON"},
    {RAVO_MEDIA_CENTER_OFF, "OFF"},
};

constexpr RavoStrEntry kTableClearCoat[] = {
    {RAVO_CLEARCOAT_AUTO, "auto"},
    {RAVO_CLEARCOAT_ALL, "all"},
    {RAVO_CLEARCOAT_OFF, "off"},
    {RAVO_CLEARCOAT_EXCEPTION_WHITE, "exception_white"},
};

constexpr RavoStrEntry kTablePrintHeadWay[] = {
    {RAVO_PRINTHEAD_AUTO, "auto"},
    {RAVO_PRINTHEAD_ONEWAY, "oneway"},
};

constexpr RavoStrEntry kTableDryingtimeBetweenPages[] = {
    {RAVO_DRYINGTIME_PAGES_AUTO, "auto"},   {RAVO_DRYINGTIME_PAGES_NONE, "none"},
    {RAVO_DRYINGTIME_PAGES_30SEC, "30sec"}, {RAVO_DRYINGTIME_PAGES_1MIN, "1min"},
    {RAVO_DRYINGTIME_PAGES_3MIN, "3min"},   {RAVO_DRYINGTIME_PAGES_5MIN, "5min"},
    {RAVO_DRYINGTIME_PAGES_10MIN, "10min"}, {RAVO_DRYINGTIME_PAGES_30MIN, "30min"},
    {RAVO_DRYINGTIME_PAGES_60MIN, "60min"},
};

constexpr RavoStrEntry kTableDryingtimeBetweenScans[] = {
    {RAVO_DRYINGTIME_SCANS_AUTO, "auto"}, {RAVO_DRYINGTIME_SCANS_NONE, "none"},
    {RAVO_DRYINGTIME_SCANS_1SEC, "1sec"}, {RAVO_DRYINGTIME_SCANS_3SEC, "3sec"},
    {RAVO_DRYINGTIME_SCANS_5SEC, "5sec"}, {RAVO_DRYINGTIME_SCANS_7SEC, "7sec"},
    {RAVO_DRYINGTIME_SCANS_9SEC, "9sec"},
};

constexpr RavoStrEntry kTableCalibration[] = {
    {RAVO_CALIBRATION_AUTO, "auto"},
    {RAVO_CALIBRATION_ON, "ON"},
    {RAVO_CALIBRATION_OFF, "OFF"},
};

constexpr RavoStrEntry kTablePaperGap[] = {
    {RAVO_PAPERGAP_AUTO, "auto"},
    {RAVO_PAPERGAP_WIDE, "wide"},
};

constexpr RavoStrEntry kTablePaperVacuum[] = {
    {RAVO_PAPERVACUUM_AUTO, "auto"},
    {RAVO_PAPERVACUUM_OFF, "OFF"},
};

constexpr RavoStrEntry kTableStapleSide[] = {
    {RAVO_STAPLESIDE_LONGSIDE, "longside"},
    {RAVO_STAPLESIDE_SHORTSIDE, "shortside"},
};

constexpr RavoStrEntry kTableDuplexControl[] = {
    {RAVO_DUPLEXCONTROL_NONE, "None"},
    {RAVO_DUPLEXCONTROL_TYPE1, "Type1"},
    {RAVO_DUPLEXCONTROL_TYPE2, "Type2"},
};

constexpr RavoStrEntry kTableOverSize[] = {
    {RAVO_OVERSIZE_AUTO, "auto"},
    {RAVO_OVERSIZE_ON, "ON"},
    {RAVO_OVERSIZE_OFF, "OFF"},
};

constexpr RavoStrEntry kTableAutoRotate[] = {
    {RAVO_AUTOROTATE_AUTO, "auto"},
    {RAVO_AUTOROTATE_ON, "ON"},
    {RAVO_AUTOROTATE_OFF, "OFF"},
};

constexpr RavoStrEntry kTableFitPage[] = {
    {RAVO_FITPAGE_AUTO, "auto"},
    {RAVO_FITPAGE_ON, "ON"},
    {RAVO_FITPAGE_OFF, "OFF"},
};

constexpr RavoStrEntry kTableOrientation[] = {
    {RAVO_ORIENTATION_PORTRAIT, "portrait"},
    {RAVO_ORIENTATION_LANDSCAPE, "landscape"},
};

constexpr RavoStrEntry kTablePaperSizeAspect[] = {
    {RAVO_PAPERSIZE_ASPECT_LENGTHWISE, "lengthwise"},
    {RAVO_PAPERSIZE_ASPECT_WIDTHWISE, "widthwise"},
};

constexpr RavoStrEntry kTableManualDuplexRotation[] = {
    {RAVO_MANUALDUPLEX_ROTATION_NOROTATION, "norotation"},
    {RAVO_MANUALDUPLEX_ROTATION_TYPE1, "type1"},
    {RAVO_MANUALDUPLEX_ROTATION_TYPE2, "type2"},
    {RAVO_MANUALDUPLEX_ROTATION_TYPE3, "type3"},
};

constexpr RavoStrEntry kTablePrintPreparation[] = {
    {RAVO_PRINTPREPARATION_MANUALFEED, "manualfeed"},
};

constexpr RavoStrEntry kTableIJOperation[] = {
    {RAVO_IJOPERATION_SETPAGECONFIGURATION, "SetPageConfiguration"},
    {RAVO_IJOPERATION_MODESHIFT, "ModeShift"},
    {RAVO_IJOPERATION_HANDOVEROFF, "HandOverOff"},
};

constexpr RavoStrEntry kTableSendFormat[] = {
    {RAVO_SEND_FORMAT_NONE, "none"},         {RAVO_SEND_FORMAT_RAW, "RAW"},
    {RAVO_SEND_FORMAT_JPEG, "JPEG"},         {RAVO_SEND_FORMAT_TIFF, "TIFF"},
    {RAVO_SEND_FORMAT_PING, "PING"},         {RAVO_SEND_FORMAT_PWGRASTER, "PWGRaster"},
    {RAVO_SEND_FORMAT_SGRASTER, "SGRaster"}, {RAVO_SEND_FORMAT_PDF, "PDF"},
    {RAVO_SEND_FORMAT_CIGAR, "CIGAR"},       {RAVO_SEND_FORMAT_CIGARBAND, "CIGARBAND"},
    {RAVO_SEND_FORMAT_HCIGAR, "HCIGAR"},     {RAVO_SEND_FORMAT_HCIGARBAND, "HCIGARBAND"},
    {RAVO_SEND_FORMAT_CCIGAR, "CCIGAR"},
};
// Walks the table from its first entry and stops at the first equal value.
template <std::size_t N>
bool lookup(const RavoStrEntry (&table)[N], std::uint32_t value, const char** str) {
    if (str == nullptr)
        return false;
    for (const RavoStrEntry& entry : table) {
        if (entry.value == value) {
            *str = entry.str;
            return true;
        }
    }
    return false;
}

} // namespace

bool RAVOParamToRAVOStr_JobExecutionMode(std::uint32_t value, const char** str) {
    return lookup(kTableJobExecutionMode, value, str);
}

bool RAVOParamToRAVOStr_JobExecutionTiming(std::uint32_t value, const char** str) {
    return lookup(kTableJobExecutionTiming, value, str);
}

bool RAVOParamToRAVOStr_HostEnvironment(std::uint32_t value, const char** str) {
    return lookup(kTableHostEnvironment, value, str);
}

bool RAVOParamToRAVOStr_PaperSizeDetection(std::uint32_t value, const char** str) {
    return lookup(kTablePaperSizeDetection, value, str);
}

bool RAVOParamToRAVOStr_MismatchMode(std::uint32_t value, const char** str) {
    return lookup(kTableMismatchMode, value, str);
}

bool RAVOParamToRAVOStr_ColorMode(std::uint32_t value, const char** str) {
    return lookup(kTableColorMode, value, str);
}

bool RAVOParamToRAVOStr_PaperSize(std::uint32_t value, const char** str) {
    return lookup(kTablePaperSize, value, str);
}

bool RAVOParamToRAVOStr_InputBin(std::uint32_t value, const char** str) {
    return lookup(kTableInputBin, value, str);
}

bool RAVOParamToRAVOStr_PrintPurpose(std::uint32_t value, const char** str) {
    return lookup(kTablePrintPurpose, value, str);
}

bool RAVOParamToRAVOStr_PrintQuality(std::uint32_t value, const char** str) {
    return lookup(kTablePrintQuality, value, str);
}

bool RAVOParamToRAVOStr_PrintColorModeIntent(std::uint32_t value, const char** str) {
    return lookup(kTablePrintColorModeIntent, value, str);
}

bool RAVOParamToRAVOStr_RollPaperTopMargin(std::uint32_t value, const char** str) {
    return lookup(kTableRollPaperTopMargin, value, str);
}

bool RAVOParamToRAVOStr_CuttingType(std::uint32_t value, const char** str) {
    return lookup(kTableCuttingType, value, str);
}

bool RAVOParamToRAVOStr_CutSpeed(std::uint32_t value, const char** str) {
    return lookup(kTableCutSpeed, value, str);
}

bool RAVOParamToRAVOStr_PaperSave(std::uint32_t value, const char** str) {
    return lookup(kTablePaperSave, value, str);
}

bool RAVOParamToRAVOStr_PaperOrient(std::uint32_t value, const char** str) {
    return lookup(kTablePaperOrient, value, str);
}

bool RAVOParamToRAVOStr_MediaCenter(std::uint32_t value, const char** str) {
    return lookup(kTableMediaCenter, value, str);
}

bool RAVOParamToRAVOStr_ClearCoat(std::uint32_t value, const char** str) {
    return lookup(kTableClearCoat, value, str);
}

bool RAVOParamToRAVOStr_PrintHeadWay(std::uint32_t value, const char** str) {
    return lookup(kTablePrintHeadWay, value, str);
}

bool RAVOParamToRAVOStr_DryingtimeBetweenPages(std::uint32_t value, const char** str) {
    return lookup(kTableDryingtimeBetweenPages, value, str);
}

bool RAVOParamToRAVOStr_DryingtimeBetweenScans(std::uint32_t value, const char** str) {
    return lookup(kTableDryingtimeBetweenScans, value, str);
}

bool RAVOParamToRAVOStr_Calibration(std::uint32_t value, const char** str) {
    return lookup(kTableCalibration, value, str);
}

bool RAVOParamToRAVOStr_PaperGap(std::uint32_t value, const char** str) {
    return lookup(kTablePaperGap, value, str);
}

bool RAVOParamToRAVOStr_PaperVacuum(std::uint32_t value, const char** str) {
    return lookup(kTablePaperVacuum, value, str);
}

bool RAVOParamToRAVOStr_StapleSide(std::uint32_t value, const char** str) {
    return lookup(kTableStapleSide, value, str);
}

bool RAVOParamToRAVOStr_DuplexControl(std::uint32_t value, const char** str) {
    return lookup(kTableDuplexControl, value, str);
}

bool RAVOParamToRAVOStr_OverSize(std::uint32_t value, const char** str) {
    return lookup(kTableOverSize, value, str);
}

bool RAVOParamToRAVOStr_AutoRotate(std::uint32_t value, const char** str) {
    return lookup(kTableAutoRotate, value, str);
}

bool RAVOParamToRAVOStr_FitPage(std::uint32_t value, const char** str) {
    return lookup(kTableFitPage, value, str);
}

bool RAVOParamToRAVOStr_Orientation(std::uint32_t value, const char** str) {
    return lookup(kTableOrientation, value, str);
}

bool RAVOParamToRAVOStr_PaperSizeAspect(std::uint32_t value, const char** str) {
    return lookup(kTablePaperSizeAspect, value, str);
}

bool RAVOParamToRAVOStr_ManualDuplexRotation(std::uint32_t value, const char** str) {
    return lookup(kTableManualDuplexRotation, value, str);
}

bool RAVOParamToRAVOStr_PrintPreparation(std::uint32_t value, const char** str) {
    return lookup(kTablePrintPreparation, value, str);
}

bool RAVOParamToRAVOStr_IJOperation(std::uint32_t value, const char** str) {
    return lookup(kTableIJOperation, value, str);
}

bool RAVOParamToRAVOStr_SendFormat(std::uint32_t value, const char** str) {
    return lookup(kTableSendFormat, value, str);
}

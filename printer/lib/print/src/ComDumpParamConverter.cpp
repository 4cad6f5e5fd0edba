// The conversion tables from print-setting values to job-parameter values.
#include "dp/rasterprint/ComDumpParamConverter.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace dp::print {

namespace {

template <class Key, class Value> using Row = std::pair<Key, Value>;

constexpr Row<JobExecutionMode, COMDUMP_JOB_EXE_MODE> convertTable_JobExecutionMode[] = {
    {JobExecutionMode::NotStore, COMDUMP_JOB_EXE_MODE_NOT_STORE},
    {JobExecutionMode::WithStore, COMDUMP_JOB_EXE_MODE_WITH_STORE},
    {JobExecutionMode::Store, COMDUMP_JOB_EXE_MODE_STORE},
};

constexpr Row<JobExecutionTiming, COMDUMP_JOB_EXE_TIMING> convertTable_JobExecutionTiming[] = {
    {JobExecutionTiming::Immediate, COMDUMP_JOB_EXE_TIMING_IMMEDIATE},
    {JobExecutionTiming::WaitScriptEnd, COMDUMP_JOB_EXE_TIMING_WAIT_SCRIPT_END},
};

constexpr Row<PaperSizeDetection, COMDUMP_PAPER_SIZE_DETECTION> convertTable_PaperSizeDetection[] =
    {
        {PaperSizeDetection::Auto, COMDUMP_PAPER_SIZE_DETECTION_AUTO},
        {PaperSizeDetection::Off, COMDUMP_PAPER_SIZE_DETECTION_OFF},
};

// The value of each paper size keyword is its row's position.
constexpr Row<std::string_view, COMDUMP_PAPERSIZE> convertTable_PaperSize[] = {
    {"iso_a0_841x1189mm", COMDUMP_PAPERSIZE_ISO_A0_841X1189MM},
    {"iso_a1_594x841mm", COMDUMP_PAPERSIZE_ISO_A1_594X841MM},
    {"iso_a2_420x594mm", COMDUMP_PAPERSIZE_ISO_A2_420X594MM},
    {"custom_tenzo_17x24in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_17X24IN},
    {"iso_a3_297x420mm", COMDUMP_PAPERSIZE_ISO_A3_297X420MM},
    {"custom_tenzo_329x483mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_329X483MM},
    {"iso_a4_210x297mm", COMDUMP_PAPERSIZE_ISO_A4_210X297MM},
    {"iso_a5_148x210mm", COMDUMP_PAPERSIZE_ISO_A5_148X210MM},
    {"iso_b0_1000x1414mm", COMDUMP_PAPERSIZE_ISO_B0_1000X1414MM},
    {"iso_b1_707x1000mm", COMDUMP_PAPERSIZE_ISO_B1_707X1000MM},
    {"iso_b2_500x707mm", COMDUMP_PAPERSIZE_ISO_B2_500X707MM},
    {"iso_b3_353x500mm", COMDUMP_PAPERSIZE_ISO_B3_353X500MM},
    {"iso_b4_250x353mm", COMDUMP_PAPERSIZE_ISO_B4_250X353MM},
    {"jis_b0_1030x1456mm", COMDUMP_PAPERSIZE_JIS_B0_1030X1456MM},
    {"jis_b1_728x1030mm", COMDUMP_PAPERSIZE_JIS_B1_728X1030MM},
    {"jis_b2_515x728mm", COMDUMP_PAPERSIZE_JIS_B2_515X728MM},
    {"jis_b3_364x515mm", COMDUMP_PAPERSIZE_JIS_B3_364X515MM},
    {"jis_b4_257x364mm", COMDUMP_PAPERSIZE_JIS_B4_257X364MM},
    {"jis_b5_182x257mm", COMDUMP_PAPERSIZE_JIS_B5_182X257MM},
    {"na_e_34x44in", COMDUMP_PAPERSIZE_NA_E_34X44IN},
    {"asme_f_28x40in", COMDUMP_PAPERSIZE_ASME_F_28X40IN},
    {"na_d_22x34in", COMDUMP_PAPERSIZE_NA_D_22X34IN},
    {"na_c_17x22in", COMDUMP_PAPERSIZE_NA_C_17X22IN},
    {"na_letter_8.5x11in", COMDUMP_PAPERSIZE_NA_LETTER_8_5X11IN},
    {"na_legal_8.5x14in", COMDUMP_PAPERSIZE_NA_LEGAL_8_5X14IN},
    {"na_ledger_11x17in", COMDUMP_PAPERSIZE_NA_LEDGER_11X17IN},
    {"na_super-b_13x19in", COMDUMP_PAPERSIZE_NA_SUPER_B_13X19IN},
    {"na_arch-e_36x48in", COMDUMP_PAPERSIZE_NA_ARCH_E_36X48IN},
    {"na_wide-format_30x42in", COMDUMP_PAPERSIZE_NA_WIDE_FORMAT_30X42IN},
    {"custom_tenzo_26x38in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_26X38IN},
    {"custom_tenzo_27x39in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_27X39IN},
    {"na_arch-d_24x36in", COMDUMP_PAPERSIZE_NA_ARCH_D_24X36IN},
    {"na_arch-c_18x24in", COMDUMP_PAPERSIZE_NA_ARCH_C_18X24IN},
    {"na_arch-b_12x18in", COMDUMP_PAPERSIZE_NA_ARCH_B_12X18IN},
    {"na_arch-a_9x12in", COMDUMP_PAPERSIZE_NA_ARCH_A_9X12IN},
    {"iso_c0_917x1297mm", COMDUMP_PAPERSIZE_ISO_C0_917X1297MM},
    {"iso_c1_648x917mm", COMDUMP_PAPERSIZE_ISO_C1_648X917MM},
    {"iso_c2_458x648mm", COMDUMP_PAPERSIZE_ISO_C2_458X648MM},
    {"iso_c3_324x458mm", COMDUMP_PAPERSIZE_ISO_C3_324X458MM},
    {"iso_c4_229x324mm", COMDUMP_PAPERSIZE_ISO_C4_229X324MM},
    {"custom_tenzo_20x24in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_20X24IN},
    {"custom_tenzo_18x22in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_18X22IN},
    {"custom_tenzo_355x431mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_355X431MM},
    {"custom_tenzo_12x16in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_12X16IN},
    {"custom_tenzo_254x304mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_254X304MM},
    {"na_10x15_10x15in", COMDUMP_PAPERSIZE_NA_10X15_10X15IN},
    {"custom_tenzo_203x254mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_203X254MM},
    {"custom_tenzo_101x180mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_101X180MM},
    {"jpn_hagaki_100x148mm", COMDUMP_PAPERSIZE_JPN_HAGAKI_100X148MM},
    {"custom_tenzo_200x148mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_200X148MM},
    {"custom_tenzo_89x127mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_89X127MM},
    {"custom_tenzo_127x178mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_127X178MM},
    {"custom_tenzo_16x20in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_16X20IN},
    {"na_index-4x6_4x6in", COMDUMP_PAPERSIZE_NA_INDEX_4X6_4X6IN},
    {"custom_tenzo_4x8in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_4X8IN},
    {"na_5x7_5x7in", COMDUMP_PAPERSIZE_NA_5X7_5X7IN},
    {"custom_tenzo_13x22in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_13X22IN},
    {"custom_tenzo_20x30in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_20X30IN},
    {"custom_tenzo_30x40in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_30X40IN},
    {"custom_tenzo_42x60in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_42X60IN},
    {"custom_tenzo_44x62in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_44X62IN},
    {"custom_tenzo_50x70in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_50X70IN},
    {"custom_tenzo_54x76in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_54X76IN},
    {"custom_tenzo_60x84in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_60X84IN},
    {"custom_tenzo_300x900mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_300X900MM},
    {"na_number-10_4.125x9.5in", COMDUMP_PAPERSIZE_NA_NUMBER_10_4_125X9_5IN},
    {"iso_dl_110x220mm", COMDUMP_PAPERSIZE_ISO_DL_110X220MM},
    {"custom_tenzo_420x594mm_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_420X594MM_BLANK25MM},
    {"custom_tenzo_297x420mm_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_297X420MM_BLANK25MM},
    {"custom_tenzo_329x483mm_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_329X483MM_BLANK25MM},
    {"custom_tenzo_210x297mm_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_210X297MM_BLANK25MM},
    {"custom_tenzo_17x22in_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_17X22IN_BLANK25MM},
    {"custom_tenzo_8.5x11in_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_8_5X11IN_BLANK25MM},
    {"custom_tenzo_11x17in_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_11X17IN_BLANK25MM},
    {"custom_tenzo_55x91mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_55X91MM},
    {"custom_tenzo_54x86mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_54X86MM},
    {"custom_tenzo_210x297mm_blank30mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_210X297MM_BLANK30MM},
    {"custom_tenzo_297x420mm_blank30mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_297X420MM_BLANK30MM},
    {"custom_tenzo_8.5x11in_blank30mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_8_5X11IN_BLANK30MM},
    {"custom_tenzo_329x483mm_blank30mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_329X483MM_BLANK30MM},
    {"UserDefinitionSize", COMDUMP_PAPERSIZE_USERDEFINITIONSIZE},
    {"custom_tenzo_210x594mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_210X594MM},
    {"custom_tenzo_7x10in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_7X10IN},
    {"custom_tenzo_127x127mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_127X127MM},
    {"custom_tenzo_12x12in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_12X12IN},
    {"custom_tenzo_210x594mm_blank25mm", COMDUMP_PAPERSIZE_CUSTOM_TENZO_210X594MM_BLANK25MM},
    {"custom_tenzo_9x13in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_9X13IN},
    {"na_edp_11x14in", COMDUMP_PAPERSIZE_NA_EDP_11X14IN},
    {"custom_tenzo_17x25in", COMDUMP_PAPERSIZE_CUSTOM_TENZO_17X25IN},
};

constexpr Row<std::string_view, COMDUMP_INPUTBIN> convertTable_InputBin[] = {
    {"auto", COMDUMP_INPUTBIN_AUTO},
    {"roll_auto", COMDUMP_INPUTBIN_ROLL_AUTO},
    {"cassette_auto", COMDUMP_INPUTBIN_CASSETTE_AUTO},
    {"manual_auto", COMDUMP_INPUTBIN_MANUAL_AUTO},
    {"inputbin_p1", COMDUMP_INPUTBIN_P1},
    {"inputbin_p2", COMDUMP_INPUTBIN_P2},
    {"inputbin_p3", COMDUMP_INPUTBIN_P3},
    {"inputbin_p4", COMDUMP_INPUTBIN_P4},
    {"inputbin_p5", COMDUMP_INPUTBIN_P5},
    {"inputbin_p6", COMDUMP_INPUTBIN_P6},
    {"inputbin_p7", COMDUMP_INPUTBIN_P7},
    {"inputbin_p8", COMDUMP_INPUTBIN_P8},
};

constexpr Row<PrintPurpose, COMDUMP_PRINT_PURPOSE> convertTable_PrintPurpose[] = {
    {PrintPurpose::Photo, COMDUMP_PRINT_PURPOSE_PHOTO},
    {PrintPurpose::Proof, COMDUMP_PRINT_PURPOSE_PROOF},
    {PrintPurpose::Cad, COMDUMP_PRINT_PURPOSE_CAD},
    {PrintPurpose::Fluorescence, COMDUMP_PRINT_PURPOSE_FLUORESCENCE},
};

constexpr Row<PrintQuality, COMDUMP_PRINTQUALITY> convertTable_PrintQuality[] = {
    {PrintQuality::Level1, COMDUMP_PRINTQUALITY_LEVEL1},
    {PrintQuality::Level2, COMDUMP_PRINTQUALITY_LEVEL2},
    {PrintQuality::Level3, COMDUMP_PRINTQUALITY_LEVEL3},
    {PrintQuality::Level4, COMDUMP_PRINTQUALITY_LEVEL4},
    {PrintQuality::Level5, COMDUMP_PRINTQUALITY_LEVEL5},
};

// The monochrome intent has no job parameter.
constexpr Row<PrintColorModeIntent, COMDUMP_COLOR_INTENT> convertTable_PrintColorModeIntent[] = {
    {PrintColorModeIntent::None, COMDUMP_COLOR_INTENT_NONE},
    {PrintColorModeIntent::Pro, COMDUMP_COLOR_INTENT_PRO},
    {PrintColorModeIntent::Poster, COMDUMP_COLOR_INTENT_POSTER},
};

constexpr Row<RollPaperTopMargin, COMDUMP_ROLL_MARGIN> convertTable_RollPaperTopMargin[] = {
    {RollPaperTopMargin::Auto, COMDUMP_ROLL_MARGIN_AUTO},
    {RollPaperTopMargin::Mm3, COMDUMP_ROLL_MARGIN_3MM},
    {RollPaperTopMargin::Mm5, COMDUMP_ROLL_MARGIN_5MM},
    {RollPaperTopMargin::Mm20, COMDUMP_ROLL_MARGIN_20MM},
};

constexpr Row<CuttingType, COMDUMP_CUTTING_TYPE> convertTable_CuttingType[] = {
    {CuttingType::None, COMDUMP_CUTTING_TYPE_NONE},
    {CuttingType::Cut, COMDUMP_CUTTING_TYPE_CUT},
    {CuttingType::CutLine, COMDUMP_CUTTING_TYPE_CUTLINE},
};

constexpr Row<CutSpeed, COMDUMP_CUTSPEED> convertTable_CutSpeed[] = {
    {CutSpeed::Auto, COMDUMP_CUTSPEED_AUTO},
    {CutSpeed::Fast, COMDUMP_CUTSPEED_FAST},
    {CutSpeed::Standard, COMDUMP_CUTSPEED_STANDARD},
    {CutSpeed::Slow, COMDUMP_CUTSPEED_SLOW},
};

constexpr Row<ClearCoat, COMDUMP_CLEARCOAT> convertTable_ClearCoat[] = {
    {ClearCoat::Auto, COMDUMP_CLEARCOAT_AUTO},
    {ClearCoat::All, COMDUMP_CLEARCOAT_ALL},
    {ClearCoat::Off, COMDUMP_CLEARCOAT_OFF},
    {ClearCoat::ExceptionWhite, COMDUMP_CLEARCOAT_EXCEPTION_WHITE},
};

constexpr Row<DryingtimeBetweenPages, COMDUMP_DRYINGTIME_PAGES>
    convertTable_DryingtimeBetweenPages[] = {
        {DryingtimeBetweenPages::Auto, COMDUMP_DRYINGTIME_PAGES_AUTO},
        {DryingtimeBetweenPages::None, COMDUMP_DRYINGTIME_PAGES_NONE},
        {DryingtimeBetweenPages::Sec30, COMDUMP_DRYINGTIME_PAGES_30SEC},
        {DryingtimeBetweenPages::Min1, COMDUMP_DRYINGTIME_PAGES_1MIN},
        {DryingtimeBetweenPages::Min3, COMDUMP_DRYINGTIME_PAGES_3MIN},
        {DryingtimeBetweenPages::Min5, COMDUMP_DRYINGTIME_PAGES_5MIN},
        {DryingtimeBetweenPages::Min10, COMDUMP_DRYINGTIME_PAGES_10MIN},
        {DryingtimeBetweenPages::Min30, COMDUMP_DRYINGTIME_PAGES_30MIN},
        {DryingtimeBetweenPages::Min60, COMDUMP_DRYINGTIME_PAGES_60MIN},
};

constexpr Row<DryingtimeBetweenScans, COMDUMP_DRYINGTIME_SCANS>
    convertTable_DryingtimeBetweenScans[] = {
        {DryingtimeBetweenScans::Auto, COMDUMP_DRYINGTIME_SCANS_AUTO},
        {DryingtimeBetweenScans::None, COMDUMP_DRYINGTIME_SCANS_NONE},
        {DryingtimeBetweenScans::Sec1, COMDUMP_DRYINGTIME_SCANS_1SEC},
        {DryingtimeBetweenScans::Sec3, COMDUMP_DRYINGTIME_SCANS_3SEC},
        {DryingtimeBetweenScans::Sec5, COMDUMP_DRYINGTIME_SCANS_5SEC},
        {DryingtimeBetweenScans::Sec7, COMDUMP_DRYINGTIME_SCANS_7SEC},
        {DryingtimeBetweenScans::Sec9, COMDUMP_DRYINGTIME_SCANS_9SEC},
};

constexpr Row<Calibration, COMDUMP_CALIBRATION> convertTable_Calibration[] = {
    {Calibration::Auto, COMDUMP_CALIBRATION_AUTO},
    {Calibration::On, COMDUMP_CALIBRATION_ON},
    {Calibration::Off, COMDUMP_CALIBRATION_OFF},
};

constexpr Row<PrintHeadWay, COMDUMP_PRINTHEAD> convertTable_PrintHeadWay[] = {
    {PrintHeadWay::Auto, COMDUMP_PRINTHEAD_AUTO},
    {PrintHeadWay::OneWay, COMDUMP_PRINTHEAD_ONEWAY},
};

constexpr Row<ColorFormat, COMDUMP_COLORFORMAT> convertTable_ColorFormat[] = {
    {ColorFormat::Bits8, COMDUMP_COLORFORMAT_8BIT},
    {ColorFormat::Bits10, COMDUMP_COLORFORMAT_10BIT},
    {ColorFormat::Bits12, COMDUMP_COLORFORMAT_12BIT},
    {ColorFormat::Bits16, COMDUMP_COLORFORMAT_16BIT},
};

constexpr Row<BitDepthPrinting, COMDUMP_COLORFORMAT> convertTable_BitDepth[] = {
    {BitDepthPrinting::Bit8, COMDUMP_COLORFORMAT_8BIT},
    {BitDepthPrinting::Bit16, COMDUMP_COLORFORMAT_16BIT},
};

// The first row whose key equals in gives *out.
template <class Key, class In, class Value, std::size_t N>
bool lookup(const Row<Key, Value> (&table)[N], const In& in, Value* out) {
    if (out == nullptr)
        return false;
    for (const auto& row : table) {
        if (row.first == in) {
            *out = row.second;
            return true;
        }
    }
    return false;
}

} // namespace

bool DPParamToComDumpParam(const JobExecutionMode& in, COMDUMP_JOB_EXE_MODE* out) {
    return lookup(convertTable_JobExecutionMode, in, out);
}

bool DPParamToComDumpParam(const JobExecutionTiming& in, COMDUMP_JOB_EXE_TIMING* out) {
    return lookup(convertTable_JobExecutionTiming, in, out);
}

bool DPParamToComDumpParam(const PaperSizeDetection& in, COMDUMP_PAPER_SIZE_DETECTION* out) {
    return lookup(convertTable_PaperSizeDetection, in, out);
}

bool DPParamToComDumpParam(const std::string& in, COMDUMP_PAPERSIZE* out) {
    return lookup(convertTable_PaperSize, std::string_view(in), out);
}

bool DPParamToComDumpParam(const std::string& in, COMDUMP_INPUTBIN* out) {
    return lookup(convertTable_InputBin, std::string_view(in), out);
}

bool DPParamToComDumpParam(const PrintPurpose& in, COMDUMP_PRINT_PURPOSE* out) {
    return lookup(convertTable_PrintPurpose, in, out);
}

bool DPParamToComDumpParam(const PrintQuality& in, COMDUMP_PRINTQUALITY* out) {
    return lookup(convertTable_PrintQuality, in, out);
}

bool DPParamToComDumpParam(const PrintColorModeIntent& in, COMDUMP_COLOR_INTENT* out) {
    return lookup(convertTable_PrintColorModeIntent, in, out);
}

bool DPParamToComDumpParam(const RollPaperTopMargin& in, COMDUMP_ROLL_MARGIN* out) {
    return lookup(convertTable_RollPaperTopMargin, in, out);
}

bool DPParamToComDumpParam(const CuttingType& in, COMDUMP_CUTTING_TYPE* out) {
    return lookup(convertTable_CuttingType, in, out);
}

bool DPParamToComDumpParam(const CutSpeed& in, COMDUMP_CUTSPEED* out) {
    return lookup(convertTable_CutSpeed, in, out);
}

bool DPParamToComDumpParam(const ClearCoat& in, COMDUMP_CLEARCOAT* out) {
    return lookup(convertTable_ClearCoat, in, out);
}

bool DPParamToComDumpParam(const DryingtimeBetweenPages& in, COMDUMP_DRYINGTIME_PAGES* out) {
    return lookup(convertTable_DryingtimeBetweenPages, in, out);
}

bool DPParamToComDumpParam(const DryingtimeBetweenScans& in, COMDUMP_DRYINGTIME_SCANS* out) {
    return lookup(convertTable_DryingtimeBetweenScans, in, out);
}

bool DPParamToComDumpParam(const Calibration& in, COMDUMP_CALIBRATION* out) {
    return lookup(convertTable_Calibration, in, out);
}

bool DPParamToComDumpParam(const PrintHeadWay& in, COMDUMP_PRINTHEAD* out) {
    return lookup(convertTable_PrintHeadWay, in, out);
}

bool DPParamToComDumpParam(const ColorFormat& in, COMDUMP_COLORFORMAT* out) {
    return lookup(convertTable_ColorFormat, in, out);
}

bool DPParamToComDumpParam(const BitDepthPrinting& in, COMDUMP_COLORFORMAT* out) {
    return lookup(convertTable_BitDepth, in, out);
}

} // namespace dp::print

// Print-setting values to job-parameter values.
#include "dp/rasterprint/ComDumpParamConverter.h"

#include <gtest/gtest.h>

namespace {

using namespace dp;
using namespace dp::print;

template <class In, class Out> std::pair<bool, Out> convert(In in, Out preset) {
    Out out = preset;
    bool found = DPParamToComDumpParam(in, &out);
    return {found, out};
}

TEST(ComDumpParamConverter, ValuesWithoutARowLeaveTheOutputAlone) {
    const auto preset = static_cast<COMDUMP_COLOR_INTENT>(-1);
    EXPECT_EQ(convert(PrintColorModeIntent::Mono, preset), std::make_pair(false, preset));
    EXPECT_EQ(convert(PrintColorModeIntent::None, preset),
              std::make_pair(true, COMDUMP_COLOR_INTENT_NONE));
    EXPECT_EQ(convert(PrintColorModeIntent::Pro, preset),
              std::make_pair(true, COMDUMP_COLOR_INTENT_PRO));

    const auto quality = static_cast<COMDUMP_PRINTQUALITY>(-1);
    EXPECT_EQ(convert(PrintQuality{0}, quality), std::make_pair(false, quality));
    EXPECT_EQ(convert(PrintQuality{6}, quality), std::make_pair(false, quality));
    EXPECT_EQ(convert(PrintQuality::Level5, quality),
              std::make_pair(true, COMDUMP_PRINTQUALITY_LEVEL5));
    EXPECT_EQ(COMDUMP_PRINTQUALITY_LEVEL5, 4);
    EXPECT_EQ(convert(PrintQuality::Level1, quality),
              std::make_pair(true, COMDUMP_PRINTQUALITY{0}));
}

TEST(ComDumpParamConverter, KeywordsMatchExactly) {
    const auto bin = static_cast<COMDUMP_INPUTBIN>(-1);
    const auto size = static_cast<COMDUMP_PAPERSIZE>(-1);
    EXPECT_EQ(convert(std::string("auto"), bin), std::make_pair(true, COMDUMP_INPUTBIN{0}));
    EXPECT_EQ(convert(std::string("inputbin_p8"), bin), std::make_pair(true, COMDUMP_INPUTBIN{11}));
    EXPECT_EQ(convert(std::string("auto"), size), std::make_pair(false, size));
    EXPECT_EQ(convert(std::string("ISO_A4_210x297mm"), size), std::make_pair(false, size));
    EXPECT_EQ(convert(std::string("iso_a4_210x297mm "), size), std::make_pair(false, size));

    struct Row {
        const char* keyword;
        int value;
    };
    const Row rows[] = {{"iso_a0_841x1189mm", 0},   {"iso_a4_210x297mm", 6},
                        {"na_letter_8.5x11in", 23}, {"na_number-10_4.125x9.5in", 65},
                        {"UserDefinitionSize", 80}, {"custom_tenzo_17x25in", 88}};
    for (const Row& row : rows)
        EXPECT_EQ(convert(std::string(row.keyword), size),
                  std::make_pair(true, COMDUMP_PAPERSIZE(row.value)))
            << row.keyword;
}

TEST(ComDumpParamConverter, ReorderedTables) {
    EXPECT_EQ(convert(DryingtimeBetweenPages::Auto, COMDUMP_DRYINGTIME_PAGES{}).second, 8);
    EXPECT_EQ(convert(DryingtimeBetweenPages::None, COMDUMP_DRYINGTIME_PAGES{}).second, 0);
    EXPECT_EQ(convert(DryingtimeBetweenPages::Min60, COMDUMP_DRYINGTIME_PAGES{}).second, 7);
    EXPECT_EQ(convert(DryingtimeBetweenScans::Auto, COMDUMP_DRYINGTIME_SCANS{}).second, 6);
    EXPECT_EQ(convert(DryingtimeBetweenScans::Sec9, COMDUMP_DRYINGTIME_SCANS{}).second, 5);
    EXPECT_EQ(convert(RollPaperTopMargin::Auto, COMDUMP_ROLL_MARGIN{}).second, 3);
    EXPECT_EQ(convert(RollPaperTopMargin::Mm20, COMDUMP_ROLL_MARGIN{}).second, 2);
    EXPECT_EQ(convert(CuttingType::Cut, COMDUMP_CUTTING_TYPE{}).second, 2);
    EXPECT_EQ(convert(CuttingType::CutLine, COMDUMP_CUTTING_TYPE{}).second, 1);
    EXPECT_EQ(convert(CutSpeed::Auto, COMDUMP_CUTSPEED{}).second, 3);
    EXPECT_EQ(convert(CutSpeed::Standard, COMDUMP_CUTSPEED{}).second, 0);
    EXPECT_EQ(convert(CutSpeed::Slow, COMDUMP_CUTSPEED{}).second, 2);
    EXPECT_EQ(convert(ColorFormat::Bits10, COMDUMP_COLORFORMAT{}).second, 2);
    EXPECT_EQ(convert(ColorFormat::Bits16, COMDUMP_COLORFORMAT{}).second, 4);
    EXPECT_EQ(convert(BitDepthPrinting::Bit8, COMDUMP_COLORFORMAT{0xFFFF}).second, 0);
    EXPECT_EQ(convert(BitDepthPrinting::Bit16, COMDUMP_COLORFORMAT{}).second, 4);
    EXPECT_EQ(convert(BitDepthPrinting{2}, COMDUMP_COLORFORMAT{0xFFFF}),
              std::make_pair(false, COMDUMP_COLORFORMAT{0xFFFF}));
}

TEST(ComDumpParamConverter, UnchangedTables) {
    EXPECT_EQ(convert(JobExecutionMode::Store, COMDUMP_JOB_EXE_MODE{}).second, 2);
    EXPECT_EQ(convert(JobExecutionTiming::WaitScriptEnd, COMDUMP_JOB_EXE_TIMING{}).second, 1);
    EXPECT_EQ(convert(PaperSizeDetection::Off, COMDUMP_PAPER_SIZE_DETECTION{}).second, 1);
    EXPECT_EQ(convert(PrintPurpose::Fluorescence, COMDUMP_PRINT_PURPOSE{}).second, 3);
    EXPECT_EQ(convert(ClearCoat::ExceptionWhite, COMDUMP_CLEARCOAT{}).second, 3);
    EXPECT_EQ(convert(Calibration::Off, COMDUMP_CALIBRATION{}).second, 2);
    EXPECT_EQ(convert(PrintHeadWay::OneWay, COMDUMP_PRINTHEAD{}).second, 1);
    EXPECT_FALSE(convert(PrintHeadWay{2}, COMDUMP_PRINTHEAD{}).first);
}

} // namespace

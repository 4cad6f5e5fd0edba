// The capability and status keyword tables.
#include "dp/discovery/PrintCapabilityIDCoverter.h"
#include "dp/discovery/RAVOStrDPParamConverter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::discovery;
using Ids = std::vector<std::string>;

// Turns enumerators into numbers, so one vector type serves the converters and a failure prints
// readable values.
template <typename T> std::vector<int> keywordInts(const std::vector<T>& values) {
    std::vector<int> out;
    for (T value : values) {
        out.push_back(static_cast<int>(value));
    }
    return out;
}

// "ON" is 0 and "OFF" is 1. The unknown word leaves no gap or placeholder, so positions in the
// result need not match positions in the input.
TEST(CapabilityKeywords, ListKeepsOrderAndDuplicatesAndDropsUnknownWords) {
    EXPECT_EQ(
        keywordInts(PrintCapabilityIDCoverter::convertPaperSave({"ON", "sometimes", "OFF", "ON"})),
        (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(PrintCapabilityIDCoverter::convertPaperSave({}).empty());
}

// The lookup neither folds case nor trims blanks, so a word must arrive exactly as the table
// spells it.
TEST(CapabilityKeywords, OnlyTheExactBytesMatch) {
    for (const std::string word : {"off", "Off", " OFF", "OFF "}) {
        EXPECT_TRUE(PrintCapabilityIDCoverter::convertPaperSave({word}).empty()) << word;
        EXPECT_TRUE(PrintCapabilityIDCoverter::convertCalibration({word}).empty()) << word;
    }
}

// One row per converter: a keyword list and the values it gives, so a table
// with a wrong, missing or foreign row shows here.
TEST(CapabilityKeywords, EveryTableGivesItsValues) {
    using C = PrintCapabilityIDCoverter;
    // The element types differ between converters, so each result is stored as integers to fit one
    // row type.
    struct Row {
        const char* what;
        std::vector<int> got;
        std::vector<int> expected;
    };
    // Some lists hold one word more than they have values, as drying pages with ten words and nine
    // values: the extra word has no entry in that table and must be dropped, even if another table
    // knows it. The row with "poster" and "mono" alone gives 2 and 3, which shows that a value
    // belongs to its word and not to its place in the list.
    const std::vector<Row> rows{
        {"data format",
         keywordInts(
             C::convertSupportDataFormat({"none", "RAW", "JPEG", "JPEGPAGE", "PWGRaster",
                                          "CIGARBAND", "CCIGAR", "SGRaster", "system_binary"})),
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"execution mode",
         keywordInts(C::convertJobExecutionMode({"not_store", "with_store", "store"})),
         {0, 1, 2}},
        {"execution timing",
         keywordInts(C::convertJobExecutionTiming({"immediate", "wait_script_end"})),
         {0, 1}},
        {"size detection",
         keywordInts(C::convertPaperSizeDetection({"auto", "OFF", "ON"})),
         {0, 1}},
        {"purpose",
         keywordInts(C::convertPrintPurpose({"photo", "proof", "cad", "fluorescence"})),
         {0, 1, 2, 3}},
        {"intent",
         keywordInts(
             C::convertPrintColorModeIntent_ElementValue({"none", "pro", "poster", "mono"})),
         {0, 1, 2, 3}},
        {"intent poster mono",
         keywordInts(C::convertPrintColorModeIntent_ElementValue({"poster", "mono"})),
         {2, 3}},
        {"colour mode",
         keywordInts(
             C::convertPrintColorModeIntent_AttributeValue({"color", "monochrome", "mono"})),
         {0, 1}},
        {"colour adjustment",
         keywordInts(C::convertColorAdjustment(
             {"cyan", "magenta", "yellow", "brightness", "contrast", "tone_x", "tone_y"})),
         {0, 1, 2, 3, 4, 5, 6}},
        {"roll fit", keywordInts(C::convertRollFit({"ON", "OFF"})), {0, 1}},
        {"drying pages",
         keywordInts(C::convertDryingTimeBetweenPages(
             {"auto", "none", "30sec", "1min", "3min", "5min", "10min", "30min", "60min", "1sec"})),
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"drying scans",
         keywordInts(C::convertDryingTimeBetweenScans(
             {"auto", "none", "1sec", "3sec", "5sec", "7sec", "9sec", "30sec"})),
         {0, 1, 2, 3, 4, 5, 6}},
        {"calibration", keywordInts(C::convertCalibration({"auto", "ON", "OFF"})), {0, 1, 2}},
        {"top margin",
         keywordInts(C::convertRollPaperTopMargin({"auto", "3mm", "5mm", "20mm"})),
         {0, 1, 2, 3}},
        {"cutting", keywordInts(C::convertCuttingType({"none", "cut", "cutline"})), {0, 1, 2}},
        {"cut speed",
         keywordInts(C::convertCutSpeed({"auto", "fast", "standard", "slow"})),
         {0, 1, 2, 3}},
        {"media centre", keywordInts(C::convertMediaCenter({"ON", "OFF"})), {0, 1}},
        {"head way", keywordInts(C::convertPrintHeadWay({"auto", "oneway", "twoway"})), {0, 1}},
    };
    // EXPECT lets the loop run on after a mismatch, so one run reports every wrong table by its
    // name.
    for (const Row& row : rows) {
        EXPECT_EQ(row.got, row.expected) << row.what;
    }
}

// The 35 words are listed in the order of their values. The first 23 take 0 to 22, and "6in" goes
// on at 24, because 23 has no word here.
TEST(CapabilityKeywords, RollWidthsRunFromZeroToThirtyFiveWithoutTheCustomValue) {
    Ids all;
    for (const char* size :
         {"8in",       "10in",      "14in",      "16in",      "17in",        "24in",
          "30in",      "36in",      "42in",      "44in",      "50in",        "54in",
          "60in",      "iso_a0_a1", "iso_a1_a2", "iso_a2_a3", "iso_a3_a4",   "jis_b0_b1",
          "jis_b1_b2", "jis_b2_b3", "jis_b4",    "300mm",     "iso_a3_plus", "6in",
          "12in",      "18in",      "20in",      "22in",      "500mm",       "600mm",
          "800mm",     "1000mm",    "15in",      "34in",      "jis_b3_b4"}) {
        all.push_back(std::string("custom_tenzo_") + size);
    }
    std::vector<int> expected;
    for (int value = 0; value <= 35; ++value) {
        // Leaving out 23 gives 35 expected values for the 35 words.
        if (value != 23) {
            expected.push_back(value);
        }
    }
    EXPECT_EQ(keywordInts(PrintCapabilityIDCoverter::convertRollMediaWidth(all)), expected);
    // Looked up alone, "6in" still gives 24, so the gap at 23 is part of the table.
    EXPECT_EQ(keywordInts(PrintCapabilityIDCoverter::convertRollMediaWidth({"custom_tenzo_6in"})),
              (std::vector<int>{24}));
    // Neither spelling of custom is a roll width, so no word tried here leads to the value 23.
    EXPECT_TRUE(PrintCapabilityIDCoverter::convertRollMediaWidth({"custom", "custom_tenzo_custom"})
                    .empty());
}

// The return value tells whether the word was found; the output is written on success alone, so a
// caller may preset a default.
TEST(CapabilityKeywords, SingleLookupLeavesTheValueAloneWhenNotFound) {
    const std::map<std::string, CutSpeed> table{{"fast", CutSpeed::Fast}};
    // Starts at a value the table does not contain, so both a wrong write and a missing one would
    // show.
    CutSpeed value = CutSpeed::Slow;
    // "Fast" differs from the table's key in case only and must fail.
    EXPECT_FALSE(
        PrintCapabilityIDCoverter::convertCapabilityID(std::string("Fast"), table, &value));
    EXPECT_EQ(value, CutSpeed::Slow);
    EXPECT_TRUE(PrintCapabilityIDCoverter::convertCapabilityID(std::string("fast"), table, &value));
    EXPECT_EQ(value, CutSpeed::Fast);
}

TEST(StatusKeywords, TablesGiveTheirValues) {
    // The position of each word is its expected value, from 0 for "idle" to 8 for "shutting_down";
    // a new state has to keep that order.
    const char* states[] = {"idle",     "processing", "stopped", "sleep",        "interaction",
                            "notready", "canceling",  "busying", "shutting_down"};
    for (int i = 0; i < 9; ++i) {
        // Minus one is none of the expected values, so a lookup that reports success without
        // writing is caught.
        PrintServiceStatus status = static_cast<PrintServiceStatus>(-1);
        EXPECT_TRUE(RAVOStrToDPParam(states[i], &status)) << states[i];
        EXPECT_EQ(static_cast<int>(status), i) << states[i];
    }
    // The same trick with another enumeration: the output type selects the keyword table.
    Detection detection = static_cast<Detection>(-1);
    EXPECT_TRUE(RAVOStrToDPParam("not_detected", &detection));
    EXPECT_EQ(detection, Detection::NotDetected);
    InkStatusIcon icon = InkStatusIcon::None;
    EXPECT_TRUE(RAVOStrToDPParam("error", &icon));
    EXPECT_EQ(icon, InkStatusIcon::Error);
    // Follows "error" on the same variable, so None must really be written here and cannot be left
    // over from the start.
    EXPECT_TRUE(RAVOStrToDPParam("none", &icon));
    EXPECT_EQ(icon, InkStatusIcon::None);
}

// A leading or trailing blank, capitals and the empty word all count as unknown.
TEST(StatusKeywords, AWordNotInTheTableLeavesTheOutputUnchanged) {
    // Starts away from the value of "idle", so a lookup that trimmed or folded case would change
    // it.
    PrintServiceStatus status = PrintServiceStatus::Busying;
    EXPECT_FALSE(RAVOStrToDPParam(" idle", &status));
    EXPECT_FALSE(RAVOStrToDPParam("IDLE", &status));
    EXPECT_FALSE(RAVOStrToDPParam("", &status));
    // One check after three failed lookups is enough, as none of them may write.
    EXPECT_EQ(status, PrintServiceStatus::Busying);
    Detection detection = Detection::Detected;
    EXPECT_FALSE(RAVOStrToDPParam("detected ", &detection));
    EXPECT_EQ(detection, Detection::Detected);
}

} // namespace

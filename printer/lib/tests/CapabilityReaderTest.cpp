// The capability document readers, on the emulator's capability documents
// and on small variants.
#include "dp/testsupport/TestFolder.h"

#include "dp/discovery/CalibrationCapabilityInfo.h"
#include "dp/discovery/PrintCapabilityInfo.h"
#include "dp/discovery/SupportDataFormatCapabilityInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::discovery;
using Names = std::vector<std::string>;

// The folder comes in as a macro from the build, so the tests do not depend on the working
// directory.
std::string fixture(const std::string& name) {
    return std::string(DP_TEST_FIXTURES) + "/" + name;
}

// Reads the emulator's own profile documents, so a change to a profile can change the numbers
// expected below.
std::string profileFile(const std::string& printer, const std::string& name) {
    return std::string(DP_EMULATOR_PROFILES) + "/" + printer + "/" + name;
}

// Enumerators are compared as integers; the keyword tests fix which word each number stands for.
template <typename T> std::vector<int> ints(const std::vector<T>& values) {
    std::vector<int> out;
    for (T value : values) {
        out.push_back(static_cast<int>(value));
    }
    return out;
}

// Reads a document and checks the result code on the way. It uses EXPECT and returns the record in
// any case, so tests of failing documents can go on to inspect it.
PrintCapabilityInfo read(const std::string& path, Result expected = 0) {
    // Starts at a code no test expects, so a Create that leaves the result unwritten is caught.
    Result result = 12345;
    PrintCapabilityInfo info = PrintCapabilityInfo::Create(path, &result);
    EXPECT_EQ(result, expected) << path;
    return info;
}

// Covers most parts of the record in one document; the counts and values are those of the
// emulator's roll printer.
TEST(CapabilityDocument, EmulatorRollPrinterReadsIntoACompleteRecord) {
    const PrintCapabilityInfo info = read(profileFile("lx-q4", "capability.xml"));
    EXPECT_EQ(info.inputBinCapability.inputBins,
              (Names{"inputbin_p1", "inputbin_p2", "inputbin_p3", "roll_auto"}));
    // ASSERT, because the next line indexes the fourth element and must not run on a shorter list.
    ASSERT_EQ(info.inputBinCapability.inputBinIds.size(), 4u);
    EXPECT_EQ(info.inputBinCapability.inputBinIds[3].element, "ROLL_AUTO");
    // One shorter than the id list above, so the two lists cannot be paired by index.
    EXPECT_EQ(info.inputBinCapability.physicalInputBinIds.size(), 3u);
    EXPECT_EQ(info.mediaCapability.paperSizes.size(), 7u);
    // By the order in the keyword tests these are 10in, 17in, 24in and iso_a2_a3.
    EXPECT_EQ(ints(info.mediaCapability.rollMediaWidths.values), (std::vector<int>{1, 4, 5, 15}));

    const PaperSizeCapabilityInfo& sizes = info.paperSizeCapability;
    // There are seven size names but six entries with dimensions, so an entry is found by its
    // attribute and not by the index of its name.
    ASSERT_EQ(sizes.paperSizeSizes.size(), 6u);
    // A4 in hundredths of a millimetre: 210 mm is 21000.
    EXPECT_EQ(sizes.paperSizeSizes[0].element, geometry::Size<unsigned int>(21000, 29700));
    EXPECT_EQ(sizes.printAreaBorderlessPaperSizes.values.size(), 3u);
    // The borders of this printer are given per input bin, so the list per paper size is absent.
    EXPECT_FALSE(sizes.marginBorderByPaperSize.exists);
    ASSERT_TRUE(sizes.marginBorderByInputBin.exists);
    // "300,300,1400,300" is top, left, bottom, right.
    EXPECT_EQ(sizes.marginBorderByInputBin.values[0].element,
              geometry::Margin<int>(300, 300, 300, 1400));
    // 43180 is 17 inches in hundredths of a millimetre, 17 times 2540.
    EXPECT_TRUE(sizes.isEnabledPapersizeCustomWidth("inputbin_p2", 43180));
    EXPECT_TRUE(sizes.customHeightRecommendedRanges.exists);
    // 1100000 is 11 metres, which a 16-bit number could not hold.
    EXPECT_EQ(sizes.customHeightRecommendedRanges.values[1].element.max, 1100000u);

    // 7 and 8 are the values of "SGRaster" and "system_binary".
    EXPECT_EQ(ints(info.supportDataFormats), (std::vector<int>{7, 8}));
    EXPECT_TRUE(info.jobCopiesRange.hasValue);
    EXPECT_EQ(info.jobCopiesRange.min, 1u);
    EXPECT_EQ(info.jobCopiesRange.max, 999u);
    // An absent range is told by hasValue; its numbers alone would not show the difference.
    EXPECT_FALSE(info.boxRange.hasValue);
    EXPECT_TRUE(info.hasDateTime);
    EXPECT_EQ(ints(info.paperSizeDetections.values), (std::vector<int>{0, 1}));
    ASSERT_EQ(info.printColorModeIntents.size(), 2u);
    // The element lists the intents, here "pro" and "poster", and the attribute names the colour
    // mode they belong to.
    EXPECT_EQ(ints(info.printColorModeIntents[0].element), (std::vector<int>{1, 2}));
    EXPECT_EQ(info.printColorModeIntents[1].attribute, PrintColorMode::Monochrome);
    ASSERT_EQ(info.colorAdjustments.values.size(), 5u);
    EXPECT_EQ(info.colorAdjustments.values[4].attribute, ColorAdjustment::Contrast);
    EXPECT_EQ(info.colorAdjustments.values[4].element, geometry::Range<int>(-50, 50));
    EXPECT_EQ(ints(info.rollFits.values), (std::vector<int>{0, 1}));
    EXPECT_EQ(info.dryingtimeBetweenPages.values.size(), 6u);
    EXPECT_EQ(ints(info.printHeadWays.values), (std::vector<int>{0, 1}));
    EXPECT_TRUE(info.hasClearcoat && info.hasGrayscaleThroughMode && info.hasJobDataSize &&
                info.hasHostEnvironment);
    EXPECT_TRUE(info.printPreparationInputBins.empty());

    // The bins come in the order of their names, here the physical order.
    EXPECT_EQ(info.availableInputBinIDs("iso_a4_210x297mm"),
              (Names{"CUT_SHEET", "ROLL_01", "ROLL_02"}));
    // "custom" is dropped because ROLL_02 is not among its bins; the sizes that stay keep the
    // order they were asked in.
    EXPECT_EQ(info.filterToAvailablePaperSizes({"iso_a3_297x420mm", "custom", "iso_a4_210x297mm"},
                                               {"ROLL_02"}),
              (Names{"iso_a3_297x420mm", "iso_a4_210x297mm"}));
    // With no bins to choose from, no paper size is available.
    EXPECT_TRUE(info.filterToAvailablePaperSizes({"iso_a3_297x420mm"}, {}).empty());
}

// Parts a printer lacks must read as absent, not as present and empty.
TEST(CapabilityDocument, EmulatorCutSheetPrinterHasNoRollParts) {
    const PrintCapabilityInfo info = read(profileFile("lx-k1", "capability.xml"));
    EXPECT_FALSE(info.mediaCapability.rollMediaWidths.exists);
    EXPECT_FALSE(info.rollFits.exists);
    EXPECT_FALSE(info.rollPaperTopMargins.exists);
    // This list keeps the document's own bin names, while availableInputBinIDs answers with ids
    // such as "MANUAL03".
    EXPECT_EQ(info.printPreparationInputBins, (Names{"manualfeed"}));
    EXPECT_EQ(info.availableInputBinIDs("UserDefinitionSize"), (Names{"CUT_SHEET", "MANUAL03"}));
}

TEST(CapabilityDocument, EdgeValuesOfTheElementRules) {
    const PrintCapabilityInfo info = read(fixture("capability_edge_values.xml"));
    // Present with only unknown keywords, and present but empty.
    EXPECT_TRUE(info.jobExecutionModes.exists);
    // The element is there, but none of its keywords is known. Callers therefore have to look at
    // exists and at values separately.
    EXPECT_TRUE(info.jobExecutionModes.values.empty());
    EXPECT_FALSE(info.jobExecutionTimings.exists);
    EXPECT_TRUE(info.mediaCapability.rollMediaWidths.exists);
    EXPECT_TRUE(info.mediaCapability.rollMediaWidths.values.empty());
    EXPECT_EQ(ints(info.supportDataFormats), (std::vector<int>{7, 8}));
    // "5" has no maximum; "1:99:3" ignores its third part.
    EXPECT_FALSE(info.boxRange.hasValue);
    // A range that is refused leaves zeros behind, not the half that could be read.
    EXPECT_EQ(info.boxRange.max, 0u);
    EXPECT_TRUE(info.jobCopiesRange.hasValue);
    EXPECT_EQ(info.jobCopiesRange.max, 99u);
    EXPECT_TRUE(info.hasDateTime);

    // Without "printcolormode" the element is skipped; of two modes the
    // first known one is kept.
    ASSERT_EQ(info.printColorModeIntents.size(), 2u);
    // 3 is the value of "mono" in the intent table.
    EXPECT_EQ(ints(info.printColorModeIntents[0].element), (std::vector<int>{3}));
    EXPECT_EQ(info.printColorModeIntents[0].attribute, PrintColorMode::Monochrome);
    EXPECT_EQ(info.printColorModeIntents[1].attribute, PrintColorMode::Monochrome);

    // A single number, a missing name and a bound that is no number are skipped.
    EXPECT_TRUE(info.colorAdjustments.exists);
    ASSERT_EQ(info.colorAdjustments.values.size(), 1u);
    EXPECT_EQ(info.colorAdjustments.values[0].attribute, ColorAdjustment::ToneY);
    // Both bounds may differ in size and the lower one may be negative.
    EXPECT_EQ(info.colorAdjustments.values[0].element, geometry::Range<int>(-7, 9));

    const InputBinCapabilityInfo& bins = info.inputBinCapability;
    std::string id;
    // The empty name is an ordinary key here and finds an id, so an empty name must not be taken
    // for "not found".
    EXPECT_TRUE(bins.findInputBinId("", &id));
    EXPECT_EQ(id, "MANUAL03");
    // The first entry of a paper size counts, its names sorted.
    EXPECT_EQ(info.availableInputBinInfo.getAvailableInputBinIDs("iso_a4_210x297mm"),
              (Names{"roll1", "sheet"}));
    // The ids follow the sorted names: "roll1" comes before "sheet", hence ROLL_01 before
    // CUT_SHEET, although the ids alone would sort the other way.
    EXPECT_EQ(info.availableInputBinIDs("iso_a4_210x297mm"), (Names{"ROLL_01", "CUT_SHEET"}));
    EXPECT_TRUE(info.availableInputBinIDs("").empty());
    EXPECT_EQ(info.printPreparationInputBins, (Names{"manualfeed", "sheet"}));

    const PaperSizeCapabilityInfo& sizes = info.paperSizeCapability;
    ASSERT_EQ(sizes.paperSizeSizes.size(), 2u);
    // An entry can stay in the list with zero dimensions, so code that uses a size must be ready
    // for 0 by 0.
    EXPECT_EQ(sizes.paperSizeSizes[0].element, geometry::Size<unsigned int>(0, 0));
    EXPECT_EQ(sizes.paperSizeSizes[0].attribute, "iso_a4_210x297mm");
    EXPECT_EQ(sizes.paperSizeSizes[1].element, geometry::Size<unsigned int>(2100, 2970));
    // An entry without a name is kept as well, with an empty attribute.
    EXPECT_EQ(sizes.paperSizeSizes[1].attribute, "");
    EXPECT_TRUE(sizes.printAreaBorderlessPaperSizes.exists);
    EXPECT_TRUE(sizes.printAreaBorderlessPaperSizes.values.empty());
    EXPECT_FALSE(sizes.printAreaBorderPaperSizes.exists);
    // "100" and "2x:300" are skipped; the first range of a bin decides.
    ASSERT_EQ(sizes.customWidthRanges.size(), 3u);
    // Both ends of a range belong to it: with 100 to 600 the widths 100 and 600 pass, 99 and 601
    // do not.
    EXPECT_TRUE(sizes.isEnabledPapersizeCustomWidth("roll1", 100));
    EXPECT_TRUE(sizes.isEnabledPapersizeCustomWidth("roll1", 600));
    EXPECT_FALSE(sizes.isEnabledPapersizeCustomWidth("roll1", 99));
    EXPECT_FALSE(sizes.isEnabledPapersizeCustomWidth("roll1", 601));
    EXPECT_TRUE(sizes.isEnabledPapersizeCustomWidth("sheet", 250));
    EXPECT_FALSE(sizes.isEnabledPapersizeCustomWidth("roll2", 300));
    EXPECT_FALSE(sizes.customHeightRecommendedRanges.exists);
}

TEST(CapabilityDocument, AShortMarginEntryEndsItsListAndABadOneIsSkipped) {
    const PrintCapabilityInfo info = read(fixture("capability_margin_three_numbers.xml"));
    const PaperSizeCapabilityInfo& sizes = info.paperSizeCapability;
    // One entry was read before the short one, yet exists stays false; values alone would suggest
    // a usable list.
    EXPECT_FALSE(sizes.marginBorderByPaperSize.exists);
    ASSERT_EQ(sizes.marginBorderByPaperSize.values.size(), 1u);
    // "1,2,3,4": left 2, top 1, right 4, bottom 3.
    EXPECT_EQ(sizes.marginBorderByPaperSize.values[0].element, geometry::Margin<int>(2, 1, 4, 3));
    EXPECT_EQ(sizes.marginBorderByPaperSize.values[0].attribute, "iso_a4_210x297mm");
    // "0,x,0,0" is skipped; the entry after it still counts, in both lists
    // whose attribute it carries.
    ASSERT_TRUE(sizes.marginBorderlessByPaperSize.exists);
    ASSERT_EQ(sizes.marginBorderlessByPaperSize.values.size(), 1u);
    // Margins may be negative. The constructor takes left, top, right, bottom, so this entry has
    // top -1 and right 2.
    EXPECT_EQ(sizes.marginBorderlessByPaperSize.values[0].element,
              geometry::Margin<int>(0, -1, 2, 0));
    // The same entry appears here under its input bin, next to its place in the list by paper
    // size.
    ASSERT_EQ(sizes.marginBorderlessByInputBin.values.size(), 1u);
    EXPECT_EQ(sizes.marginBorderlessByInputBin.values[0].attribute, "sheet");
}

// Writes small documents into the test folder, so a test can vary one element and keep the rest
// fixed.
class CapabilityText : public TestFolder {
protected:
    // A capability document with the required elements and the given ones.
    std::string write(const std::string& elements) {
        // Each call overwrites the same file, so a document must be read before the next one is
        // written.
        const std::string file = path("capability.xml");
        // The unnamed stream is closed at the end of the statement, so the file is complete when
        // its path is returned.
        std::ofstream(file)
            << "<cmd xmlns:ravo=\"urn:ravo\"><ravo:contents><ravo:param_set>"
               "<ravo:inputbin>sheet</ravo:inputbin><ravo:papersize>a4</ravo:papersize>"
               "<ravo:support_data_format>SGRaster</ravo:support_data_format>"
            << elements << "</ravo:param_set></ravo:contents></cmd>";
        return file;
    }
};

// A range is taken whole or not at all: a missing, non-numeric, negative or oversized bound leaves
// hasValue false and both numbers 0.
TEST_F(CapabilityText, JobCopiesRanges) {
    struct Row {
        const char* text;
        // The expected hasValue.
        bool given;
        unsigned int min;
        unsigned int max;
    };
    // 4294967296 is one above the largest 32-bit unsigned number and must be refused, not wrapped
    // to 0. "9:1" is accepted as written, so a reader of the range cannot rely on min being at
    // most max.
    for (const Row& row :
         {Row{"1:999", true, 1, 999}, Row{"5", false, 0, 0}, Row{"1:99:3", true, 1, 99},
          Row{"1:x", false, 0, 0}, Row{"-1:5", false, 0, 0}, Row{"1:4294967296", false, 0, 0},
          Row{"9:1", true, 9, 1}, Row{"", false, 0, 0}}) {
        const PrintCapabilityInfo info =
            read(write(std::string("<ravo:jobcopies>") + row.text + "</ravo:jobcopies>"));
        EXPECT_EQ(info.jobCopiesRange.hasValue, row.given) << row.text;
        EXPECT_EQ(info.jobCopiesRange.min, row.min) << row.text;
        EXPECT_EQ(info.jobCopiesRange.max, row.max) << row.text;
    }
}

// An input bin, a paper size and a data format, which write supplies, are enough for the result 0.
TEST_F(CapabilityText, OnlyOptionalElementsMissingReadsWithAbsentValues) {
    const PrintCapabilityInfo info = read(write(""));
    EXPECT_EQ(info.inputBinCapability.inputBins, (Names{"sheet"}));
    EXPECT_FALSE(info.colorAdjustments.exists);
    EXPECT_FALSE(info.paperSaves.exists);
    EXPECT_FALSE(info.hasDateTime);
    EXPECT_FALSE(info.jobCopiesRange.hasValue);
}

// Two codes are told apart: 1 for a document that can be read but lacks a required element, and 31
// for a file that is not there. In both cases the record comes back empty, not half filled.
TEST(CapabilityDocument, UnreadableOrIncompleteDocumentsGiveTheEmptyRecord) {
    PrintCapabilityInfo info = read(fixture("capability_without_inputbin.xml"), 1);
    EXPECT_FALSE(info.jobCopiesRange.hasValue);
    EXPECT_TRUE(info.mediaCapability.paperSizes.empty());
    // Reuses info, so the empty lists after this must come from the new record.
    info = read(fixture("no_such_file.xml"), 31);
    EXPECT_TRUE(info.supportDataFormats.empty());
    // The status document is well-formed but no capability.
    read(profileFile("lx-q4", "status.xml"), 1);
    // The result pointer is optional; without it a failure shows only in the empty record, and no
    // exception is thrown.
    EXPECT_NO_THROW(PrintCapabilityInfo::Create(fixture("no_such_file.xml"), nullptr));
}

// These two readers ask less than PrintCapabilityInfo: a readable document without their element
// is a success with nothing in it.
TEST(CapabilityDocument, DataFormatAndCalibrationDocuments) {
    // Starts at a failure code, so the first 0 must have been written by Create.
    Result result = 1;
    const SupportDataFormatCapabilityInfo formats =
        SupportDataFormatCapabilityInfo::Create(profileFile("lx-q4", "capability.xml"), &result);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(ints(formats.supportDataFormats), (std::vector<int>{7, 8}));
    // The same status document gives result 1 in the full reader; here the result is 0 with an
    // empty list.
    EXPECT_TRUE(SupportDataFormatCapabilityInfo::Create(profileFile("lx-q4", "status.xml"), &result)
                    .supportDataFormats.empty());
    EXPECT_EQ(result, 0u);

    EXPECT_TRUE(CalibrationCapabilityInfo::Create(profileFile("lx-q4", "capability.xml"), &result)
                    .hasCalibration);
    EXPECT_EQ(result, 0u);
    // The flag is false while the result is 0, which means "no calibration" and not "could not
    // read".
    EXPECT_FALSE(CalibrationCapabilityInfo::Create(profileFile("lx-q4", "status.xml"), &result)
                     .hasCalibration);
    EXPECT_EQ(result, 0u);
    // A missing file also gives false, so only the result 31 separates it from a printer without
    // calibration.
    EXPECT_FALSE(
        CalibrationCapabilityInfo::Create(fixture("no_such_file.xml"), &result).hasCalibration);
    EXPECT_EQ(result, 31u);
}

} // namespace

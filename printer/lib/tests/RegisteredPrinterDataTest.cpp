// A PrinterSpec built from a registered printer's folder.
#include "dp/testsupport/PrinterFolderFixture.h"

#include "dp/ResourceManager.h"
#include "dp/discovery/MediaInfo.h"
#include "dp/setting/PrintSettingUtility.h"
#include "dp/setting/RollWidthMap.h"

#include <gtest/gtest.h>

namespace {

using namespace dp;
using namespace dp::print;
using settingtest::mediaTable;

// Each test first puts documents or records in place and then builds the spec, because the spec
// takes most of its data from what is stored at that moment. Specs from makeSpec use the fixture's
// reader, whose records a test can set and whose reads it can count; a PrinterSpec built directly
// from entry uses the library's own reader. Media tables are the exception to early reading: they
// are fetched on request, and the last one is cached.
class RegisteredPrinterDataTest : public settingtest::PrinterFolderTest {};

TEST_F(RegisteredPrinterDataTest, ReadsTheStoredDocumentsOfTheRollPrinter) {
    useCapability(ROLL_PRINTER);
    useStatus(ROLL_PRINTER);
    addMedia("A", mediaTable({"ROLL_01"}));
    // The false leaves B without files: it stays a visible paper type, but has no names and no
    // media file.
    addMedia("B", mediaTable({"ROLL_01"}), false);
    const auto spec = makeSpec();
    EXPECT_EQ(spec->printCapabilityInfo().inputBinCapability.inputBinIds.size(), 4u);
    EXPECT_FALSE(spec->printStatusInfo().currentPaperSizes.empty());
    EXPECT_EQ(spec->popHeaderInfo().visiblePaperTypes(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(spec->hasRollInputBinType());
    // The four bins collapse into two types, since the result is a set of types and not of bins.
    EXPECT_EQ(spec->getInputBinTypeCapabilities(),
              (std::unordered_set<InputBinType>{InputBinType::CutSheet, InputBinType::Roll}));
    // Names are read in the library's language for the media with files.
    EXPECT_EQ(spec->hmnInfo("A").mediaName, "Name of A (EN)");
    // Names of a media without files throw, unlike a missing media table, which comes back empty.
    EXPECT_THROW(spec->hmnInfo("B"), std::out_of_range);
    EXPECT_TRUE(spec->isExistMediaFile("A"));
    EXPECT_FALSE(spec->isExistMediaFile("B"));
    // An id that would lead out of the media folder is answered with false.
    EXPECT_FALSE(spec->isExistMediaFile("../1"));
    bool found = false;
    // Sizes are in hundredths of a millimetre: 297 x 420 mm gives 29700 x 42000.
    EXPECT_EQ(spec->getPaperSizeSize("iso_a3_297x420mm", &found),
              geometry::Size<unsigned int>(29700, 42000));
    EXPECT_TRUE(found);
    // An unknown name gives a default size; found is what tells it from a real one.
    EXPECT_EQ(spec->getPaperSizeSize("iso_a9", &found), geometry::Size<unsigned int>());
    EXPECT_FALSE(found);
}

TEST_F(RegisteredPrinterDataTest, AnEmptyFolderGivesEmptyRecords) {
    const auto spec = makeSpec();
    EXPECT_TRUE(spec->popHeaderInfo().paperInfos.empty());
    EXPECT_TRUE(spec->printCapabilityInfo().mediaCapability.paperSizes.empty());
    EXPECT_TRUE(spec->getInputBinTypeCapabilities().empty());
    EXPECT_TRUE(spec->mediaCategories().empty());
    // Starts at 1 to 1 so the checks can tell that the call writes both ranges.
    geometry::Range<unsigned int> width(1, 1);
    geometry::Range<unsigned int> height(1, 1);
    spec->getCustomSizeRangeCapability(width, height);
    // With nothing to merge, the range stays inverted: the minimum is the largest 32-bit value and
    // the maximum is 0. A caller must treat a minimum above the maximum as "no range".
    EXPECT_EQ(width, geometry::Range<unsigned int>(4294967295U, 0));
    EXPECT_EQ(height, geometry::Range<unsigned int>(4294967295U, 0));
    // The library's own reader finds no files either.
    const PrinterSpec standard(entry, "EN");
    EXPECT_TRUE(standard.popHeaderInfo().paperInfos.empty());
    EXPECT_TRUE(standard.mediaCategories().empty());
}

TEST_F(RegisteredPrinterDataTest, ReadsTheStoredMediaFilesThroughTheMediaPlugIn) {
    const std::string gloss = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101";
    const std::string matte = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000102";
    const std::string media = settingtest::profile(ROLL_PRINTER, "media/");
    settingtest::writeText(entry.popHeaderFilePath(), settingtest::readText(settingtest::profile(
                                                          ROLL_PRINTER, "popheader.xml")));
    for (const std::string& id : {gloss, matte}) {
        settingtest::writeText(entry.hmiFilePath(id),
                               settingtest::readText(media + id + "/HMI1.xml"));
        settingtest::writeText(entry.hmnFilePath(id),
                               settingtest::readText(media + id + "/HMN.xml"));
    }
    // The folder has to exist before the categories are saved into it.
    std::filesystem::create_directories(entry.mediaInfoDirectory());
    dp::discovery::MediaInfo categories;
    // The id "gone" is missing from the pop header, so its category "01" must not appear in the
    // result.
    categories.setMediaCategoryInfos({{gloss, "03"}, {matte, "05"}, {"gone", "01"}});
    ASSERT_EQ(categories.save(entry.mediaInfoFilePath()), 0);

    // Built after all the files are in place, since names and categories are expected from them
    // straight away.
    PrinterSpec spec(entry, "EN");
    EXPECT_EQ(spec.popHeaderInfo().visiblePaperTypes(), (std::vector<std::string>{gloss, matte}));
    EXPECT_EQ(spec.hmnInfo(gloss).mediaName, "Gloss");
    EXPECT_EQ(spec.hmnInfo(matte).mediaName, "Matte");
    const PrinterSpec::MediaCategories expected{{"03", {gloss}}, {"05", {matte}}};
    EXPECT_EQ(spec.mediaCategories(), expected);

    // A, B, A: the table of A is read twice; the first pointer keeps the
    // table it was given.
    const auto first = spec.hmiInfo(gloss);
    ASSERT_NE(first, nullptr);
    // This category comes from the media's own table and is independent of the category file,
    // which puts the same media in "03".
    EXPECT_EQ(first->mediumCategory, "01");
    EXPECT_EQ(first->inputBinSet.defaultInputBinId, "ROLL_01");
    // Changes the file behind the cache, so that a second read can be recognised by its value.
    settingtest::writeText(entry.hmiFilePath(gloss),
                           settingtest::edited(settingtest::readText(entry.hmiFilePath(gloss)),
                                               {{"<medium_category>01<", "<medium_category>04<"}}));
    EXPECT_EQ(spec.hmiInfo(gloss), first); // the same media: no read
    // Asking for another media replaces the single cached table, which forces the next request for
    // gloss to read the file again.
    EXPECT_EQ(spec.hmiInfo(matte)->mediumCategory, "03");
    const auto again = spec.hmiInfo(gloss);
    // first is still held, so its table can't have been freed and its address reused; a different
    // pointer really means a new table.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->mediumCategory, "04");
    EXPECT_EQ(first->mediumCategory, "01");
}

TEST_F(RegisteredPrinterDataTest, KeepsTheFirstStoredCustomRollWidthBesideTheStandardOnes) {
    {
        const auto spec = makeSpec();
        EXPECT_TRUE(spec->customRollPaperInfos().empty());
        EXPECT_EQ(spec->allRollWidthMap().size(), 35u);
        EXPECT_EQ(spec->allRollWidthMap(), rollWidthMap);
    }
    // Three widths are stored, but only the first, 40000, is taken over. The map then has the 35
    // standard entries plus one under Custom, 36 in all.
    writeCustomRollWidths({40000, 41000, 42500});
    const auto spec = makeSpec();
    EXPECT_EQ(spec->customRollPaperInfos(), (std::vector<dp::discovery::CustomRollPaperInfo>{
                                                dp::discovery::CustomRollPaperInfo(40000)}));
    const auto widths = spec->allRollWidthMap();
    EXPECT_EQ(widths.size(), 36u);
    EXPECT_EQ(widths.at(RollMediaWidth::Custom), 40000u);
}

TEST_F(RegisteredPrinterDataTest, CachesTheMediaTableOfTheLastMediaAskedFor) {
    dp::discovery::HMIInfo a = mediaTable({"ROLL_01"});
    a.mediumCategory = "A";
    dp::discovery::HMIInfo b = mediaTable({"CUT_SHEET"});
    b.mediumCategory = "B";
    addMedia("A", a);
    addMedia("B", b);
    const auto spec = makeSpec();
    // An empty id gives null, while an unknown id gives an empty table; callers have to allow for
    // both.
    EXPECT_EQ(spec->hmiInfo(""), nullptr);
    // Building the spec reads no media table; the first read comes with the first request.
    EXPECT_TRUE(reader->hmiReads.empty());

    const auto first = spec->hmiInfo("A");
    EXPECT_EQ(spec->hmiInfo("A"), first);
    EXPECT_EQ(spec->hmiInfo("B")->mediumCategory, "B");
    const auto again = spec->hmiInfo("A");
    // The requests run A, A, B, A. The second A is served from the cache, B pushes A out, and the
    // last A is read again: two reads for A and one for B.
    EXPECT_EQ(reader->hmiReads[entry.hmiFilePath("A")], 2);
    EXPECT_EQ(reader->hmiReads[entry.hmiFilePath("B")], 1);
    EXPECT_EQ(first->mediumCategory, "A");
    EXPECT_EQ(again->mediumCategory, "A");
    // A media without a table, or whose id is no plain name, gives an empty one.
    ASSERT_NE(spec->hmiInfo("missing"), nullptr);
    EXPECT_TRUE(spec->hmiInfo("../A")->inputBinSet.inputBinIds.empty());
}

TEST_F(RegisteredPrinterDataTest, GroupsTheVisibleMediaByCategoryInAscendingOrder) {
    addMedia("M1", mediaTable({"ROLL_01"}));
    addMedia("M2", mediaTable({"ROLL_01"}));
    addMedia("M3", mediaTable({"ROLL_01"}));
    // Added to the pop header as not visible, so its category entry below must be ignored.
    reader->popHeader.paperInfos.emplace_back("Hidden", false, 0);
    reader->hasCategories = true;
    // M1 is listed under "10" and "99" and must appear in both groups. "02" keeps only M2, because
    // Hidden is dropped, and within "10" M1 stays ahead of M3.
    reader->categories = {{"M1", "10"}, {"Hidden", "02"}, {"M2", "02"}, {"M3", "10"}, {"M1", "99"}};
    const auto spec = makeSpec();
    const PrinterSpec::MediaCategories expected{
        {"02", {"M2"}}, {"10", {"M1", "M3"}}, {"99", {"M1"}}};
    EXPECT_EQ(spec->mediaCategories(), expected);
    const auto names = spec->mediaCategoryNames();
    EXPECT_EQ(names.at("02"),
              ResourceManager::getString("IDS_VURIRA_ZOVOV_MEDIACATEGORY_COATEDPAPER"));
    // A category without a known name still gets an entry, with an empty string, so looking it up
    // doesn't throw.
    EXPECT_EQ(names.at("99"), "");
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(RegisteredPrinterDataTest, CustomRangesComeFromTheRecommendedHeightsAndTheLastMediaTable) {
    // A recommended list that names only the rolls.
    useCapability(ROLL_PRINTER, {{"<ravo:papersize_custom_height_recommended "
                                  "inputbin=\"inputbin_p1\">25400:160000"
                                  "</ravo:papersize_custom_height_recommended>",
                                  ""}});
    dp::discovery::HMIInfo limited = mediaTable({"ROLL_01"});
    // The one difference between the two media; it brings the greatest height down from 1100000 to
    // 120000 in the checks below.
    limited.operationFlag = 256;
    addMedia("Limited", limited);
    addMedia("Plain", mediaTable({"ROLL_01"}));
    const auto spec = makeSpec();

    geometry::SizeRange range;
    ASSERT_TRUE(spec->getCustomPaperSizeRange("ROLL_01", &range));
    // In hundredths of a millimetre: widths from 203 mm to 609.6 mm, and below, heights from 89 mm
    // to 11 m.
    EXPECT_EQ(range.width, geometry::Range<unsigned int>(20300, 60960));
    EXPECT_EQ(range.height, geometry::Range<unsigned int>(8900, 1100000));
    // The recommended list names no sheet range: the sheet bin has none.
    range.width = geometry::Range<unsigned int>(5, 5);
    EXPECT_FALSE(spec->getCustomPaperSizeRange("CUT_SHEET", &range));
    // The failed call overwrote the 5 to 5 set before it, so a caller can't go on with an old
    // range by mistake.
    EXPECT_EQ(range.width, geometry::Range<unsigned int>(0, 0));
    EXPECT_FALSE(spec->getCustomPaperSizeRange("MANUAL03", &range));
    EXPECT_FALSE(spec->getCustomPaperSizeRange("ROLL_01", nullptr));
    EXPECT_EQ(spec->getCustomPaperSizeRanges().size(), 2u);

    // Called for its side effect: it makes this table the last one asked for, and the range query
    // that follows takes its height limit from there. The order of the two calls therefore
    // matters.
    spec->hmiInfo("Limited");
    ASSERT_TRUE(spec->getCustomPaperSizeRange("ROLL_02", &range));
    EXPECT_EQ(range.height.max, 120000u);
    // Asking for a media without the limit restores the full height, so the limit isn't kept in
    // the spec for good.
    spec->hmiInfo("Plain");
    ASSERT_TRUE(spec->getCustomPaperSizeRange("ROLL_02", &range));
    EXPECT_EQ(range.height.max, 1100000u);

    geometry::Range<unsigned int> width;
    geometry::Range<unsigned int> height;
    spec->getCustomSizeRangeCapability(width, height);
    // The overall range equals that of the rolls, as no sheet range is there to widen it.
    EXPECT_EQ(width, geometry::Range<unsigned int>(20300, 60960));
    EXPECT_EQ(height, geometry::Range<unsigned int>(8900, 1100000));
}

TEST_F(RegisteredPrinterDataTest, TakesACustomRollWidthFromTheStoredStatus) {
    // This text and the next must match the stored status exactly, because they are searched for
    // and replaced. Both belong to inputbin_p2, the physical bin behind ROLL_01.
    const std::string widthLine =
        "<ravo:current_papersize_width "
        "physicalinputbin=\"inputbin_p2\">60960</ravo:current_papersize_width>";
    const std::string sizeLine =
        "<ravo:currentpapersize "
        "physicalinputbin=\"inputbin_p2\">custom_tenzo_24in</ravo:currentpapersize>";
    const std::string customSize =
        "<ravo:currentpapersize "
        "physicalinputbin=\"inputbin_p2\">UserDefinitionSize</ravo:currentpapersize>";
    useCapability(ROLL_PRINTER);

    struct Case {
        std::string width;
        bool kept;
    };
    // 60960 is a standard roll width and so not a custom one. "abc" and the empty text are no
    // numbers, 99999999999 is beyond 32 bits (4294967295), and -40000 is negative.
    for (const Case& c :
         {Case{"40000", true}, Case{"60960", false}, Case{"50000", false}, Case{"abc", false},
          Case{"", false}, Case{"99999999999", false}, Case{"-40000", false}}) {
        // Without this, the 40000 stored by the first case would be read by the specs of the later
        // ones.
        std::filesystem::remove(entry.customRollPaperFilePath());
        useStatus(ROLL_PRINTER,
                  {{sizeLine, customSize},
                   {widthLine, "<ravo:current_papersize_width physicalinputbin=\"inputbin_p2\">" +
                                   c.width + "</ravo:current_papersize_width>"}});
        const auto spec = makeSpec();
        // A width that is no number counts as no custom width; nothing throws.
        EXPECT_FALSE(spec->updateCustomRollPaperWidthList("ROLL_01")) << c.width;
        // The update returned false for kept and dropped widths alike, so its result says nothing
        // about the outcome; that has to be asked for here.
        EXPECT_EQ(spec->hasCustomRollPaperAtInputBin("ROLL_01"), c.kept) << c.width;
        if (c.kept) {
            EXPECT_EQ(spec->customRollPaperWidthSizeAtInputBin("ROLL_01"), 40000u);
            EXPECT_EQ(spec->allRollWidthMap().at(RollMediaWidth::Custom), 40000u);
            // A kept width is also written to the printer's folder, so the file and the spec's
            // list must agree.
            EXPECT_EQ(dp::custom_rollpaper::CustomRollPaperFileManager::readCustomRollPaperInfo(
                          entry.customRollPaperFilePath()),
                      spec->customRollPaperInfos());
            EXPECT_FALSE(spec->hasCustomRollPaperAtInputBin("CUT_SHEET"));
        } else {
            EXPECT_TRUE(spec->customRollPaperInfos().empty()) << c.width;
        }
    }
}

TEST_F(RegisteredPrinterDataTest, CustomRollWidthUpdateIgnoresBinsItCannotUse) {
    // Removes the entry that ties ROLL_02 to its physical bin, so the stored status can't be
    // matched to that bin.
    useCapability(ROLL_PRINTER,
                  {{"<ravo:inputbinid inputbin=\"inputbin_p3\">ROLL_02</ravo:inputbinid>", ""}});
    useStatus(ROLL_PRINTER);
    const auto spec = makeSpec();
    EXPECT_FALSE(spec->updateCustomRollPaperWidthList("CUT_SHEET"));
    // The return value tells the two cases apart: true for a roll bin that has lost its physical
    // id, false for a bin that isn't a roll.
    EXPECT_TRUE(spec->updateCustomRollPaperWidthList("ROLL_02"));
    EXPECT_TRUE(spec->customRollPaperInfos().empty());
    // Neither call may leave a file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(entry.customRollPaperFilePath()));
}

} // namespace

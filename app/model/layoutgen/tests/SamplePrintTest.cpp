/*
 * Checks the steps that turn the layout and colour resource files into a pattern print page.
 * SamplePrintResourceManager parses the files in initialize, which has to run before any lookup;
 * SamplePrintPageDataCreator turns one layout record into frames for cells, labels and
 * descriptions; PatternPrintModel joins both and scales the cells to the current paper. A cell's
 * index ties the steps together: its row sits above the low byte and its column in it, and the
 * same pair finds the cell's correction in the colour tables. Handmade files cover parsing and
 * errors, the shipped ones completeness.
 */
#include "qmk/common/Size.h"
#include "qmk/layoutgen/PatternPrintModel.h"
#include "qmk/layoutgen/SamplePrintPageDataCreator.h"
#include "qmk/layoutgen/SamplePrintResourceManager.h"

#include "qmk/common/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

namespace qmk::model {
namespace {

// The papers both shipped layout tables must hold. The coverage test asserts a table size of 8 and
// finds each of these once, so a paper added to the files has to be added here too.
const char* const kPapers[] = {"iso_a4_210x297mm",
                               "iso_a3_297x420mm",
                               "na_letter_8.5x11in",
                               "custom_tenzo_329x483mm",
                               "custom_tenzo_210x297mm_blank25mm",
                               "custom_tenzo_8.5x11in_blank25mm",
                               "custom_tenzo_297x420mm_blank25mm",
                               "custom_tenzo_329x483mm_blank25mm"};

// A valid record of v rows and h columns on A4, in hundredths of a millimetre. Cells repeat every
// 2000 + 200 = 2200 across and 2000 + 800 = 2800 down; a label needs 100 + 500 = 600 and so fits
// in the gap of 800 below its cell. Even 7 by 7 stays on the paper: the last column ends at 1500 +
// 6 x 2200 + 2000 = 16700. numSlots has to equal v x h, or the record is refused.
SamplePrintLayoutData::Values gridValues(int v, int h) {
    SamplePrintLayoutData::Values values;
    values.numVSlots = v;
    values.numHSlots = h;
    values.numSlots = v * h;
    values.paperWidth = 21000;
    values.paperHeight = 29700;
    values.slotWidth = 2000;
    values.slotHeight = 2000;
    values.spacingWidth = 200;
    values.spacingHeight = 800;
    values.marginTop = 3000;
    values.marginBottom = 1000;
    values.marginLeft = 1500;
    values.marginRight = 1500;
    values.fontSize = 9;
    values.fontHeight = 500;
    values.spacingSlotString = 100;
    values.descriptionTop = 1000;
    values.descRightWidth = 6000;
    values.textRotateType = 1;
    return values;
}

// Drops labels and descriptions but keeps the order of the frames, so front and back are the first
// and last cell built.
std::vector<SlotIndex> cellIndexes(const std::vector<PreviewSlotFrameData>& frames) {
    std::vector<SlotIndex> indexes;
    for (const auto& f : frames) {
        if (f.kind == PreviewSlotFrameData::kImage) {
            indexes.push_back(f.index);
        }
    }
    return indexes;
}

TEST(SamplePrintPage, BrightnessContrastGridIsCentredInTheSevenBySevenSpace) {
    const SamplePrintLayoutData layout("p", PatternPrintPatternMedium, gridValues(3, 5));
    const auto frames = SamplePrintPageDataCreator::create(layout, PatternPrintPatternMedium,
                                                           PatternPrintCorrectionBrightnessContrast,
                                                           PatternPrintColorBalanceAll, false);
    ASSERT_EQ(frames.size(), 15u * 2 + 5);
    // Three rows in seven leave (7 - 3) / 2 = 2 rows above, and five columns leave (7 - 5) / 2 = 1
    // to the left. The first cell is therefore row 2, column 1, and the last is row 4, column 5.
    // Centring makes the middle cell 0x303 for each odd grid size, so smaller patterns use the
    // middle of the same colour table.
    const auto indexes = cellIndexes(frames);
    EXPECT_EQ(indexes.front(), 0x201u);
    EXPECT_EQ(indexes.back(), 0x405u);
    // Each cell is followed by its label.
    EXPECT_EQ(frames[1].kind, PreviewSlotFrameData::kText);
    EXPECT_EQ(frames[1].index, frames[0].index);
    EXPECT_EQ(frames[1].alignments, 20);
    EXPECT_EQ(frames[1].rect, Rect(1500, 3000 + 2000 + 100, 2000, 500));
    // The five descriptions close the list. Their indexes start above the 16 bits that hold a
    // cell's row and column, so they can never equal a cell's index.
    EXPECT_EQ(frames[frames.size() - 5].index, 0x10000u);
    EXPECT_EQ(frames.back().index, 0x50000u);
    EXPECT_EQ(frames.back().alignments, 10);
}

TEST(SamplePrintPage, OmnidirectionalPatternHasItsThirtySevenCells) {
    const SamplePrintLayoutData layout("p", PatternPrintPatternLarge, gridValues(7, 7));
    const auto frames = SamplePrintPageDataCreator::create(layout, PatternPrintPatternLarge,
                                                           PatternPrintCorrectionColorBalance,
                                                           PatternPrintColorBalanceAll, false);
    // Of the 49 places, those whose row and column differ by more than 3 are left out: 3 + 2 + 1 =
    // 6 in each of two opposite corners, and 49 - 12 = 37.
    EXPECT_EQ(cellIndexes(frames).size(), 37u);
    const int pitch = 2000 + 800;
    bool found = false;
    for (const auto& f : frames) {
        if (f.kind == PreviewSlotFrameData::kImage && f.index == 0x303) {
            // The middle cell lies at 3000 + 3 x 2800 = 11400 down and 1500 + 3 x 2200 = 8100
            // across. Places left out still take up their room, so a cell's position follows from
            // its row and column and not from how many cells came before it.
            EXPECT_EQ(f.rect.getTop(), 3000 + 3 * pitch);
            EXPECT_EQ(f.rect.getLeft(), 1500 + 3 * 2200);
            found = true;
        }
        if (f.kind == PreviewSlotFrameData::kImage) {
            const int r = static_cast<int>(f.index >> 8), c = static_cast<int>(f.index & 0xff);
            EXPECT_LE(std::abs(r - c), 3);
        }
    }
    // Without this the position checks in the loop would pass unnoticed if the middle cell were
    // never built.
    EXPECT_TRUE(found);
}

TEST(SamplePrintPage, DirectionalAndToningIndexes) {
    const SamplePrintLayoutData four("p", PatternPrintPatternMedium, gridValues(4, 3));
    const auto directional = cellIndexes(SamplePrintPageDataCreator::create(
        four, PatternPrintPatternMedium, PatternPrintCorrectionColorBalance,
        PatternPrintColorBalanceRed, false));
    // A directional page is not centred: its four rows are numbered 3 to 6 and its three columns 0
    // to 2.
    EXPECT_EQ(directional.front(), 0x300u);
    EXPECT_EQ(directional.back(), 0x602u);

    const SamplePrintLayoutData five("p", PatternPrintPatternSmall, gridValues(5, 5));
    const auto toning = cellIndexes(SamplePrintPageDataCreator::create(
        five, PatternPrintPatternSmall, PatternPrintCorrectionColorBalance,
        PatternPrintColorBalanceAll, true));
    // Toning numbers its cells in yet another way. A centred 5 by 5 grid would begin at 0x101, but
    // here the first cell is row 0, column 6.
    EXPECT_EQ(toning.front(), 0x006u);
}

TEST(SamplePrintPage, EmptyGridKeepsTheDescriptionsAndUnknownTextDirectionFails) {
    // No rows but three columns gives 0 x 3 = 0 slots, which is a valid record: only the five
    // descriptions come out.
    const SamplePrintLayoutData empty("p", PatternPrintPatternSmall, gridValues(0, 3));
    EXPECT_EQ(SamplePrintPageDataCreator::create(empty, PatternPrintPatternSmall,
                                                 PatternPrintCorrectionBrightnessContrast,
                                                 PatternPrintColorBalanceAll, false)
                  .size(),
              5u);
    auto values = gridValues(1, 1);
    // The rest of the 1 by 1 record is valid, so the exception can only come from the text
    // direction.
    values.textRotateType = 3;
    const SamplePrintLayoutData bad("p", PatternPrintPatternSmall, values);
    EXPECT_THROW(SamplePrintPageDataCreator::create(bad, PatternPrintPatternSmall,
                                                    PatternPrintCorrectionBrightnessContrast,
                                                    PatternPrintColorBalanceAll, false),
                 std::invalid_argument);
}

TEST(SamplePrintPage, RecordsThatDoNotFitAPageAreRefusedBeforeAnyCellIsBuilt) {
    using Change = void (*)(SamplePrintLayoutData::Values&);
    // Each change spoils one field of a valid 3 by 3 record. The huge row counts and -1 columns
    // also disagree with the 9 slots left in numSlots, and 10 slots disagree with 3 x 3. A NaN
    // font size compares false with every number, so a check that only asks for too small or too
    // large would let it through.
    const Change changes[] = {
        [](SamplePrintLayoutData::Values& v) { v.numVSlots = 2147483647; },
        [](SamplePrintLayoutData::Values& v) { v.numVSlots = 30000000; },
        [](SamplePrintLayoutData::Values& v) { v.numHSlots = -1; },
        [](SamplePrintLayoutData::Values& v) { v.numSlots = 10; },
        [](SamplePrintLayoutData::Values& v) { v.paperWidth = 1800001; },
        [](SamplePrintLayoutData::Values& v) { v.slotWidth = 2147483000; },
        [](SamplePrintLayoutData::Values& v) { v.marginLeft = -1; },
        [](SamplePrintLayoutData::Values& v) { v.textLeft = -29701; },
        [](SamplePrintLayoutData::Values& v) { v.fontSize = std::nan(""); },
    };
    for (const Change change : changes) {
        // Starts from fresh values each time, so that a refusal belongs to this change and not to
        // an earlier one.
        auto values = gridValues(3, 3);
        change(values);
        const SamplePrintLayoutData layout("p", PatternPrintPatternMedium, values);
        // fitsPage reports the problem as a result, while create throws for the same record. The
        // refusal has to come before the cells are built, as a grid of 2147483647 rows would
        // exhaust memory first.
        EXPECT_FALSE(layout.fitsPage());
        EXPECT_THROW(SamplePrintPageDataCreator::create(layout, PatternPrintPatternMedium,
                                                        PatternPrintCorrectionColorBalance,
                                                        PatternPrintColorBalanceRed, false),
                     std::invalid_argument);
    }
    // Eight rows fit no pattern page but toning's nine-row grid.
    const SamplePrintLayoutData eight("p", PatternPrintPatternMedium, gridValues(8, 1));
    EXPECT_THROW(SamplePrintPageDataCreator::create(eight, PatternPrintPatternMedium,
                                                    PatternPrintCorrectionColorBalance,
                                                    PatternPrintColorBalanceRed, false),
                 std::invalid_argument);
    // The same record passes once the last argument asks for a toning page, so the row limit
    // depends on the kind of page and not on the record alone.
    EXPECT_NO_THROW(SamplePrintPageDataCreator::create(eight, PatternPrintPatternMedium,
                                                       PatternPrintCorrectionColorBalance,
                                                       PatternPrintColorBalanceRed, true));
    // The largest record allowed builds its cells.
    auto values = gridValues(7, 7);
    // Every length is at its limit at once, which puts the last column at 1 + 6 x 2 = 13 paper
    // sides, and these sums still have to fit an int. The cells lie far off the paper and are
    // built all the same: the record check bounds the single numbers and does not ask whether the
    // grid fits.
    values.paperWidth = values.paperHeight = SamplePrintLayoutData::kMaxPaperSide_100mm;
    values.slotWidth = values.slotHeight = values.spacingWidth = values.spacingHeight =
        values.marginLeft = values.marginTop = values.textRight = values.fontHeight =
            SamplePrintLayoutData::kMaxPaperSide_100mm;
    const SamplePrintLayoutData largest("p", PatternPrintPatternLarge, values);
    EXPECT_EQ(SamplePrintPageDataCreator::create(largest, PatternPrintPatternLarge,
                                                 PatternPrintCorrectionBrightnessContrast,
                                                 PatternPrintColorBalanceAll, false)
                  .size(),
              2u * 49u + 5u);
}

// A resource folder of its own per test.
class SamplePrintFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::string(std::getenv("HOME")) + "/layoutgen-res-" + info->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        common::Preferences::resetRegistryForTesting();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before a resource manager opens it. An existing file is replaced.
        std::ofstream(folder_ + "/" + name) << text;
    }
    // copy_file throws when the target exists, so a test that wrote a file of this name has to
    // remove it before copying.
    void copyShipped(const std::string& name) {
        std::filesystem::copy_file(std::string(MQT_LAYOUTGEN_RESOURCE_DIR) + "/" + name,
                                   folder_ + "/" + name);
    }
    std::string folder_;
};

// Gives all eight tables the same single cell at row 0, column 0, for parameter size 1 (medium)
// only. Small and large have no entry, which the tests use to reach the error paths.
std::string colorTableWith(const std::string& cellText) {
    std::string tables;
    for (const char* key : {"ForALL", "ForALLMono", "ForRGB", "ForRGBMono", "ForCMY", "ForCMYMono",
                            "ForBrightnessContrast", "ForXYMono"}) {
        tables += std::string("<key>") + key +
                  "</key><array><dict><key>ParameterSize</key><integer>1</integer>"
                  "<key>ColorParameterArray</key><array><array><string>" +
                  cellText + "</string></array></array></dict></array>";
    }
    return "<dict><key>SamplePrintColorTable</key><dict>" + tables + "</dict></dict>";
}

TEST_F(SamplePrintFiles, CellsAreParsedWithEmptyPartsAndWrapToSignedBytes) {
    struct Case {
        const char* cell;
        bool colorTableEmpty;
        std::vector<int8_t> stored;
    };
    // Two parts are too few for a table of three components, so the first case leaves ForALL
    // empty. A trailing comma adds an empty third part, which reads as 0, as does the text x. A
    // fourth part is kept, and 200 does not fit a signed byte and becomes 200 - 256 = -56.
    const Case cases[] = {
        {"5,-3", true, {}},
        {"5,-3,", false, {5, -3, 0}},
        {"1,2,3,4", false, {1, 2, 3, 4}},
        {"200,0,x", false, {-56, 0, 0}},
    };
    for (const Case& c : cases) {
        write(SamplePrintResourceManager::kColorTableFile, colorTableWith(c.cell));
        SamplePrintResourceManager resources(folder_);
        resources.initialize();
        const auto* all = resources.colorTable("ForALL");
        EXPECT_EQ(all->empty(), c.colorTableEmpty) << c.cell;
        // The two-component tables accept every case.
        ASSERT_EQ(resources.colorTable("ForBrightnessContrast")->size(), 1u);
        if (!c.colorTableEmpty) {
            // The key 1 is the parameter size; the two indexes after it are the row and the
            // column.
            EXPECT_EQ(all->at(1)[0][0], c.stored) << c.cell;
        }
    }
}

TEST_F(SamplePrintFiles, DeltasFollowTheDirectionAndAreClamped) {
    write(SamplePrintResourceManager::kColorTableFile, colorTableWith("1,2,3"));
    SamplePrintResourceManager resources(folder_);
    resources.initialize();
    int c = 0, m = 0, y = 0;
    // The direction decides which component gets which number of the cell 1,2,3. For green the
    // first goes to magenta, the second to yellow and the third to cyan, each added to a start of
    // 0.
    resources.adjustSamplePrintColorParameter(0, 0, c, m, y, PatternPrintParameterMedium,
                                              PatternPrintColorBalanceGreen, false);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(y, 2);
    SamplePrintCorrectionValues values;
    // The cell adds 1 to brightness and 2 to contrast: 49 + 1 = 50 lands exactly on the upper
    // limit, and -50 + 2 = -48 moves away from the lower one. The third number plays no part in
    // either.
    values.brightness = 49;
    values.contrast = -50;
    values.monochromePointX = -100;
    const auto bc = resources.getParameterAdjustedCorrectionSetting(
        values, 0, 0, PatternPrintCorrectionBrightnessContrast, PatternPrintColorBalanceAll,
        PatternPrintParameterMedium, false, false);
    EXPECT_EQ(bc.brightness, 50);
    EXPECT_EQ(bc.contrast, -48);
    // The correction comes back as a new value and the input stays as it was, so one starting
    // value can serve all cells of a page.
    EXPECT_EQ(values.brightness, 49);
    // A cell outside an existing table and a parameter size without a table fail with different
    // exceptions. Column 1 is past the single column here, and large has no table in this file.
    EXPECT_THROW(resources.getParameterAdjustedCorrectionSetting(
                     values, 0, 1, PatternPrintCorrectionBrightnessContrast,
                     PatternPrintColorBalanceAll, PatternPrintParameterMedium, false, false),
                 std::out_of_range);
    EXPECT_THROW(resources.getParameterAdjustedCorrectionSetting(
                     values, 0, 0, PatternPrintCorrectionBrightnessContrast,
                     PatternPrintColorBalanceAll, PatternPrintParameterLarge, false, false),
                 std::invalid_argument);
}

TEST_F(SamplePrintFiles, FirstEntryOfAPaperWins) {
    std::string record;
    for (const char* key :
         {"NumHSlots",      "NumVSlots",          "NumSlots",          "PaperWidth",
          "PaperHeight",    "SlotWidth",          "SlotHeight",        "SpacingWidth",
          "SpacingHeight",  "MarginTop",          "MarginBottom",      "MarginLeft",
          "MarginRight",    "FontHeight",         "SpacingSlotString", "DescriptionTop",
          "DescRightWidth", "SpaceingOmnidirect", "TextRotateType",    "TextLeft",
          "TextRight"}) {
        // The integer fields are all 1 and the same in both entries, so only the font size tells
        // the entries apart.
        record += std::string("<key>") + key + "</key><integer>1</integer>";
    }
    auto entry = [&](int slots) {
        return "<dict><key>PaperID</key><array><string>iso_a4_210x297mm</string></array>"
               "<key>PatternSizeArray</key><array><dict><key>PatternSize</key><integer>0</integer>"
               "<key>LayoutData</key><dict>" +
               record + "<key>FontSize</key><real>" + std::to_string(slots) +
               "</real></dict></dict></array></dict>";
    };
    // Both entries name the same paper and pattern size. The second, with font size 9, is ignored
    // and does not overwrite the 7, so the order of entries in the file matters.
    write(SamplePrintResourceManager::kLayoutFile, "<dict><key>SamplePrintLayoutInfo</key><array>" +
                                                       entry(7) + entry(9) + "</array></dict>");
    SamplePrintResourceManager resources(folder_);
    resources.initialize();
    ASSERT_EQ(resources.layoutTable().size(), 1u);
    const auto& data = resources.layoutTable().at("iso_a4_210x297mm").at(0);
    EXPECT_DOUBLE_EQ(data.fontSize(), 7.0);
    EXPECT_EQ(data.paperSizeID(), "iso_a4_210x297mm");
    EXPECT_TRUE(data.SameData(data));
}

// The shipped resources: every pattern-print paper has every pattern size in
// both layout files, and every cell of every pattern finds its correction in
// every parameter size.
TEST(SamplePrintResources, ShippedFilesCoverEveryPaperSizeAndCell) {
    SamplePrintResourceManager resources(MQT_LAYOUTGEN_RESOURCE_DIR);
    resources.initialize();
    for (const char* name : {"ForALL", "ForALLMono", "ForRGB", "ForRGBMono", "ForCMY", "ForCMYMono",
                             "ForBrightnessContrast", "ForXYMono"}) {
        // One entry for each of the parameter sizes 0 to 2.
        EXPECT_EQ(resources.colorTable(name)->size(), 3u) << name;
    }
    struct Mode {
        PatternPrintCorrectionTypeID type;
        PatternPrintColorBalanceTypeID balance;
        bool mono, monoXY;
    };
    // Seven directions, each in colour and monochrome, make 14 modes; brightness with contrast and
    // monochrome toning bring them to 16.
    std::vector<Mode> modes;
    for (int b = 1; b <= 7; ++b) {
        for (bool mono : {false, true}) {
            modes.push_back({PatternPrintCorrectionColorBalance,
                             static_cast<PatternPrintColorBalanceTypeID>(b), mono, false});
        }
    }
    modes.push_back(
        {PatternPrintCorrectionBrightnessContrast, PatternPrintColorBalanceAll, false, false});
    modes.push_back({PatternPrintCorrectionColorBalance, PatternPrintColorBalanceAll, true, true});
    // Two tables, 8 papers and 3 pattern sizes give 48 records, and with 16 modes 768 pages. The
    // ASSERTs on count come before each at, so a gap in the files is reported by paper and size
    // instead of ending in an exception.
    for (const auto* table : {&resources.layoutTable(), &resources.xyMinLayoutTable()}) {
        ASSERT_EQ(table->size(), 8u);
        for (const char* paper : kPapers) {
            ASSERT_EQ(table->count(paper), 1u) << paper;
            for (int size = 0; size <= 2; ++size) {
                const auto& sizes = table->at(paper);
                ASSERT_EQ(sizes.count(size), 1u) << paper << " " << size;
                const SamplePrintLayoutData& layout = sizes.at(size);
                for (const Mode& mode : modes) {
                    const auto frames = SamplePrintPageDataCreator::create(
                        layout, static_cast<PatternPrintPatternSizeID>(size), mode.type,
                        mode.balance, mode.monoXY);
                    for (const auto& f : frames) {
                        // Every frame lies on the paper.
                        EXPECT_GE(f.rect.getLeft(), 0);
                        EXPECT_GE(f.rect.getTop(), 0);
                        EXPECT_LE(f.rect.getRight(), layout.paperWidth_100mm()) << paper;
                        EXPECT_LE(f.rect.getBottom(), layout.paperHeight_100mm()) << paper;
                        // Only cells have a correction. A description index such as 0x10000 would
                        // be read as row 256, which no table has.
                        if (f.kind != PreviewSlotFrameData::kImage) {
                            continue;
                        }
                        for (int p = 0; p <= 2; ++p) {
                            // The empty braces pass neutral starting values; what counts here is
                            // that the lookup finds the cell.
                            EXPECT_NO_THROW(resources.getParameterAdjustedCorrectionSetting(
                                {}, static_cast<int>(f.index >> 8),
                                static_cast<int>(f.index & 0xff), mode.type, mode.balance,
                                static_cast<PatternPrintParameterSizeID>(p), mode.mono,
                                mode.monoXY))
                                << paper << " " << size << " " << f.index;
                        }
                    }
                }
            }
        }
    }
}

TEST(SamplePrintResources, NeighbouringCellsStepEvenlyAroundTheCurrentValue) {
    SamplePrintResourceManager resources(MQT_LAYOUTGEN_RESOURCE_DIR);
    resources.initialize();
    SamplePrintCorrectionValues zero;
    std::set<int> brightness;
    // Walks along the middle row of the table. Column 3 is the current value, and each column away
    // from it is a step of 5, so the seven columns run from -15 to 15. The set would shrink if two
    // columns gave the same brightness.
    for (int c = 0; c < 7; ++c) {
        brightness.insert(resources
                              .getParameterAdjustedCorrectionSetting(
                                  zero, 3, c, PatternPrintCorrectionBrightnessContrast,
                                  PatternPrintColorBalanceAll, PatternPrintParameterMedium, false,
                                  false)
                              .brightness);
    }
    EXPECT_EQ(brightness, (std::set<int>{-15, -10, -5, 0, 5, 10, 15}));
    // The middle cell changes nothing even at the largest step, so the page always shows the
    // current setting at its centre.
    const auto middle = resources.getParameterAdjustedCorrectionSetting(
        zero, 3, 3, PatternPrintCorrectionColorBalance, PatternPrintColorBalanceAll,
        PatternPrintParameterLarge, false, false);
    EXPECT_EQ(middle.colorBalanceC, 0);
    EXPECT_EQ(middle.colorBalanceM, 0);
    EXPECT_EQ(middle.colorBalanceY, 0);
}

// Adds settings and a request for an A4 page to the resource folder. A test whose result depends
// on the correction type or the pattern size sets it before calling build.
class PatternPage : public SamplePrintFiles {
protected:
    std::shared_ptr<PatternPrintSettings> settings = PatternPrintSettings::create();
    PatternPageRequest request = makeRequest();
    // Static, because it runs in a member initialiser while the fixture is still being built.
    // Image id sets and image size are left out; tests add them when they need image slots.
    static PatternPageRequest makeRequest() {
        PatternPageRequest r;
        r.paperSizeId = "iso_a4_210x297mm";
        r.paperRect = Rect(0, 0, 21000, 29700);
        return r;
    }
};

TEST_F(PatternPage, MissingUnreadableOrIncompleteResourcesGiveAnErrorAndNoPage) {
    // One model goes through all the failing builds. Each resource manager lives in its own block,
    // and the model is used only inside the block of the manager it was last given.
    PatternPrintModel model;
    {
        // The folder does not exist. initialize still returns normally, and the failure shows only
        // in the result of build.
        SamplePrintResourceManager none(folder_ + "/nothing-here");
        none.initialize();
        EXPECT_EQ(model.build(request, *settings, &none), PatternPageResult::MissingLayoutData);
        EXPECT_TRUE(model.getCells().empty());
        EXPECT_FALSE(model.getPrototypeLayout());
    }
    // The layout file breaks off in the middle of a tag. The colour tables beside it are complete,
    // so the result can only come from the layouts.
    write(SamplePrintResourceManager::kLayoutFile, "<dict><key>SamplePrintLayoutInfo</key><arr");
    copyShipped(SamplePrintResourceManager::kColorTableFile);
    {
        SamplePrintResourceManager broken(folder_);
        broken.initialize();
        EXPECT_EQ(model.build(request, *settings, &broken), PatternPageResult::MissingLayoutData);
    }
    // Layouts present, colour tables unreadable.
    std::filesystem::remove(folder_ + "/" + SamplePrintResourceManager::kLayoutFile);
    // The broken layout file has to go before the shipped one can be copied to its place.
    std::filesystem::remove(folder_ + "/" + SamplePrintResourceManager::kColorTableFile);
    copyShipped(SamplePrintResourceManager::kLayoutFile);
    write(SamplePrintResourceManager::kColorTableFile, "\x01\x02 not xml");
    {
        // The layouts are found now, so build gets as far as the colours and stops there. It
        // leaves no frames and no layout record behind, although a record was available.
        SamplePrintResourceManager noColors(folder_);
        noColors.initialize();
        EXPECT_EQ(model.build(request, *settings, &noColors),
                  PatternPageResult::IncompleteColorTable);
        EXPECT_TRUE(model.getFrames().empty());
        EXPECT_EQ(model.getCurrentLayoutData(), nullptr);
    }
    // A table too small for the page.
    write(SamplePrintResourceManager::kColorTableFile, colorTableWith("1,1,1"));
    {
        // The table has just the cell at row 0, column 0, while the page needs more. One cell
        // without a correction is enough to refuse the whole page, so no partly filled page can be
        // printed.
        SamplePrintResourceManager small(folder_);
        small.initialize();
        EXPECT_EQ(model.build(request, *settings, &small), PatternPageResult::IncompleteColorTable);
        EXPECT_TRUE(model.getCells().empty());
    }
}

TEST_F(PatternPage, AResourceWithAHugeGridGivesInvalidLayoutData) {
    std::ifstream in(std::string(MQT_LAYOUTGEN_RESOURCE_DIR) + "/" +
                     SamplePrintResourceManager::kLayoutFile);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The group is written with two digits, $01, because the text after it starts with a digit:
    // $12147483647 would be taken as group 12. The pattern changes the row count of all records,
    // so whichever one is chosen is too large.
    text = std::regex_replace(text, std::regex("(<key>NumVSlots</key>\\s*<integer>)\\d+"),
                              "$012147483647");
    write(SamplePrintResourceManager::kLayoutFile, text);
    copyShipped(SamplePrintResourceManager::kColorTableFile);
    SamplePrintResourceManager resources(folder_);
    resources.initialize();
    PatternPrintModel model;
    // The record is found, so this is not MissingLayoutData; it is refused for its numbers, and
    // before the grid is built.
    EXPECT_EQ(model.build(request, *settings, &resources), PatternPageResult::InvalidLayoutData);
    EXPECT_TRUE(model.getCells().empty());
}

TEST_F(PatternPage, ScaledCellLandsOnTheCurrentPaper) {
    // Width and height are scaled separately, so a square does not stay square: 3000 x 21590 /
    // 21000 gives 3084 and 3000 x 27940 / 29700 gives 2822. The corner moves in the same way, from
    // 1000 to 1028 and from 2000 to 1881, with fractions dropped to whole units.
    EXPECT_EQ(
        PatternPrintModel::scaleRect(Rect(1000, 2000, 3000, 3000), 21000, 29700, 21590, 27940),
        Rect(1028, 1881, 3084, 2822));
}

TEST_F(PatternPage, BuildsCellsAndDescriptionsFromTheShippedResources) {
    SamplePrintResourceManager resources(MQT_LAYOUTGEN_RESOURCE_DIR);
    resources.initialize();
    settings->setCorrectionType(PatternPrintCorrectionColorBalance);
    settings->setPatternSizeID(PatternPrintPatternLarge);
    PatternPrintModel model;
    // The request keeps the A4 paper id but gets a rectangle of another size. The id chooses the
    // record and the rectangle is what the cells are scaled to, so the two can be told apart
    // below.
    request.paperRect = Rect(0, 0, 21590, 27940);
    ASSERT_EQ(model.build(request, *settings, &resources), PatternPageResult::Built);
    const SamplePrintLayoutData* record = model.getCurrentLayoutData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->paperSizeID(), "iso_a4_210x297mm");
    // Without image ids only the five descriptions become text slots; the cells and the prototype
    // layout are there all the same.
    EXPECT_EQ(model.getTextSlots().size(), 5u);
    ASSERT_FALSE(model.getCells().empty());
    EXPECT_EQ(model.getPrototypeLayout()->getSlotRects().size(), model.getCells().size());
    const PatternCell& first = model.getCells().front();
    EXPECT_TRUE(model.getImageSlots().empty()); // no image id sets given
    EXPECT_EQ(model.findImageSlotData(100), nullptr);

    // One id set per cell, numbered from 100 in cell order, so item 100 is the first cell. These
    // numbers are what the lookups by item below expect.
    for (size_t k = 0; k < model.getCells().size(); ++k) {
        request.imageIDSets.push_back(
            std::make_shared<ImageIDSet>(ImageID(1, 0), static_cast<int32_t>(100 + k)));
    }
    request.imageSize = Size(6000, 4000);
    ASSERT_EQ(model.build(request, *settings, &resources), PatternPageResult::Built);
    ASSERT_EQ(model.getImageSlots().size(), model.getCells().size());
    const PreviewSlotFrameData* frame = model.findImageSlotData(100);
    ASSERT_NE(frame, nullptr);
    // The frame keeps the coordinates of its record, 21000 by 29700, while the cell and its image
    // slot hold the scaled ones. Comparing a frame with a slot directly would need this
    // conversion.
    EXPECT_EQ(model.getCells().front().rect,
              PatternPrintModel::scaleRect(frame->rect, 21000, 29700, 21590, 27940));
    EXPECT_EQ(*model.getImageSlots().front()->getRect_100mm(), model.getCells().front().rect);
    // The label is found under the same item number as its image and carries the same cell index.
    ASSERT_NE(model.findTextSlotData(100), nullptr);
    EXPECT_EQ(model.findTextSlotData(100)->index, frame->index);
    EXPECT_EQ(model.findTextSlotData(99999), nullptr);
    (void)first;
    const auto description = model.getTextSlots().front();
    // A description belongs to no item, so it is looked up by the slot object itself.
    EXPECT_EQ(model.findTextSlotData(*description)->index, 0x10000u);

    // Each item carries its cell's correction; an unknown item keeps the
    // given values.
    SamplePrintCorrectionValues values;
    values.colorBalanceC = 7;
    EXPECT_EQ(
        model.getAdjustedCorrectionSetting(-1, PatternPrintParameterMedium, values).colorBalanceC,
        7);
    std::set<std::tuple<int, int, int>> corrections;
    for (size_t k = 0; k < model.getCells().size(); ++k) {
        const auto v = model.getAdjustedCorrectionSetting(static_cast<int>(100 + k),
                                                          PatternPrintParameterMedium, values);
        corrections.insert({v.colorBalanceC, v.colorBalanceM, v.colorBalanceY});
    }
    // As many different corrections as cells means that no two items share one, which also shows
    // that starting from cyan 7 runs no two cells into the same limit.
    EXPECT_EQ(corrections.size(), model.getCells().size());

    // Products of type 1 use the record with 25 mm margins; the old slots
    // are no longer known.
    request.productType = 1;
    ASSERT_EQ(model.build(request, *settings, &resources), PatternPageResult::Built);
    EXPECT_EQ(model.getCurrentLayoutData()->paperSizeID(), "custom_tenzo_210x297mm_blank25mm");
    EXPECT_EQ(model.findTextSlotData(*description), nullptr);
}

// The shipped colour tables give every cell of every colour balance page,
// from a neutral start, a balance inside the -50 to 50 range (a clamped
// cell would show its neighbour's colour instead of its own step), and in
// all directions each cell its own balance.
TEST_F(PatternPage, EveryShippedColourBalanceCellKeepsItsStepInsideTheBalancesRange) {
    SamplePrintResourceManager resources(MQT_LAYOUTGEN_RESOURCE_DIR);
    resources.initialize();
    settings->setCorrectionType(PatternPrintCorrectionColorBalance);
    for (const auto pattern :
         {PatternPrintPatternSmall, PatternPrintPatternMedium, PatternPrintPatternLarge}) {
        // The size goes into the settings before the lookup, because findSamplePrintLayoutData
        // picks the record by it.
        settings->setPatternSizeID(pattern);
        const SamplePrintLayoutData* record =
            resources.findSamplePrintLayoutData("iso_a4_210x297mm", *settings, false);
        ASSERT_NE(record, nullptr);
        // Counts through the enumerators, which relies on them being consecutive from all
        // directions, 1, to magenta, 7.
        for (int type = PatternPrintColorBalanceAll; type <= PatternPrintColorBalanceMagenta;
             ++type) {
            const auto direction = static_cast<PatternPrintColorBalanceTypeID>(type);
            const auto cells = cellIndexes(SamplePrintPageDataCreator::create(
                *record, pattern, PatternPrintCorrectionColorBalance, direction, false));
            ASSERT_FALSE(cells.empty());
            for (const auto step : {PatternPrintParameterSmall, PatternPrintParameterMedium,
                                    PatternPrintParameterLarge}) {
                SCOPED_TRACE("pattern " + std::to_string(pattern) + ", direction " +
                             std::to_string(type) + ", step " + std::to_string(step));
                std::set<std::tuple<int, int, int>> balances;
                for (const SlotIndex index : cells) {
                    const auto v = resources.getParameterAdjustedCorrectionSetting(
                        {}, static_cast<int>(index >> 8), static_cast<int>(index & 0xff),
                        PatternPrintCorrectionColorBalance, direction, step, false, false);
                    for (const int value : {v.colorBalanceC, v.colorBalanceM, v.colorBalanceY}) {
                        // Exactly 50 is rejected too: after clamping, a cell meant to be 52 would
                        // also read 50, so the limit itself cannot be told from a cut value.
                        EXPECT_LT(std::abs(value), 50) << "cell " << std::hex << index;
                    }
                    balances.insert({v.colorBalanceC, v.colorBalanceM, v.colorBalanceY});
                }
                // Only the page for all directions is held to different balances for every cell.
                if (direction == PatternPrintColorBalanceAll) {
                    EXPECT_EQ(balances.size(), cells.size());
                }
            }
        }
    }
}

TEST(PatternPrintModelRules, MonochromeWithoutTonesTurnsColourBalanceIntoBrightness) {
    auto settings = PatternPrintSettings::create();
    settings->setCorrectionType(PatternPrintCorrectionColorBalance);
    // The flags are monochrome first, then whether tones are available. The settings are changed
    // in place, so the two combinations that must leave them alone come first and the one that
    // switches to brightness comes last.
    PatternPrintModel::correctPatternPrintSettings(*settings, true, true);
    EXPECT_EQ(settings->getCorrectionType(), PatternPrintCorrectionColorBalance);
    PatternPrintModel::correctPatternPrintSettings(*settings, false, false);
    EXPECT_EQ(settings->getCorrectionType(), PatternPrintCorrectionColorBalance);
    PatternPrintModel::correctPatternPrintSettings(*settings, true, false);
    EXPECT_EQ(settings->getCorrectionType(), PatternPrintCorrectionBrightnessContrast);
    // Product type 2 keeps the paper id as it is, unlike type 1, which leads to the record with
    // blank margins.
    EXPECT_EQ(PatternPrintModel::layoutPaperSizeId("iso_a4_210x297mm", 2), "iso_a4_210x297mm");
}

} // namespace
} // namespace qmk::model

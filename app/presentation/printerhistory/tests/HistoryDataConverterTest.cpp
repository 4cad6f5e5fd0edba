// The detail rows of a settings snapshot: which rows each layout category,
// borderless and roll-paper state shows and in which order, the header and
// footer position of old records, and the colour-correction rows.
#include "HistorySnapshots.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/presentation/printerhistory/DisplayPrintHistoryDataConverterPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using Converter = DisplayPrintHistoryDataConverterPresentationModel;
using presentationtest::PresentationTest;
using testing::historySnapshot;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Label and content of each item in display order, so that one comparison covers texts and order.
Rows rowsOf(const Converter::Items& items) {
    Rows rows;
    for (const auto& item : items) {
        rows.emplace_back(item->getItem(), item->getContent());
    }
    return rows;
}

// Labels alone, for tests where it matters which rows appear and not what they say.
std::vector<std::string> labelsOf(const Converter::Items& items) {
    std::vector<std::string> labels;
    for (const auto& item : items) {
        labels.push_back(item->getItem());
    }
    return labels;
}

class HistoryDataConverter : public PresentationTest {
protected:
    // Takes the category, layout and print settings from one snapshot, as all three decide which
    // rows appear.
    std::vector<std::string> layoutLabels(const model::favorite::FavoriteInfoData& data) {
        return labelsOf(Converter::convertToLayoutSettingItems(data.layoutCategoryType, data.layout,
                                                               data.printSetting));
    }
};

TEST_F(HistoryDataConverter, ShowsTheLayoutRowsOfEachCategory) {
    const std::vector<std::string> marksOff{"IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS"};
    // Category 0 with a template layout and sheet paper gives eight rows, the list the variants
    // below are measured against.
    auto data = historySnapshot("p");
    EXPECT_EQ(
        layoutLabels(data),
        (std::vector<std::string>{
            "IDS_MAIN_CHANGE_LAYOUT_MODE_TITLE", "IDS_MAIN_LAYOUT_ALIGNMENT",
            "IDS_MAIN_LAYOUT_MOVE_SLOT", "IDS_MYSETTINGS_LAYOUT_TEMPLATE",
            "IDS_MAIN_LAYOUT_APPLY_TO_ALL_PAGES", "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN",
            "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS", "IDS_MAIN_LAYOUT_BACKGROUNDBLACK"}));

    // Borderless cuts the eight rows to three: alignment, slot moving, apply to all, registration
    // marks and black background go.
    auto borderless = data;
    borderless.layout.setting.canBorderlessLayout = true;
    borderless.layout.setting.isBorderlessLayout = true;
    EXPECT_EQ(layoutLabels(borderless),
              (std::vector<std::string>{"IDS_MAIN_CHANGE_LAYOUT_MODE_TITLE",
                                        "IDS_MYSETTINGS_LAYOUT_TEMPLATE",
                                        "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN"}));

    // Category 2 loses the alignment and template rows, and its apply-to-all row speaks of images
    // instead of pages.
    auto nesting = data;
    nesting.layoutCategoryType.typeID = 2;
    EXPECT_EQ(
        layoutLabels(nesting),
        (std::vector<std::string>{
            "IDS_MAIN_CHANGE_LAYOUT_MODE_TITLE", "IDS_MAIN_LAYOUT_MOVE_SLOT",
            "IDS_MAIN_LAYOUT_APPLY_TO_ALL_IMAGES", "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN",
            "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS", "IDS_MAIN_LAYOUT_BACKGROUNDBLACK"}));

    // A customized layout shows the custom template text; an unknown type
    // an empty one.
    data.layout.currentLayoutTypeInfo.type = 0;
    // The variants above changed copies, so data is still category 0 and its row 3 is the template
    // row.
    EXPECT_EQ(rowsOf(Converter::convertToLayoutSettingItems(data.layoutCategoryType, data.layout,
                                                            data.printSetting))[3]
                  .second,
              "IDS_PRINTSETTING_LAYOUT_CUSTOM");
    data.layout.currentLayoutTypeInfo.type = 9;
    EXPECT_EQ(rowsOf(Converter::convertToLayoutSettingItems(data.layoutCategoryType, data.layout,
                                                            data.printSetting))[3]
                  .second,
              "");
}

// Category 3 puts the frame rows between the printer and the media type, and the frame's
// registration marks between the layout rows and the colour mode.
TEST_F(HistoryDataConverter, ListsTheGalleryWrapsRegistrationMarksAfterTheLayoutsOwn) {
    auto data = historySnapshot("gw");
    data.layoutCategoryType.typeID = 3;
    // A reference into data: the change made through it near the end of the test reaches
    // data.galleryWrap as well.
    auto& frame = data.galleryWrap.frameSetting;
    frame.currentImageSplit = {0, "Whole"};
    // Sizes are in hundredths of a millimetre: 25400 by 20320 is 254.0 by 203.2 mm, which is 10 by
    // 8 inches.
    frame.currentFrameSize = {1, "s1", "8x10", {25400, 20320}, false};
    frame.currentFrameThickness = {0, "Thin", 1500, true};
    frame.foldingAmount = {true, 500};
    frame.currentFrameSideEffect = {0, "Mirror"};
    frame.isUsingRegistrationMarks = true;
    frame.registrationMarks.isUsingCornerMarks = true;
    frame.registrationMarks.currentCornerMarksType = 2;
    frame.registrationMarks.canUsingInnerCornerMarks = true;
    frame.registrationMarks.isUsingInnerCornerMarks = true;
    // Negative so that the positioning row has to show a sign.
    frame.registrationMarks.offsetPosition = -300;

    const auto rows = rowsOf(Converter::createBasicSettingItems(data));
    std::vector<std::string> labels;
    for (const auto& row : rows) {
        labels.push_back(row.first);
    }
    // An empty label continues the row above it: row 3 holds the measurements of the frame size
    // named in row 2. The registration mark label comes twice, at row 20 for the layout and at row
    // 22 for the frame. The checks below pick rows by these indexes, counted from 0, so a row
    // added here shifts them.
    const std::vector<std::string> expected{
        "IDS_MYSETTINGS_PRINTER",
        "IDS_MYSETTINGS_GW_FRAME_IMAGE_SPLIT_SETTING",
        "IDS_MYSETTINGS_GW_FRAME_FRAME_SIZE_SETTING",
        "",
        "IDS_FRAME_IMAGE_ROTATE90",
        "IDS_MYSETTINGS_GW_FRAME_FRAME_THICKNESS_SETTING",
        "",
        "IDS_MYSETTINGS_GW_FRAME_FOLDING_AMOUNT_SETTING",
        "",
        "IDS_MYSETTINGS_GW_FRAME_FRAME_SIDE_EFFECT_SETTING",
        "IDS_FRAME_HAS_FOLD_LINE",
        "IDS_MYSETTINGS_MEDIATYPE",
        "IDS_MYSETTINGS_PAPERSIZE",
        "IDS_MYSETTINGS_PAPERSOURCE",
        "IDS_MYSETTINGS_PRINT_QUALITY",
        "IDS_MAIN_CHANGE_LAYOUT_MODE_TITLE",
        "IDS_MAIN_LAYOUT_MOVE_SLOT",
        "IDS_MYSETTINGS_LAYOUT_TEMPLATE",
        "IDS_MAIN_LAYOUT_APPLY_TO_ALL_IMAGES",
        "IDS_MAIN_LAYOUT_IMAGE_SLOT_POSITION_MARGIN",
        "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS",
        "IDS_MAIN_LAYOUT_BACKGROUNDBLACK",
        "IDS_MAIN_LAYOUT_ENABLE_REGISTRATIONMARKS",
        "IDS_REGISTRATIONMARKS_CORNER",
        "IDS_REGISTRATIONMARKS_INSIDE_CORNER",
        "IDS_REGISTRATIONMARKS_CENTER",
        "IDS_REGISTRATIONMARKS_POSITIONING",
        "IDS_MYSETTINGS_COLORMODE",
    };
    EXPECT_EQ(labels, expected);
    // Height before width; the Japanese style has no inside-corner text.
    EXPECT_EQ(rows[3].second,
              model::Length100mm::create(frame.currentFrameSize.size.height, false)->getText() +
                  "x" +
                  model::Length100mm::create(frame.currentFrameSize.size.width, false)->getText() +
                  model::ResourceManager::getUnitString());
    // Corner marks of type 2 are the Japanese style. The inside-corner row stays in the list with
    // empty content, even though the inner marks are switched on above.
    EXPECT_EQ(rows[23].second, "IDS_REGISTRATIONMARKS_JAPANESESTYLE");
    EXPECT_EQ(rows[24].second, "");
    // Only the sign of the -300 offset is checked, not the number or its unit.
    EXPECT_EQ(rows[26].second.front(), '-');

    // On roll paper the layout part is its type and alignment only.
    data.printSetting.currentInputBin.isRollPaper = true;
    // On sheet paper this category had seven layout rows and no alignment row. Roll paper brings
    // the alignment in and drops all the others but the layout type.
    EXPECT_EQ(layoutLabels(data), (std::vector<std::string>{"IDS_MAIN_CHANGE_LAYOUT_MODE_TITLE",
                                                            "IDS_MAIN_LAYOUT_ALIGNMENT"}));
    // An invalid frame record leaves the whole frame part out.
    frame.currentFrameSideEffect.name.clear();
    // The side effect without a name is enough to make the record invalid, and the result is an
    // empty list, not a shorter one.
    EXPECT_TRUE(
        Converter::convertToGalleryWrapInfoSettingItems(data.layoutCategoryType, data.galleryWrap)
            .empty());
}

TEST_F(HistoryDataConverter, ShowsRollPaperRowsAndTheQualityText) {
    auto data = historySnapshot("roll");
    auto& print = data.printSetting;
    print.isSupportedRollPaper = true;
    print.rollPaperOption.currentRollPaperInfo = {0, "17 in", 43180};
    print.rollPaperOption.currentRollPaperCuttingTypeInfo = {1, "Cut"};
    // The value runs against its label: 0 shows "no spaces at top and bottom" as used, and 1, set
    // further down, shows it as disregarded.
    print.rollPaperOption.currentPaperSave = 0;
    // This flag and the next make the fit-to-width and rotation rows appear. Whether the options
    // are in use is held apart and not set here, hence IDS_DISREGARD_VALUE in both rows.
    print.canFitRoll = true;
    print.canRotate90Angle = true;
    const auto rows = rowsOf(
        Converter::convertToPrintSettingSettingItems(data.layoutCategoryType, print, false, false));
    EXPECT_EQ(rows, (Rows{{"IDS_MYSETTINGS_MEDIATYPE", "Glossy"},
                          {"IDS_MYSETTINGS_PAPERSIZE", "A4"},
                          {"IDS_MYSETTINGS_PAPERSOURCE", "Sheet feeder"},
                          {"IDS_MYSETTINGS_ROLLPAPERWIDTH", "17 in"},
                          {"IDS_MYSETTINGS_ROLLPAPERAUTOMATICCUTTING", "Cut"},
                          {"IDS_MYSETTINGS_ROLLPAPERNOSPACESTOPBOTTOM", "IDS_USE_VALUE"},
                          {"IDS_MYSETTINGS_LAYOUT_FITROLLPAPERWIDTH", "IDS_DISREGARD_VALUE"},
                          {"IDS_MAIN_PRINTSETTING_ROTATE90", "IDS_DISREGARD_VALUE"},
                          {"IDS_MYSETTINGS_PRINT_QUALITY", "Standard"}}));
    print.rollPaperOption.currentPaperSave = 1;
    // The finest-quality text takes the place of the stored quality name "Standard".
    print.isFinestQuality = true;
    data.layoutCategoryType.typeID = 2;
    const auto nesting = rowsOf(
        Converter::convertToPrintSettingSettingItems(data.layoutCategoryType, print, false, false));
    // Category 2 drops the fit-to-width and rotation rows, so nine rows become seven and the
    // quality row moves from index 8 to 6.
    EXPECT_EQ(nesting.size(), 7u);
    EXPECT_EQ(nesting[5], (std::pair<std::string, std::string>{
                              "IDS_MYSETTINGS_ROLLPAPERNOSPACESTOPBOTTOM", "IDS_DISREGARD_VALUE"}));
    EXPECT_EQ(nesting[6].second, "IDS_PRINT_STRING_FINESTQUALITY");
}

TEST_F(HistoryDataConverter, DerivesTheHeaderFooterPositionOfRecordsOlderThanOneSixZero) {
    auto data = historySnapshot("text");
    auto& text = data.layout.setting.text;
    text.CanPrintHeaderSettings = true;
    text.IsPrintHeaderSettings = true;
    text.HeaderText = "Head";
    // The stored position is 0, while portrait A4 derives to 1, so the text shown tells which of
    // the two was used.
    text.CurrentHeaderFooterPositionIndex = 0;
    // Portrait on A4 (higher than wide): the short edge.
    const auto positionFor = [&](const std::string& version) {
        const auto rows = rowsOf(Converter::convertToTextSettingItems(
            data.layoutCategoryType, text, data.printSetting, data.layout, version));
        // With a header to print there are two rows, and the position is the last of them.
        EXPECT_EQ(rows.size(), 2u);
        return rows.back().second;
    };
    const auto stored = enum_localize::convertHeaderFooterPositionToString(0);
    const auto derived = enum_localize::convertHeaderFooterPositionToString(1);
    // If both positions had the same text, the checks below would pass whichever one was used.
    ASSERT_NE(stored, derived);
    // The position is derived for versions below 1.6.0 only. From 1.6.0 on the stored one counts,
    // and so it does for an empty or unreadable version.
    EXPECT_EQ(positionFor("1.5.0"), derived);
    EXPECT_EQ(positionFor("1.6.0"), stored);
    EXPECT_EQ(positionFor(""), stored);
    EXPECT_EQ(positionFor("garbage"), stored);

    struct Case {
        uint32_t orientation;
        int32_t width, height;
        bool rotated;
        model::HeaderFooterPositionID position;
    };
    // With orientation 0, paper wider than high gives 0 and paper higher than wide gives 1.
    // Rotation by 90 degrees or orientation 1 each swap the sides first: 29700 x 21000 is then
    // treated as 21000 x 29700 and gives 1. Square paper gives 0. The unknown orientation 7 gives
    // 0 even on 21000 x 29700, where orientation 0 gives 1.
    for (const Case c : {Case{0, 29700, 21000, false, 0}, Case{0, 21000, 29700, false, 1},
                         Case{0, 29700, 21000, true, 1}, Case{1, 29700, 21000, false, 1},
                         Case{1, 21000, 21000, false, 0}, Case{7, 21000, 29700, false, 0}}) {
        data.layout.currentLayoutInfo.orientation = c.orientation;
        data.printSetting.currentPaperSize.fixedFormPaperSize = {c.width, c.height};
        data.printSetting.isRotate90Angle = c.rotated;
        EXPECT_EQ(Converter::headerFooterPositionBasedOnPaperSizeAndOrientation(data.printSetting,
                                                                                data.layout),
                  c.position)
            << c.orientation << " " << c.width << "x" << c.height;
    }
}

TEST_F(HistoryDataConverter, ListsTheColourCorrectionsOfColourAndGrayscale) {
    // Each tone curve point is formatted with this string, so the anchor {128, 140} reads "(128,
    // 140)".
    harness.setString("IDS_MYSETTINGS_TONECURVE_POINT", "(%1$@, %2$@)");
    auto data = historySnapshot("c");
    auto& corrections = data.correctionSettings;
    // An unset value keeps its row and leaves the content empty, so the row count does not depend
    // on it.
    corrections.brightness = model::favorite::CorrectionSettingsData::kUnset;
    corrections.toneCurves.rgb.anchors = {{0, 0}, {128, 140}, {255, 255}};
    // The balance rows run cyan, magenta, yellow, while historySnapshot assigns cyan, yellow,
    // magenta. The values 1, 3, 2 would expose a mix-up. Only the first curve point carries the
    // channel label, and the points after it have empty ones.
    EXPECT_EQ(rowsOf(Converter::createColorSettingItems(data.colorManagement, corrections)),
              (Rows{{"IDS_MYSETTINGS_BRIGHTNESS", ""},
                    {"IDS_MYSETTINGS_CONTRAST", "-5"},
                    {"IDS_MYSETTINGS_CYAN", "1"},
                    {"IDS_MYSETTINGS_MAGENTA", "3"},
                    {"IDS_MYSETTINGS_YELLOW", "2"},
                    {"IDS_MYSETTINGS_TONECURVE", ""},
                    {"IDS_MYSETTINGS_TONECURVE_CHANNEL_RGB", "(0, 0)"},
                    {"", "(128, 140)"},
                    {"", "(255, 255)"}}));

    // Mode 3 is grayscale: the three colour balance rows give way to halftone, tone, highlight and
    // shadow. The tone curve keeps its heading but lists no points, although the RGB anchors are
    // still set.
    data.colorManagement.currentColorMode.id = 3;
    corrections.currentMonochroContrasty.name = "Soft";
    // Tone 4 is the custom one. It shows the custom text and not its name "Own", and X and Y come
    // from monochromePoint, -8 and 9, not from the tone's own point, 1 and 2.
    corrections.currentMonochroTone = {4, "Own"};
    corrections.currentMonochroTone.point = {1, 2};
    corrections.monochromePoint = {-8, 9};
    corrections.applyDarkerTone = true;
    EXPECT_EQ(rowsOf(Converter::createColorSettingItems(data.colorManagement, corrections)),
              (Rows{{"IDS_MYSETTINGS_BRIGHTNESS", ""},
                    {"IDS_MYSETTINGS_CONTRAST", "-5"},
                    {"IDS_MYSETTINGS_HALFTONE", "Soft"},
                    {"IDS_MYSETTINGS_MONOCHROME_TONE", "IDS_MAIN_MYSETTINGS_CUSTOM"},
                    {"IDS_MYSETTINGS_MONOCHROME_TONE_X", "-8"},
                    {"IDS_MYSETTINGS_MONOCHROME_TONE_Y", "9"},
                    {"IDS_MYSETTINGS_HIGHLIGHT", "6"},
                    {"IDS_MYSETTINGS_SHADOW", "7"},
                    {"IDS_MYSETTINGS_CORRECTION_TONE_DARKERCOLORTONE", "IDS_USE_VALUE"},
                    {"IDS_MYSETTINGS_TONECURVE", ""}}));
}

TEST_F(HistoryDataConverter, ShowsTheColourManagementRowsOfTheMode) {
    harness.setString("IDS_MYSETTINGS_AUTO", "Auto (%1$@)");
    auto color = historySnapshot("cm").colorManagement;
    color.currentColorMode = {0, "ICC"};
    // An automatic profile is shown through the IDS_MYSETTINGS_AUTO format with the file name
    // inside, as "Auto (paper.icc)".
    color.currentProfile.isAuto = true;
    color.currentProfile.fileName = "paper.icc";
    color.currentMatchingMethod = {0, "Perceptual"};
    // Being able to use HRP adds two rows, one for HRP and one for LRP. Neither is switched on
    // here, so both read as disregarded.
    color.canHRP = true;
    EXPECT_EQ(rowsOf(Converter::convertToColorManagementSettingItems(color)),
              (Rows{{"IDS_MYSETTINGS_COLORMODE", "ICC"},
                    {"IDS_MYSETTINGS_PRINTER_PROFILE", "Auto (paper.icc)"},
                    {"IDS_MYSETTINGS_COLOR_MATCHING", "Perceptual"},
                    {"IDS_MAIN_HRP", "IDS_DISREGARD_VALUE"},
                    {"IDS_HRP_LRP", "IDS_DISREGARD_VALUE"}}));
}

class PrintHistoryEntry : public PresentationTest {};

TEST_F(PrintHistoryEntry, IsAFreeSnapshotOfTheEntryWithAnEmptyNameForAnEmptyImage) {
    harness.setString("IDS_MYSETTINGS_IMAGE_FILE_NAME_SUFFIX", " (wrap)");
    auto data = historySnapshot("Print 1");
    // Category 3 appends the suffix to the image name, giving "Print 1.jpg (wrap)". The favourite
    // test shows category 0 without it.
    data.layoutCategoryType.typeID = 3;
    const auto entry = model::PrintHistoryInfo::create(data);
    const auto row = PrintHistoryInfoPresentationModel::create(*entry);
    EXPECT_EQ(row->getName(), "Print 1");
    EXPECT_EQ(row->getImageFileName(), "Print 1.jpg (wrap)");
    ASSERT_NE(row->getPrintTime(), nullptr);
    EXPECT_EQ(row->getPrintTime()->getDateTime(), model::DateTime(1700000000).getDateTime());
    // create makes a new row on each call, even for the same entry, while convert further down
    // returns the one already mapped.
    const auto again = PrintHistoryInfoPresentationModel::create(*entry);
    EXPECT_NE(again, row);
    EXPECT_EQ(again->getName(), row->getName());
    // A row made by create is not tied to its history entry, so converting it back gives null. In
    // a list the null keeps its place.
    EXPECT_EQ(PrintHistoryInfoPresentationModel::convert(row), nullptr);
    EXPECT_EQ(PrintHistoryInfoPresentationModel::convert(std::vector{row}),
              (std::vector<std::shared_ptr<model::PrintHistoryInfo>>{nullptr}));

    // The suffix must not be put on an empty image name, or category 3 would show " (wrap)" alone.
    for (const int64_t category : {0, 3}) {
        data.layoutCategoryType.typeID = category;
        data.printHistory.imageFileName.clear();
        EXPECT_EQ(PrintHistoryInfoPresentationModel::create(*model::PrintHistoryInfo::create(data))
                      ->getImageFileName(),
                  "")
            << category;
    }

    // The class's mapping: one entry per history entry, forgotten with it.
    auto bound = model::PrintHistoryInfo::create(data);
    const auto mapped = PrintHistoryInfoPresentationModel::convert(bound);
    EXPECT_EQ(PrintHistoryInfoPresentationModel::convert(bound), mapped);
    EXPECT_EQ(PrintHistoryInfoPresentationModel::convert(mapped), bound);
    // bound is the last owner of the history entry. The mapping does not keep the entry alive, so
    // the row, still held by mapped, now converts to null.
    bound.reset();
    EXPECT_EQ(PrintHistoryInfoPresentationModel::convert(mapped), nullptr);
}

} // namespace
} // namespace qmk::view_model

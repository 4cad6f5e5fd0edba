// The print settings area of the started application's settings panel, on
// the emulator's roll printer: the media type, paper size, paper source and
// print quality lists, the smaller controls by status and layout category,
// and what the choices send to the print setting.
#include "qmk/layout/Layout.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printsettings/CustomPrintQualityWindowPresentationModel.h"
#include "qmk/presentation/printsettings/DisplayPrintQualityInfoPresentationModel.h"
#include "qmk/presentation/printsettings/DisplayQualityType.h"
#include "qmk/presentation/printsettings/InputBinPresentationModel.h"
#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeItemType.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::DisplayQualityType;
using view_model::PrintSettingsAreaPresentationModel;
using Names = std::vector<std::string>;

// The area is checked in both directions between the panel's lists and the print setting: some
// tests change the print setting and read the area's rows, indexes and flags, others choose
// through the area and read the print setting. A paper size or print quality is chosen with the
// setter followed by selectedPaperSize or selectedPrintQuality. Windows opened by a choice are
// answered by harness handlers registered beforehand. A quality's row number and its index in the
// print setting are different numbers, because the rows leave out some qualities and add rows of
// their own.
constexpr const char* ROLL_WINDOW = "RollPaperOptionWindowPresentationModel";
constexpr const char* QUALITY_WINDOW = "CustomPrintQualityWindowPresentationModel";

// Builds one entry for the print setting's quality list. The two flags decide how the area shows
// it: enabled and existing gives a row of its own, enabled without existing is reached through the
// custom window, and neither gives no row at all.
std::shared_ptr<model::PrintQualityInfo> quality(int id, const std::string& name, bool enabled,
                                                 bool existing) {
    auto info = model::PrintQualityInfo::create();
    info->setId(static_cast<dp::PrintQuality>(id));
    info->setName(name);
    info->setIsEnabled(enabled);
    info->setIsExisting(existing);
    return info;
}

class PrintSettingsArea : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // A fatal failure in the base SetUp returns only to this point, so it is asked for before
        // the application is used.
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        area = window->getBasicSettingsPanelUserControlViewModel()->getPrintSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
        // Taken from the area itself, so that the tests change the very object whose values the
        // area shows.
        printSetting = area->getPrintSetting();
        ASSERT_NE(printSetting, nullptr);
    }
    void TearDown() override {
        // Let go in the reverse order of fetching, and before the base class ends the application.
        printSetting.reset();
        area.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // The names of the shown quality rows, with the custom and settings rows
    // as "custom" and "settings".
    Names qualityRows() const {
        Names names;
        for (const auto& row : area->getPrintQualityItems()) {
            switch (row->getType()) {
            case DisplayQualityType::Custom:
                names.push_back("custom");
                break;
            case DisplayQualityType::Setting:
                names.push_back("settings");
                break;
            case DisplayQualityType::FinestQuality:
                names.push_back("finest");
                break;
            // Ordinary rows appear under their own names, so the qualities made for the tests must
            // not be called custom, settings or finest.
            default:
                names.push_back(row->getName());
            }
        }
        return names;
    }
    // Qualities A (existing), B (enabled, not existing), C (existing) with
    // the one at the index current.
    void useQualities(int32_t current, bool custom = false) {
        // The index and the custom flag are set before the list, so that they are in place when
        // the new qualities arrive. B, enabled but without a row, is the reason for the settings
        // row: current 2 gives A, C, settings, and current 1 gives A, C, custom, settings.
        printSetting->setCurrentPrintQualityIndex(current);
        printSetting->setUseCustomPrintQuality(custom);
        printSetting->setPrintQualities({quality(1, "A", true, true), quality(2, "B", true, false),
                                         quality(3, "C", true, true)});
    }
    // Finds the first source of the wanted kind in the area's list; the result is the index that
    // setFromViewModelCurrentInputBinIndex takes. Without a match the test is marked as failed and
    // -1 is returned, as ASSERT is not possible in a function with a result.
    int32_t binIndex(bool roll) const {
        const auto bins = area->getInputBins();
        for (size_t i = 0; i < bins.size(); ++i) {
            if (bins[i]->getIsRollPaper() == roll) {
                return static_cast<int32_t>(i);
            }
        }
        ADD_FAILURE() << "no bin";
        return -1;
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<PrintSettingsAreaPresentationModel> area;
    std::shared_ptr<model::PrintSetting> printSetting;
};

// ---- media types ----

TEST_F(PrintSettingsArea, MediaTypesAreGroupedUnderTheFirstCategoryThatNamesThem) {
    // The ids come from the started printer, so the categories below can name media that exist
    // beside one that does not.
    const auto media = area->getMediaTypes();
    ASSERT_EQ(media.size(), 2u);
    const std::string gloss = media[0]->getId();
    const std::string matte = media[1]->getId();
    // Each category stands for one case: the first takes both media, the second repeats one and
    // names an unknown one, the third has only the unknown one, the fourth has no entry among the
    // names, and the last repeats a media already taken. Only the first ends up as a group.
    printSetting->setMediaCategories({{"one", {gloss, matte}},
                                      {"two", {matte, "no-such-media"}},
                                      {"three", {"no-such-media"}},
                                      {"unnamed", {gloss}},
                                      {"four", {matte}}});
    printSetting->setMediaCategoryNames(
        {{"one", "First"}, {"two", "Second"}, {"three", "Third"}, {"four", "Fourth"}});
    // Announced only when both lists are set, so that the area groups the media from categories
    // and names that belong together.
    printSetting->notifyMediaTypesChanged(nullptr);

    const auto groups = area->getMediaTypeItems();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->getName(), "First");
    EXPECT_EQ(groups[0]->getItems(), media);

    // The names set before still apply. Now the category called Second comes first and takes both
    // media in its own order, matte before gloss, which leaves nothing for the other.
    printSetting->setMediaCategories({{"two", {matte, gloss}}, {"one", {gloss}}});
    printSetting->notifyMediaTypesChanged(nullptr);
    ASSERT_EQ(area->getMediaTypeItems().size(), 1u);
    EXPECT_EQ(area->getMediaTypeItems()[0]->getName(), "Second");
    EXPECT_EQ(area->getMediaTypeItems()[0]->getItems(),
              (view_model::MediaTypeDataPresentationModels{media[1], media[0]}));
}

TEST_F(PrintSettingsArea, APrinterWithoutMediaCategoriesShowsNoMediaAndNoCurrentMediaType) {
    ASSERT_FALSE(area->getMediaTypeItems().empty());
    // Only the categories are emptied; the media types themselves are not touched. The area shows
    // media through categories, so without one it has neither rows nor a current media type.
    printSetting->setMediaCategories({});
    printSetting->notifyMediaTypesChanged(nullptr);
    EXPECT_TRUE(area->getMediaTypeItems().empty());
    EXPECT_EQ(area->getCurrentMediaType(), nullptr);
}

// ---- paper sizes ----

TEST_F(PrintSettingsArea,
       ThePaperListIsTheEditRowASeparatorAndTheSizesWithMoreSeparatorsForOwnSizes) {
    auto rows = area->getPaperSizeItems();
    // Without custom or recent sizes the list is two rows longer than the paper sizes: the edit
    // row and one separator.
    ASSERT_EQ(rows.size(), area->getPaperSizes().size() + 2);
    EXPECT_EQ(rows[0], area->getEditSizeRow());
    EXPECT_EQ(rows[0]->getItemType(), view_model::PaperSizeItemType::EditSize);
    EXPECT_EQ(rows[1], area->getSeparatorRow());
    EXPECT_TRUE(rows[1]->getIsSeparator());

    // A custom size and a recently chosen one.
    const auto printer = app->getMainModel()->getPrinter();
    // The custom size is put 1000 above the lower end of each allowed range, so it follows the
    // printer rather than fixed measures.
    const auto ranges = printSetting->customPaperSizeRanges_100mm();
    bool changed = false;
    ASSERT_EQ(printer->updateCustomPaperSizes(
                  {model::PaperSizeData::createCustom(
                      printSetting->generateCustomPaperSizeID(), "Own",
                      {ranges.first.getMin() + 1000, ranges.second.getMin() + 1000})},
                  &changed),
              MQTResult::Success);
    // The recent entry has to come from a real choice, so a printer size that is neither custom
    // nor current is looked for.
    std::shared_ptr<view_model::PaperSizeDataPresentationModel> printerSize;
    for (const auto& row : area->getPaperSizes()) {
        if (!row->getIsCustom() && row != area->getCurrentPaperSize()) {
            printerSize = row;
            break;
        }
    }
    ASSERT_NE(printerSize, nullptr);
    area->setFromViewModelCurrentPaperSize(printerSize);
    // This second call completes the choice, and the print setting is read only after it.
    area->selectedPaperSize();
    EXPECT_EQ(printSetting->getCurrentPaperSize()->getId(), printerSize->getId());

    rows = area->getPaperSizeItems();
    // The recent, custom and printer sizes now form three groups with a separator before each: one
    // edit row and three separators make four extra rows.
    ASSERT_EQ(rows.size(), area->getPaperSizes().size() + 4);
    Names kinds;
    for (const auto& row : rows) {
        // The order of the tests matters. Separators and the edit row are sorted out before an id
        // is read, and a recent row is known by its id before getIsCustom is asked, so a recent
        // custom size would count as recent.
        kinds.push_back(row->getIsSeparator()                                           ? "-"
                        : row->getItemType() == view_model::PaperSizeItemType::EditSize ? "edit"
                        : row->getId().find("_selectHistory") != std::string::npos      ? "recent"
                        : row->getIsCustom()                                            ? "custom"
                                             : "printer");
    }
    // unique joins only equal neighbours, so each run of sizes shrinks to one word while the order
    // stays visible. A group split in two would still appear twice and fail the comparison.
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    EXPECT_EQ(kinds, (Names{"edit", "-", "recent", "-", "custom", "-", "printer"}));
}

TEST_F(PrintSettingsArea, TheEditSizeRowOpensTheCustomSizesAndThenSelectsTheModelsSizeAgain) {
    int opened = 0;
    // The window is left by cancel, so the size that was in force before has to become the area's
    // selection again.
    harness.onWindow("PaperSizeSettingWindowPresentationModel", [&](WindowRun& run) {
        ++opened;
        run.as<view_model::PaperSizeSettingWindowPresentationModel>()->cancel();
    });
    const auto before = printSetting->getCurrentPaperSize();
    area->setFromViewModelCurrentPaperSize(area->getEditSizeRow());
    // The operation row itself sends nothing.
    EXPECT_EQ(printSetting->getCurrentPaperSize(), before);
    // The edit row takes effect here and not in the setter: the window opens and closes within
    // this call, and afterwards the area no longer has the edit row selected.
    area->selectedPaperSize();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(area->getPaperSizeSettingWindow(), nullptr);
    // The area holds rows and the print setting holds model sizes, hence convert. The pointers are
    // compared, so convert has to give the same row object for the same model size.
    EXPECT_EQ(area->getCurrentPaperSize(), view_model::PaperSizeDataPresentationModel::convert(
                                               printSetting->getCurrentPaperSize()));
    EXPECT_EQ(printSetting->getCurrentPaperSize()->getId(), before->getId());
}

// ---- paper sources ----

TEST_F(PrintSettingsArea, ASheetSourceAfterARollSourceWarnsOnceAndARollSourceOpensItsOptions) {
    int rollWindows = 0;
    // The roll window opens at each choice of the roll source, which makes two here, and is closed
    // without confirming anything. The sheet source opens none.
    harness.onWindow(ROLL_WINDOW, [&](WindowRun& run) {
        ++rollWindows;
        EXPECT_TRUE(run.pressCloseButton());
    });
    harness.answerMessageBox(common::MessageBoxResult::OK);
    const int32_t roll = binIndex(true);
    const int32_t sheet = binIndex(false);
    // Starts with the roll source, because the warning belongs to the change from a roll to a
    // sheet source.
    area->setFromViewModelCurrentInputBinIndex(roll);
    area->setFromViewModelCurrentInputBinIndex(sheet);
    EXPECT_EQ(printSetting->getCurrentInputBinIndex(), sheet);
    EXPECT_FALSE(area->getIsRollPaperOptionEnabled());
    area->setFromViewModelCurrentInputBinIndex(roll);
    EXPECT_TRUE(area->getIsRollPaperOptionEnabled());
    EXPECT_EQ(rollWindows, 2);
    // One box for three changes of source: neither choice of the roll adds a message.
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_ERR_DISABLED_FUNCTION");
    EXPECT_EQ(area->getRollPaperOptionWindow(), nullptr);
}

// ---- print qualities ----

TEST_F(PrintSettingsArea, QualityRowsShowTheExistingQualitiesAndACustomRowForAnOtherCurrentOne) {
    // current is an index into the print setting's list A, B, C, while row is the index expected
    // among the area's rows.
    struct Case {
        int32_t current;
        Names rows;
        int32_t row;
        bool custom;
    };
    // Index 2 is C, shown as the second row, so row 1 and no custom choice. Index 1 is B, which
    // has no row of its own: a custom row is put in before the settings row and is current as row
    // 2.
    const Case cases[] = {
        {2, {"A", "C", "settings"}, 1, false},
        {1, {"A", "C", "custom", "settings"}, 2, true},
    };
    for (const Case& c : cases) {
        useQualities(c.current);
        EXPECT_EQ(qualityRows(), c.rows) << c.current;
        EXPECT_EQ(area->getCurrentPrintQualityIndex(), c.row) << c.current;
        EXPECT_EQ(area->getUseCustomPrintQuality(), c.custom) << c.current;
    }

    // Only the finest quality: one row.
    printSetting->setIsFinestQuality(true);
    // The print setting still holds its three qualities; the finest quality flag alone replaces
    // their rows with one and disables the control.
    EXPECT_EQ(qualityRows(), Names{"finest"});
    EXPECT_EQ(area->getCurrentPrintQualityIndex(), 0);
    EXPECT_FALSE(area->getIsPrintQualityEnabled());

    // No enabled quality without a row of its own: the custom choice goes.
    printSetting->setIsFinestQuality(false);
    printSetting->setUseCustomPrintQuality(true);
    printSetting->setPrintQualities({quality(1, "A", true, true), quality(3, "C", true, true)});
    // With only A and C there is no quality that a custom row could stand for, so the area reports
    // the custom choice as off although it was set just before, and the settings row goes as well.
    EXPECT_EQ(qualityRows(), (Names{"A", "C"}));
    EXPECT_FALSE(area->getUseCustomPrintQuality());
}

TEST_F(PrintSettingsArea, TheSettingsRowFollowedByCancelSendsNothingAndShowsTheRowAgain) {
    useQualities(2);
    bool opened = false;
    harness.onWindow(QUALITY_WINDOW, [&](WindowRun& run) {
        opened = true;
        EXPECT_TRUE(run.pressCloseButton());
    });
    // Emptied after the preparation, so that the count at the end covers only the notifications
    // from the choice of the settings row.
    harness.clearCalls();
    // Row 2 is the settings row in A, C, settings. The window opens and is closed within this
    // call, after which the area is back on row 1.
    area->setFromViewModelCurrentPrintQualityIndex(2);
    EXPECT_TRUE(opened);
    EXPECT_EQ(area->getCurrentPrintQualityIndex(), 1);
    area->selectedPrintQuality();
    // The same quality has two numbers: C is row 1 in the area and index 2 in the print setting.
    EXPECT_EQ(printSetting->getCurrentPrintQualityIndex(), 2);
    const auto heard = harness.callsOf(*area);
    // The index ends where it began, yet one notification is expected: the view has moved to the
    // settings row by itself and has to be told to show the earlier row again.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "CurrentPrintQualityIndexChanged"), 1);
}

TEST_F(PrintSettingsArea, AnOrdinaryRowChosenWhileTheCustomRowIsCurrentDropsTheCustomRow) {
    useQualities(1);
    ASSERT_EQ(qualityRows(), (Names{"A", "C", "custom", "settings"}));
    // Row 0 is A. Once B is no longer current the custom row has nothing to stand for, so the four
    // rows become three.
    area->setFromViewModelCurrentPrintQualityIndex(0);
    EXPECT_EQ(qualityRows(), (Names{"A", "C", "settings"}));
    EXPECT_FALSE(area->getUseCustomPrintQuality());
    EXPECT_EQ(area->getCurrentPrintQualityIndex(), 0);
}

TEST_F(PrintSettingsArea, AQualityIndexThatNamesNoRowReadsNoRow) {
    // The current quality is not shown: the index is the model's position,
    // past the one row.
    printSetting->setCurrentPrintQualityIndex(1);
    // D is neither enabled nor existing, so it brings no row of its own, no custom row and no
    // settings row. The area is left with A alone while the print setting points at index 1.
    printSetting->setPrintQualities({quality(1, "A", true, true), quality(2, "D", false, false)});
    ASSERT_EQ(qualityRows(), Names{"A"});
    ASSERT_EQ(area->getCurrentPrintQualityIndex(), 1);
    // A row choice and indexes outside the rows.
    area->setFromViewModelCurrentPrintQualityIndex(5);
    area->setFromViewModelCurrentPrintQualityIndex(-1);
    // 5 lies past the end and -1 before the start; after both the index is still the 1 from
    // before.
    EXPECT_EQ(area->getCurrentPrintQualityIndex(), 1);
    // Row 0 does exist. The choice has to work although the index it replaces names no row that
    // could be read.
    area->setFromViewModelCurrentPrintQualityIndex(0);
    EXPECT_EQ(qualityRows(), Names{"A"});
    EXPECT_EQ(area->getCurrentPrintQualityIndex(), 0);

    // A confirmed custom window while the index names no row adds the
    // custom row before the last row.
    printSetting->setCurrentPrintQualityIndex(1);
    // Brings back the earlier state, since choosing row 0 has moved the index away from the
    // quality without a row.
    printSetting->setPrintQualities({quality(1, "A", true, true), quality(2, "D", false, false)});
    harness.onWindow(QUALITY_WINDOW, [](WindowRun& run) {
        const auto window = run.as<view_model::CustomPrintQualityWindowPresentationModel>();
        window->setFromViewModelCurrentCustomPrintQualityIndex(0);
        window->oK();
    });
    area->openCustomPrintQualityWindow();
    // With a single row, before the last row means at the very front, so the custom row comes
    // ahead of A.
    EXPECT_EQ(qualityRows(), (Names{"custom", "A"}));
    EXPECT_TRUE(area->getUseCustomPrintQuality());
}

// ---- the smaller controls ----

TEST_F(PrintSettingsArea, FitToRollInTheStandardCategoryTurnsOnlyANonSquarePaper) {
    // The rule tested here belongs to the standard category, so the test depends on the
    // application starting in it.
    ASSERT_EQ(area->getLayoutCategoryType(), model::kCategoryStandard);
    // Turning is allowed first, so that only the shape of the paper decides within the loop. It is
    // taken away at the end to show that the control is then disabled.
    printSetting->setCanRotate90Angle(true);
    printSetting->setIsFitRoll(true);
    struct Case {
        int32_t width;
        int32_t height;
        bool enabled;
    };
    // A paper of 21000 by 21000 disables turning and one of 21000 by 29700 enables it. In 0 by 0
    // both sides are equal too, yet the control has to stay enabled.
    for (const Case c : {Case{21000, 21000, false}, Case{21000, 29700, true}, Case{0, 0, true}}) {
        printSetting->setLayoutPaperRectSize_100mm(model::Size::create(c.width, c.height));
        EXPECT_EQ(area->getIsRotate90AngleEnabled(), c.enabled) << c.width << " x " << c.height;
    }
    // While the paper is fitted to the roll the size cannot be chosen; switching the fit off gives
    // the list back.
    EXPECT_FALSE(area->getIsPaperSizeEnabled());
    printSetting->setIsFitRoll(false);
    EXPECT_TRUE(area->getIsPaperSizeEnabled());
    printSetting->setCanRotate90Angle(false);
    EXPECT_FALSE(area->getIsRotate90AngleEnabled());
}

TEST_F(PrintSettingsArea, StatusValuesShowAndEnableTheirControlsAndAnUnknownOneLeavesThem) {
    struct Case {
        int status;
        bool coatEnabled;
        bool coatShown;
        bool crpEnabled;
        bool crpShown;
        bool purposeEnabled;
        bool purposeShown;
    };
    // The coats are emptied first, because having choices enables the control even under a
    // disabled status, as the last check of this test shows.
    printSetting->setClearCoats({});
    // Status 0 shows and enables a control, 1 shows it disabled and 2 hides it. 3 is none of these
    // and must change nothing, so its expected values are those of status 2 and it has to run
    // directly after it.
    const Case cases[] = {
        {0, true, true, true, true, true, true},
        {1, false, true, false, true, false, true},
        {2, false, false, false, false, false, false},
        // Left as the case before.
        {3, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto status = static_cast<model::StateID>(c.status);
        printSetting->setClearCoatStatus(status);
        // This status is set through the base class of the print setting, the other two on the
        // print setting itself. All three get the same value, so one case covers all the controls.
        static_cast<model::PrintSettingBase&>(*printSetting)
            .setFromObserverCrpStatus(status, nullptr);
        printSetting->setPrintPurposeStatus(status);
        EXPECT_EQ(area->getIsClearCoatEnabled(), c.coatEnabled) << c.status;
        EXPECT_EQ(area->getClearCoatVisibility(), c.coatShown) << c.status;
        EXPECT_EQ(area->getIsCRPEnabled(), c.crpEnabled) << c.status;
        EXPECT_EQ(area->getCrpVisibility(), c.crpShown) << c.status;
        // The CRP setting control follows the CRP control in both showing and enabling, so the
        // cases carry no separate values for it.
        EXPECT_EQ(area->getCrpSettingVisibility(), c.crpShown) << c.status;
        EXPECT_EQ(area->getIsCRPSettingEnabled(), c.crpEnabled) << c.status;
        EXPECT_EQ(area->getIsPrintPurposeEnabled(), c.purposeEnabled) << c.status;
        EXPECT_EQ(area->getPrintPurposeVisibility(), c.purposeShown) << c.status;
    }
    // Shown but disabled clear coat is enabled once it has choices.
    printSetting->setClearCoatStatus(model::StateID::Disabled);
    // The status is still Disabled at this point; a list with a single entry is enough to enable
    // the control.
    printSetting->setClearCoats({model::ClearCoatInfo::create()});
    EXPECT_TRUE(area->getIsClearCoatEnabled());
}

TEST_F(PrintSettingsArea, TheLayoutCategoryChoosesWhichControlsShow) {
    struct Case {
        model::TypeID category;
        bool rollWidth;
        bool paperSize;
        bool borderless;
        bool fitRoll;
        bool rotate;
    };
    // Both statuses are set to enabled first, so that the layout category alone decides whether
    // fit to roll and rotation show.
    printSetting->setFitRollStatus(model::StateID::Enabled);
    printSetting->setRotate90AngleStatus(model::StateID::Enabled);
    const auto setting = app->getMainModel()->getLayout()->getSetting();
    // Nesting shows a roll width in place of the paper size and hides fit to roll and rotation.
    // Gallery wrap keeps the paper size and rotation but hides borderless and fit to roll. Arrange
    // and standard show the same controls.
    for (const Case c : {Case{model::kCategoryNesting, true, false, true, false, false},
                         Case{model::kCategoryGalleryWrap, false, true, false, false, true},
                         Case{model::kCategoryArrange, false, true, true, true, true},
                         Case{model::kCategoryStandard, false, true, true, true, true}}) {
        // Set directly on the layout's setting and not through the category service, since only
        // the area's reaction to the category is of interest.
        setting->setFromObserverLayoutCategoryType(c.category, nullptr);
        EXPECT_EQ(area->getIsRollPaperWidthVisibility(), c.rollWidth) << c.category;
        EXPECT_EQ(area->getIsPaperSizeVisibility(), c.paperSize) << c.category;
        EXPECT_EQ(area->getIsBorderlessPrintVisibility(), c.borderless) << c.category;
        EXPECT_EQ(area->getFitRollVisibility(), c.fitRoll) << c.category;
        EXPECT_EQ(area->getRotate90AngleVisibility(), c.rotate) << c.category;
    }
}

TEST_F(PrintSettingsArea, ARollWidthChoiceReachesTheModelInNestingOnly) {
    const auto option = printSetting->getRollPaperOption();
    // Two widths are needed, so that one other than the current can be chosen.
    ASSERT_GE(option->getRollPaperOptions().size(), 2u);
    const auto setting = app->getMainModel()->getLayout()->getSetting();
    struct Case {
        model::TypeID category;
        bool applied;
    };
    for (const Case c :
         {Case{model::kCategoryArrange, false}, Case{model::kCategoryNesting, true}}) {
        setting->setFromObserverLayoutCategoryType(c.category, nullptr);
        const int32_t before = printSetting->getRollPaperOption()->getCurrentRollPaperIndex();
        // Picks a width that is not current, so the choice is a real change: from 0 it goes to 1,
        // from anything else to 0.
        const int32_t other = before == 0 ? 1 : 0;
        area->setFromViewModelCurrentRollPaperIndex(other);
        // The area shows the chosen width in both categories. The print setting takes it over in
        // nesting, while in arrange it stays at the index read before.
        EXPECT_EQ(area->getCurrentRollPaperIndex(), other) << c.category;
        EXPECT_EQ(printSetting->getRollPaperOption()->getCurrentRollPaperIndex(),
                  c.applied ? other : before)
            << c.category;
    }
}

TEST_F(PrintSettingsArea, TheSmallerChoicesReachThePrintSettingThroughItsOperations) {
    ASSERT_GE(printSetting->getClearCoats().size(), 2u);
    // The printer offers one print purpose: the model is told another index
    // first, and choosing the offered one puts it back.
    ASSERT_FALSE(printSetting->getPrintPurposes().empty());
    printSetting->setCurrentPrintPurposeIndex(-1);
    using model::SelectionStateID;
    // choose acts on the area and reached asks the print setting. Both are functions because the
    // cases run in turn, each on the state the ones before it have left.
    struct Case {
        const char* what;
        std::function<void()> choose;
        std::function<bool()> reached;
    };
    // Read before the first case runs. The targets are the opposite values, or the other one of
    // the first two coats, so that each of these choices changes something.
    const bool fitRoll = printSetting->getIsFitRoll();
    const bool rotated = printSetting->getIsRotate90Angle();
    const int32_t coat = printSetting->getCurrentClearCoatIndex() == 0 ? 1 : 0;
    // The order counts for CRP: the second case leaves it on, and the third switches it off before
    // DRP goes on. The On found afterwards therefore comes from the DRP choice and is not left
    // over.
    const Case cases[] = {
        {"clear coat", [&] { area->setFromViewModelCurrentClearCoatIndex(coat); },
         [&] { return printSetting->getCurrentClearCoatIndex() == coat; }},
        {"CRP on", [&] { area->setFromViewModelUsingCRPState(SelectionStateID::On); },
         [&] { return printSetting->getUsingCRPState() == SelectionStateID::On; }},
        // DRP on turns CRP on too (the service's rule, not the area's).
        {"CRP off, DRP on",
         [&] {
             area->setFromViewModelUsingCRPState(SelectionStateID::Off);
             area->setFromViewModelUsingDRPState(SelectionStateID::On);
         },
         [&] {
             return printSetting->getUsingDRPState() == SelectionStateID::On &&
                    printSetting->getUsingCRPState() == SelectionStateID::On;
         }},
        {"rotation", [&] { area->setFromViewModelIsRotate90Angle(!rotated); },
         [&] { return printSetting->getIsRotate90Angle() == !rotated; }},
        {"fit to roll", [&] { area->setFromViewModelIsFitRoll(!fitRoll); },
         [&] { return printSetting->getIsFitRoll() == !fitRoll; }},
        {"print purpose", [&] { area->setFromViewModelCurrentPrintPurposeIndex(0); },
         [&] { return printSetting->getCurrentPrintPurposeIndex() == 0; }},
    };
    for (const Case& c : cases) {
        c.choose();
        EXPECT_TRUE(c.reached()) << c.what;
    }
}

// ---- end to end ----

TEST_F(PrintSettingsArea, ChoicesChangeThePrintSettingAndThePrinterLibrarysSettings) {
    // A media type, a paper size and a quality row.
    const auto media = area->getMediaTypes();
    ASSERT_EQ(media.size(), 2u);
    // The media is changed before anything else, because the qualities looked up further down are
    // those the other media offers.
    const auto other = area->getCurrentMediaType() == media[0] ? media[1] : media[0];
    area->setFromViewModelCurrentMediaType(other);
    EXPECT_EQ(printSetting->getCurrentMediaType()->getId(), other->getId());

    // The first size with an id other than the current one will do; choosing the current size
    // again would prove nothing.
    std::shared_ptr<view_model::PaperSizeDataPresentationModel> size;
    for (const auto& row : area->getPaperSizes()) {
        if (row->getId() != printSetting->getCurrentPaperSize()->getId()) {
            size = row;
            break;
        }
    }
    ASSERT_NE(size, nullptr);
    area->setFromViewModelCurrentPaperSize(size);
    area->selectedPaperSize();
    EXPECT_EQ(printSetting->getCurrentPaperSize()->getId(), size->getId());

    // The other media offers an enabled quality without a row of its own
    // (the matte media's draft quality has no class): it is chosen through
    // the custom window.
    int32_t modelQuality = -1;
    const auto qualities = printSetting->getPrintQualities();
    for (size_t i = 0; i < qualities.size(); ++i) {
        // There is no break, so the last quality that fits is used. The number kept is a position
        // in the print setting's list and not a row of the area.
        if (qualities[i]->getIsEnabled() && !qualities[i]->getIsExisting()) {
            modelQuality = static_cast<int32_t>(i);
        }
    }
    ASSERT_GE(modelQuality, 0) << "every enabled quality of the other media has a row";
    // The quality must not be current yet, or the check after the choice would pass without
    // anything having been sent.
    ASSERT_NE(modelQuality, printSetting->getCurrentPrintQualityIndex());
    harness.onWindow(QUALITY_WINDOW, [&](WindowRun& run) {
        const auto window = run.as<view_model::CustomPrintQualityWindowPresentationModel>();
        // The custom window is given the index in the print setting's list, unlike the area's
        // setter below, which takes a row number.
        window->setFromViewModelCurrentCustomPrintQualityIndex(modelQuality);
        window->oK();
    });
    const auto rows = qualityRows();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.back(), "settings");
    // The settings row is the last one, so its index is the row count less one; choosing it opens
    // the custom window answered above.
    area->setFromViewModelCurrentPrintQualityIndex(static_cast<int32_t>(rows.size()) - 1);
    area->selectedPrintQuality();
    EXPECT_EQ(printSetting->getCurrentPrintQualityIndex(), modelQuality);
    EXPECT_TRUE(printSetting->getUseCustomPrintQuality());

    // What the printer library holds, read back by a new printer model.
    model::fakes::FakeCategory category;
    // A second model with its own print setting: values that agree there show that the choices
    // reached the printer library and were not merely kept in the application's model.
    auto again = model::Printer::create();
    again->initializeAtStartup(false, true, false, model::MarginBorderlessLevel::Level1, "en",
                               nullptr, nullptr, &category);
    again->updatePrinters();
    bool changed = false;
    ASSERT_EQ(again->changeCurrentPrinter(0, &changed), MQTResult::Success);
    const auto readBack = again->getPrintSetting();
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->getCurrentMediaType()->getId(), other->getId());
    EXPECT_EQ(readBack->getCurrentPaperSize()->getId(), size->getId());
    // Both positions are looked up in the list that was read back, so the check is on the
    // quality's id and not on a bare index.
    EXPECT_EQ(readBack->getPrintQualities().at(static_cast<size_t>(modelQuality))->getId(),
              readBack->getPrintQualities()
                  .at(static_cast<size_t>(readBack->getCurrentPrintQualityIndex()))
                  ->getId());
}

// The emulator's four-tank printer names its qualities after their classes
// (finest, middle, fastest): each classed quality gets a row of that name,
// a quality without a class only the settings row, and a row chosen is the
// print setting's quality.
TEST_F(PrintSettingsArea, ClassedQualitiesGetRowsNamedAfterTheirClassAndARowChosenIsTheQuality) {
    // The first media has a quality for each of the three classes and none without, so it shows
    // three named rows and no settings row. The second has two classed qualities and one without a
    // class, which brings the settings row in place of the third name.
    const struct {
        const char* media;
        Names rows;
    } cases[] = {
        {"custom-media-type-tenzo-00000000-0000-0000-0000-000000000101",
         {"Highest", "Fine", "Standard"}},
        {"custom-media-type-tenzo-00000000-0000-0000-0000-000000000102",
         {"Highest", "Fine", "settings"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.media);
        std::shared_ptr<view_model::MediaTypeDataPresentationModel> media;
        for (const auto& each : area->getMediaTypes()) {
            if (each->getId() == c.media) {
                media = each;
            }
        }
        ASSERT_NE(media, nullptr);
        // A media that is current already is not chosen again, so the case also holds for the
        // media the application starts with.
        if (area->getCurrentMediaType() != media) {
            area->setFromViewModelCurrentMediaType(media);
        }
        ASSERT_EQ(printSetting->getCurrentMediaType()->getId(), c.media);
        EXPECT_EQ(qualityRows(), c.rows);
        EXPECT_FALSE(area->getUseCustomPrintQuality());

        // Each named row chosen in turn, the last first: the print setting's
        // quality is the row's, under the row's name, and no custom one.
        const auto rows = area->getPrintQualityItems();
        // Counts down by testing before the decrement, since a size_t cannot go below zero: with
        // three rows the body sees 2, 1 and 0.
        for (size_t row = rows.size(); row-- > 0;) {
            // The settings row stands for no quality, and choosing it would open the custom
            // window, for which this test has no handler.
            if (rows[row]->getType() != DisplayQualityType::Quality) {
                continue;
            }
            SCOPED_TRACE(rows[row]->getName());
            area->setFromViewModelCurrentPrintQualityIndex(static_cast<int32_t>(row));
            area->selectedPrintQuality();
            // This is a position in the print setting's list and need not equal the row, so the
            // quality is looked up and compared by id and name.
            const int32_t index = printSetting->getCurrentPrintQualityIndex();
            ASSERT_GE(index, 0);
            const auto current = printSetting->getPrintQualities().at(static_cast<size_t>(index));
            EXPECT_EQ(current->getId(), rows[row]->getId());
            EXPECT_EQ(current->getName(), rows[row]->getName());
            EXPECT_FALSE(printSetting->getUseCustomPrintQuality());
            EXPECT_EQ(area->getCurrentPrintQualityIndex(), static_cast<int32_t>(row));
        }
    }
}

TEST_F(PrintSettingsArea, ChoosingTheRollSourceOpensTheRollPaperOptions) {
    std::shared_ptr<model::RollPaperOption> copy;
    harness.onWindow(ROLL_WINDOW, [&](WindowRun& run) {
        const auto window = run.as<view_model::RollPaperOptionWindowPresentationModel>();
        // Taken while the window is open; the shared pointer keeps the copy available for the
        // comparison after the window has closed.
        copy = window->getCopyRollPaperOption();
        EXPECT_TRUE(run.pressCloseButton());
    });
    harness.answerMessageBox(common::MessageBoxResult::OK);
    // Goes to the sheet source first, so that choosing the roll is a change and opens the window.
    // The message box answered above belongs to this step.
    area->setFromViewModelCurrentInputBinIndex(binIndex(false));
    area->setFromViewModelCurrentInputBinIndex(binIndex(true));
    ASSERT_NE(copy, nullptr);
    // Another object with equal content: what is edited in the window stays out of the print
    // setting until it is confirmed.
    EXPECT_NE(copy, printSetting->getRollPaperOption());
    EXPECT_TRUE(*copy == *printSetting->getRollPaperOption());
    EXPECT_TRUE(printSetting->getCurrentInputBin()->getIsRollPaper());
}

TEST_F(PrintSettingsArea, TheRollPaperOptionsClosedWithOKSendOnlyAChange) {
    const auto history = app->getMainModel()->getOperationHistory();
    // The null entry only makes the history non-empty, so that its clearing can be seen.
    history->pushUndoStack(nullptr);
    const auto option = printSetting->getRollPaperOption();
    ASSERT_NE(option, nullptr);
    ASSERT_GE(option->getAutoCuttings().size(), 2u);
    const int32_t cutting = option->getCurrentAutoCuttingIndex();
    // One of the first two cuttings that is not current, so that the second OK carries a real
    // change.
    const int32_t otherCutting = cutting == 0 ? 1 : 0;

    // OK without a change sends nothing: the undo history stays.
    harness.onWindow(ROLL_WINDOW, [](WindowRun& run) {
        run.as<view_model::RollPaperOptionWindowPresentationModel>()->setRollPaperOption();
    });
    area->showRollPaperOption();
    EXPECT_EQ(area->getRollPaperOptionWindow(), nullptr);
    EXPECT_TRUE(history->isUndoStatus());
    EXPECT_EQ(option->getCurrentAutoCuttingIndex(), cutting);

    // OK with a change: the copy reaches the print setting through the
    // operation service, which clears the history.
    harness.onWindow(ROLL_WINDOW, [&](WindowRun& run) {
        const auto window = run.as<view_model::RollPaperOptionWindowPresentationModel>();
        // Only the window's copy is changed here; the print setting gets the value when
        // setRollPaperOption confirms it.
        window->getCopyRollPaperOption()->setCurrentAutoCuttingIndex(otherCutting);
        window->setRollPaperOption();
    });
    area->showRollPaperOption();
    EXPECT_FALSE(history->isUndoStatus());
    // The option is fetched anew, because the one held since the start need not be the object the
    // print setting has after the OK.
    EXPECT_EQ(printSetting->getRollPaperOption()->getCurrentAutoCuttingIndex(), otherCutting);
}

} // namespace
} // namespace qmk::presentationtest

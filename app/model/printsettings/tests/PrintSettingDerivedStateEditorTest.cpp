// The derived states of the print settings through the editor's context.
#include "PrintSettingEditorBench.h"

#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/PrintQualityInfo.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

TEST(PrintSettingDerivedStateEditor, APortraitPaperTurnsOnlyWhenItFitsAcrossTheRoll) {
    struct Case {
        int32_t paperWidth;
        int32_t paperHeight;
        uint32_t rollWidth;
        TypeID category;
        bool turns;
    };
    // A turned paper lies with its height across the roll, so 29700 fits a roll of 29700 but not
    // one of 29699. Its width then runs along the roll, where 12000 is less than the 12700 at
    // which the bench's length ranges begin.
    const Case cases[] = {
        {21000, 29700, 29700, kCategoryStandard, true},
        {21000, 29700, 32900, kCategoryArrange, true},
        {21000, 29700, 29699, kCategoryStandard, false},
        {29700, 21000, 32900, kCategoryStandard, false}, // landscape
        {21000, 29700, 32900, kCategoryNesting, false},  // nesting never turns
        {21000, 29700, 32900, kCategoryGalleryWrap, true},
        {12000, 29700, 32900, kCategoryStandard, false}, // below the shortest paper
    };
    for (const auto& c : cases) {
        PrintSettingEditorBench bench;
        bench.printer();
        bench.category.category = c.category;
        // Has to follow printer(), which makes A4 the current paper.
        bench.properties().setCurrentPaperSize(
            RecordingPrintSettingManager::paper("P", c.paperWidth, c.paperHeight));
        // Changes the bench's only roll in place. The cut-sheet bin is the current one, and the
        // roll's width decides all the same.
        bench.paperSources.rollPaperOption()->getRollPaperInfo(0)->setWidth_100mm(c.rollWidth);
        EXPECT_EQ(bench.derivedStates.canRotate90AngleAtCurrentSetting(), c.turns)
            << c.paperWidth << "x" << c.paperHeight << " on " << c.rollWidth << " category "
            << c.category;
    }
}

TEST(PrintSettingDerivedStateEditor,
     WithBorderlessTheLayoutPaperDecidesAndADisabledTurnNeverTurns) {
    PrintSettingEditorBench bench;
    bench.printer();
    bench.properties().setIsBorderlessPrint(true);
    bench.properties().setLayoutPaperRectSize_100mm(Size::create(21000, 29700));
    EXPECT_TRUE(bench.derivedStates.canRotate90AngleAtCurrentSetting());
    // The current paper is still the upright A4 from printer(), so the false answer can only come
    // from the layout paper, now landscape.
    bench.properties().setLayoutPaperRectSize_100mm(Size::create(29700, 21000));
    EXPECT_FALSE(bench.derivedStates.canRotate90AngleAtCurrentSetting());
    // Once the turn is on, the same landscape layout paper is accepted, so a setting that is
    // already turned keeps its answer.
    bench.properties().setIsRotate90Angle(true);
    EXPECT_TRUE(bench.derivedStates.canRotate90AngleAtCurrentSetting());
    // The turn is still on here, which shows that the status is stronger than the setting.
    for (StateID state : {StateID::Disabled, StateID::Hidden}) {
        bench.properties().setRotate90AngleStatus(state);
        EXPECT_FALSE(bench.derivedStates.canRotate90AngleAtCurrentSetting());
    }
}

TEST(PrintSettingDerivedStateEditor, OnlyTheClearCoatAllIsUsedAndOnlyAllButWhiteLeavesWhite) {
    struct Case {
        int32_t id;
        StateID status;
        bool used;
        bool exceptWhite;
    };
    // Id 1 is the coat that counts as used and id 3 the one that leaves out white. Both need the
    // status Enabled: id 1 gives false when disabled, id 3 when hidden.
    const Case cases[] = {
        {0, StateID::Enabled, false, false},  {1, StateID::Enabled, true, false},
        {2, StateID::Enabled, false, false},  {3, StateID::Enabled, false, true},
        {1, StateID::Disabled, false, false}, {3, StateID::Hidden, false, false},
    };
    for (const auto& c : cases) {
        PrintSettingEditorBench bench;
        auto coat = ClearCoatInfo::create();
        coat->setId(static_cast<dp::ClearCoat>(c.id));
        bench.properties().setClearCoats({coat});
        bench.properties().setCurrentClearCoatIndex(0);
        bench.properties().setClearCoatStatus(c.status);
        EXPECT_EQ(bench.derivedStates.useClearCoat(), c.used) << c.id;
        EXPECT_EQ(bench.derivedStates.isCurrentClearCoatExceptionWhite(), c.exceptWhite) << c.id;
        // The list holds one coat, so index 1 points past its end. The answer is then false, even
        // for id 1, which was in use a moment before.
        bench.properties().setCurrentClearCoatIndex(1);
        EXPECT_FALSE(bench.derivedStates.useClearCoat());
    }
}

TEST(PrintSettingDerivedStateEditor, DrpFollowsCrp) {
    struct Case {
        StateID crp;
        SelectionStateID using_;
        StateID drp;
    };
    // With crp enabled, drp is enabled unless the use of crp is off, and a mixed selection counts
    // as use. The value 7 matches none of the states named here and ends as Hidden, so an unknown
    // state does not offer the setting.
    const Case cases[] = {
        {StateID::Disabled, SelectionStateID::On, StateID::Disabled},
        {StateID::Enabled, SelectionStateID::Off, StateID::Disabled},
        {StateID::Enabled, SelectionStateID::On, StateID::Enabled},
        {StateID::Enabled, SelectionStateID::Mixed, StateID::Enabled},
        {StateID::Hidden, SelectionStateID::On, StateID::Hidden},
        {static_cast<StateID>(7), SelectionStateID::On, StateID::Hidden},
    };
    for (const auto& c : cases) {
        PrintSettingEditorBench bench;
        bench.properties().setForSelfCrpStatus(c.crp);
        bench.properties().setForSelfUsingCRPState(c.using_);
        // Works out the drp status from the two states set just above, so it has to come after
        // both.
        bench.derivedStates.updateDrpStatus();
        EXPECT_EQ(bench.properties().getDrpStatus(), c.drp) << static_cast<int>(c.crp);
    }
}

TEST(PrintSettingDerivedStateEditor, TheAspectRatioIsResetWithoutAnImageSlot) {
    PrintSettingEditorBench bench;
    // The call list is compared as a whole: the reset must be the one call made to the manager.
    // The list starts empty on a bench that has just been built.
    EXPECT_EQ(bench.derivedStates.updateFitRollAspectRatio(), MQTResult::Success);
    EXPECT_EQ(bench.manager->calls, std::vector<std::string>{"resetFitRollAspectRatio"});
}

TEST(PrintSettingDerivedStateEditor, QualityNamesAndSquareLayoutPapers) {
    PrintSettingEditorBench bench;
    auto quality = PrintQualityInfo::create();
    quality->setId(static_cast<dp::PrintQuality>(3));
    quality->setName("Fine");
    bench.properties().setPrintQualities({quality});
    // Looked up by id and not by position: the quality with id 3 is at index 0. An unknown id
    // gives an empty name.
    EXPECT_EQ(bench.derivedStates.getPrintQualityName(3), "Fine");
    EXPECT_EQ(bench.derivedStates.getPrintQualityName(4), "");
    // The list has an entry, but none was made current, so there is no info to return.
    EXPECT_EQ(bench.derivedStates.currentPrintQualityInfo(), nullptr);

    bench.properties().setIsFitRoll(true);
    bench.properties().setLayoutPaperRectSize_100mm(Size::create(20000, 20000));
    EXPECT_TRUE(bench.derivedStates.isBasedOnSquareImageSize());
    // Two sides of 0 are equal as well, but an empty size must not pass for a square.
    bench.properties().setLayoutPaperRectSize_100mm(Size::create(0, 0));
    EXPECT_FALSE(bench.derivedStates.isBasedOnSquareImageSize());
    bench.category.category = kCategoryArrange;
    // Fitting to the roll is still switched on, so this shows that the arrange category rules out
    // the image size.
    EXPECT_FALSE(bench.derivedStates.isBasedOnImageSize());
}

} // namespace
} // namespace qmk::model::testing

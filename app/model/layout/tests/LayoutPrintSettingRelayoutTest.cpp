// Re-layout after the print settings changed: the decision tables row by row
// and the layout document following a changed paper.
#include "LayoutFixture.h"

#include "qmk/layout/PrintSettingRelayoutPlan.h"
#include "qmk/layout/RegisterLayoutInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using Action = Layout::PrintSettingRelayout;

// Checks re-layout at two levels. The tables feed a PrintSettingChange to planWhenPaperUnchanged
// or planWhenPaperChanged and compare the returned plan, without any layout document. The later
// tests alter the fake print setting or printer behind a Fixture, call one of the layout's update
// methods and read back slot rectangles, centring or layout type. The change has to be made before
// the update call, since the update is what brings the document in line with it.
struct Row {
    const char* name;
    Layout::PrintSettingChange change;
    Action action;
    // Prototype arguments, checked for the rows that re-generate one.
    bool inscribed = false;
    bool first = false;
    bool second = false;
    bool square = false;
};

// rollFitSame, rollFitNow, fixed, borderlessBefore, borderlessNow, rotateBefore,
// rotateNow, category, needTurnAndScale
Layout::PrintSettingChange change(bool rollFitSame, bool rollFitNow, bool fixed, bool bBefore,
                                  bool bNow, bool rBefore, bool rNow,
                                  TypeID category = kCategoryStandard, bool need = false) {
    // The braces fill the struct by position, so this order must match its field order. Seven
    // neighbouring values are bool, and swapping two of them would still compile. For example,
    // (true, false, true, false, true, false, false) reads as roll fit unchanged and off, fixed
    // layout, borderless just switched on, rotation off throughout.
    return {rollFitSame, rollFitNow, fixed, bBefore, bNow, rBefore, rNow, category, need};
}

// One table goes with one planning function, picked by paperChanged. The same change can give
// different plans: a fixed layout whose borderless setting changed has first false on an unchanged
// paper and true on a changed one.
void expectRows(const std::vector<Row>& rows, bool paperChanged) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto plan =
            paperChanged ? planWhenPaperChanged(row.change) : planWhenPaperUnchanged(row.change);
        EXPECT_EQ(plan.action, row.action);
        // The arguments are compared only for these three actions. For a row with another action
        // they are not looked at, so its defaults of false say nothing about the plan. A new
        // action that re-generates a prototype has to be added here, or its arguments go
        // unchecked.
        if (row.action == Action::Prototype ||
            row.action == Action::PrototypeThenCustomIfRegistered ||
            row.action == Action::TurnIfRotatedThenPrototypeThenCustomIfRegistered) {
            EXPECT_EQ(plan.applyInscribed, row.inscribed);
            EXPECT_EQ(plan.reinitialize.first, row.first);
            EXPECT_EQ(plan.reinitialize.second, row.second);
            EXPECT_EQ(plan.squareImages, row.square);
        }
    }
}

// What counts is the difference between before and now, not the values: the fixed row with
// borderless and rotation on both times expects Nothing. For a free layout the direction matters
// as well once roll fit changed, since leaving borderless gives the default preset while taking it
// up gives Nothing.
TEST(LayoutPrintSettingRelayout, ChoosesTheActionForAnUnchangedPaperRowByRow) {
    // In the fixed rows where roll fit changed, inscribed is false only when roll fit is now on
    // and borderless stayed the same. Switching roll fit off, or changing borderless along with
    // it, makes it true. With roll fit unchanged, a changed rotation sets first in the standard
    // category but not in nesting.
    const std::vector<Row> rows = {
        {"fixed, borderless changed", change(true, false, true, false, true, false, false),
         Action::Prototype, true, false, false, false},
        {"fixed, rotate changed, standard", change(true, false, true, false, false, false, true),
         Action::Prototype, false, true, false, false},
        {"fixed, rotate changed, nesting",
         change(true, false, true, false, false, false, true, kCategoryNesting), Action::Prototype,
         false, false, false, false},
        {"free, borderless changed", change(true, false, false, true, false, false, false),
         Action::DefaultPreset},
        {"free, rotate changed, roll fit, standard",
         change(true, true, false, false, false, false, true), Action::PrototypeOneInOne},
        {"free, rotate changed, roll fit, arrange",
         change(true, true, false, false, false, false, true, kCategoryArrange), Action::Nothing},
        {"free, rotate changed, no roll fit", change(true, false, false, false, false, true, false),
         Action::Nothing},
        {"fixed, nothing changed", change(true, false, true, true, true, true, true),
         Action::Nothing},
        {"free, nothing changed", change(true, true, false, false, false, false, false),
         Action::Nothing},
        {"roll fit on, fixed", change(false, true, true, false, false, false, false),
         Action::Prototype, false, false, false, false},
        {"roll fit off, fixed", change(false, false, true, false, false, false, false),
         Action::Prototype, true, false, false, false},
        {"roll fit on, fixed, borderless changed",
         change(false, true, true, true, false, false, false), Action::Prototype, true, false,
         false, false},
        {"roll fit changed, free, borderless left",
         change(false, true, false, true, false, false, false), Action::DefaultPreset},
        {"roll fit changed, free, borderless taken",
         change(false, true, false, false, true, false, false), Action::Nothing},
        {"roll fit changed, free, bordered", change(false, true, false, false, false, true, false),
         Action::Nothing},
    };
    expectRows(rows, false);
}

// With a changed paper, a free bordered layout is turned or scaled instead of being left alone
// once roll fit changes. The order of the two steps depends on roll fit when rotation was switched
// off: with roll fit off the layout is scaled first and then turned, with roll fit on it is turned
// first. When rotation stays on, needTurnAndScale decides between turning and scaling pages and
// scaling alone.
TEST(LayoutPrintSettingRelayout, ChoosesTheActionForAChangedPaperRowByRow) {
    // The square flag is expected only in the two fixed rows where roll fit changed. In the free
    // rows that stay borderless with roll fit unchanged, first follows the rotation: true when it
    // changed, false when it did not. When roll fit changed too, first is false although the
    // rotation changed, and the action itself contains the turn.
    const std::vector<Row> rows = {
        {"fixed, borderless changed", change(true, false, true, false, true, false, false),
         Action::Prototype, true, true, false, false},
        {"fixed, gallery wrap",
         change(true, false, true, false, false, false, true, kCategoryGalleryWrap),
         Action::Prototype, false, false, false, false},
        {"free, bordered, rotate changed, roll fit, standard",
         change(true, true, false, false, false, true, false), Action::PrototypeOneInOne},
        {"free, borderless changed, nesting",
         change(true, false, false, false, true, false, false, kCategoryNesting), Action::Prototype,
         true, false, false, false},
        {"free, borderless changed, standard",
         change(true, false, false, true, false, false, false), Action::ResetKeepingPage},
        {"free, borderless before and now, rotate changed",
         change(true, false, false, true, true, false, true),
         Action::PrototypeThenCustomIfRegistered, true, true, true, false},
        {"free, borderless before and now", change(true, false, false, true, true, false, false),
         Action::PrototypeThenCustomIfRegistered, true, false, true, false},
        {"free, never borderless, rotate same", change(true, true, false, false, false, true, true),
         Action::Nothing},
        {"free, never borderless, rotate changed, arrange",
         change(true, true, false, false, false, false, true, kCategoryArrange),
         Action::TurnThenScaleIfRollFit},
        {"free, never borderless, rotate changed, no roll fit",
         change(true, false, false, false, false, false, true), Action::TurnThenScaleIfRollFit},
        {"roll fit changed, fixed, roll fit off",
         change(false, false, true, false, false, false, true), Action::Prototype, true, true, true,
         true},
        {"roll fit changed, fixed, roll fit on",
         change(false, true, true, false, false, false, false), Action::Prototype, false, false,
         true, true},
        {"roll fit changed, free, borderless changed",
         change(false, true, false, false, true, true, false), Action::TurnIfRotatedThenReset},
        {"roll fit changed, free, borderless before and now",
         change(false, true, false, true, true, false, true),
         Action::TurnIfRotatedThenPrototypeThenCustomIfRegistered, true, false, false, false},
        {"roll fit off, free, rotate-90 switched off",
         change(false, false, false, false, false, true, false), Action::ScaleThenTurnTurnedPaper},
        {"roll fit on, free, rotate-90 switched off",
         change(false, true, false, false, false, true, false), Action::TurnThenScale},
        {"roll fit changed, free, rotate-90 switched on",
         change(false, false, false, false, false, false, true), Action::TurnThenScale},
        {"roll fit changed, free, rotate-90 kept on, pages to turn",
         change(false, true, false, false, false, true, true, kCategoryStandard, true),
         Action::TurnAndScalePages},
        {"roll fit changed, free, rotate-90 kept on, no page to turn",
         change(false, true, false, false, false, true, true), Action::Scale},
        {"roll fit changed, free, rotate-90 off",
         change(false, true, false, false, false, false, false), Action::Scale},
    };
    expectRows(rows, true);
}

TEST(LayoutPrintSettingRelayout, DoesNothingBeforeTheStartUpHasFinished) {
    // Created directly and not through Fixture, so the start-up has not run. Both updates answer
    // false in that state.
    auto layout = Layout::create();
    EXPECT_FALSE(layout->updateLayoutByPrintSettingChanged());
    EXPECT_FALSE(layout->updateLayoutWithCurrentSetting());
}

TEST(LayoutPrintSettingRelayout, LeavesAFreeBorderedLayoutOnALargerPaperWhereItWas) {
    Fixture f;
    // Makes the layout free. A fixed one would take the rows that re-generate a prototype, and its
    // slots could move.
    f.layout->changeCurrentToCustom(nullptr);
    ASSERT_FALSE(f.layout->isCurrentLayoutFixed());
    // Plain auto makes a copy, so the later update cannot change the rectangles being compared
    // with.
    const auto before = f.layout->currentLayoutPageImageSlotRects_100mm();
    f.printSetting->paper = Rect(0, 0, 29700, 42000);
    // The printable area has to be changed together with the paper. Its last two numbers are width
    // and height, so a border of 300 on each side of 29700 by 42000 leaves 29100 by 41400.
    f.printSetting->printable = Rect(300, 300, 29100, 41400);
    // True does not mean that slots moved: here the update succeeds and the rectangles stay equal.
    EXPECT_TRUE(f.layout->updateLayoutByPrintSettingChanged());
    EXPECT_EQ(f.layout->currentLayoutPageImageSlotRects_100mm(), before);
    EXPECT_EQ(f.layout->paperRect_100mm(), Rect(0, 0, 29700, 42000));
}

TEST(LayoutPrintSettingRelayout, ScalesAFreeLayoutWhenRollFitAndThePaperChange) {
    Fixture f;
    f.layout->changeCurrentToCustom(nullptr);
    // Roll fit and paper change before a single update, so the plan sees both at once. With a
    // free, bordered, unrotated layout this is the row that expects Scale.
    f.printSetting->fitRoll = true;
    // Twice 21000 by 29700 in both directions, so the factor is 2 and a slot at 1000, 1000 of 5000
    // by 4000 ends up at 2000, 2000 with 10000 by 8000. The border stays 300, so the printable
    // area does not double exactly; the expected numbers follow the paper.
    f.printSetting->paper = Rect(0, 0, 42000, 59400);
    f.printSetting->printable = Rect(300, 300, 41400, 58800);
    EXPECT_TRUE(f.layout->updateLayoutByPrintSettingChanged());
    const auto rects = f.layout->currentLayoutPageImageSlotRects_100mm();
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.front(), Rect(2000, 2000, 10000, 8000));
}

// What a walk over the page's slots reads as plain numbers is what the
// rectangles say, after the layout moved them.
TEST(LayoutPrintSettingRelayout, ThePagesSlotAreasFollowItsRectangles) {
    Fixture f;
    f.layout->changeCurrentToCustom(nullptr);
    f.printSetting->fitRoll = true;
    f.printSetting->paper = Rect(0, 0, 42000, 59400);
    f.printSetting->printable = Rect(300, 300, 41400, 58800);
    ASSERT_TRUE(f.layout->updateLayoutByPrintSettingChanged());
    std::vector<qmk::common::RectValue<int32_t>> expected;
    for (const Rect& rect : f.layout->currentLayoutPageImageSlotRects_100mm()) {
        expected.push_back(rect.getValue());
    }
    // Without this, two empty lists would compare equal and the test would pass without checking a
    // slot.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(f.layout->currentLayoutPageImageSlotAreas_100mm(), expected);
}

TEST(LayoutPrintSettingRelayout, SwapsOneAxisCentringsWhenTheRotationChangesOnlyInStandard) {
    for (const TypeID category : {kCategoryStandard, kCategoryArrange}) {
        SCOPED_TRACE(category);
        // Each category needs a fresh fixture. With a shared one, rotation would already be on in
        // the second pass and there would be no change left to react to.
        Fixture f;
        f.layout->getSetting()->setLayoutCategoryType(category);
        f.layout->getSetting()->setCurrentCenterAlignmentById(2);
        f.printSetting->rotate90 = true;
        f.layout->updateLayoutWithCurrentSetting();
        auto center = f.layout->getSetting()->getCurrentCenterAlignment();
        ASSERT_TRUE(center);
        // Alignment 2 becomes 3 in the standard category and stays 2 in arrange.
        EXPECT_EQ(center->getId(), category == kCategoryStandard ? 3u : 2u);
    }
}

TEST(LayoutPrintSettingRelayout, ARegisteredLayoutTurnsCustomOnlyWhenItNoLongerMatchesThePrinter) {
    struct Case {
        const char* name;
        const char* registeredPaper;
        bool registeredRollFit;
        const char* printerPaper;
        bool staysRegistered;
    };
    // Each row after the first breaks one condition: the registered paper is not available, the
    // printer has another paper chosen, or roll fit differs from the print setting. The first row
    // matches in all of them and is the only one to stay registered.
    for (const Case c : {Case{"matching", "A4", false, "A4", true},
                         Case{"paper not available", "Letter", false, "A4", false},
                         Case{"another paper current", "A4", false, "B5", false},
                         Case{"roll fit differs in bordered printing", "A4", true, "A4", false}}) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto list = f.layout->getRegisterLayoutInfo()->getRegisteredLayoutSettingList();
        ASSERT_TRUE(list);
        auto registered =
            RegisteredLayoutSetting::create(c.registeredPaper, false, c.registeredRollFit,
                                            kCategoryStandard, LayoutOrientationPortrait, {});
        // This ID links the registered setting to the layout type chosen below, so both places
        // must use the same text.
        registered->setLayoutID("id-1");
        list->setSettings({registered});
        f.layout->setCurrentLayoutTypeInfo(LayoutTypeInfo::createUserSettingLayout("id-1", "r"));
        ASSERT_TRUE(f.layout->isCurrentLayoutUserSetting());
        const auto before = f.layout->currentLayoutPageImageSlotRects_100mm();
        // Set only after the registered layout is current, so that the update is what finds the
        // mismatch.
        f.printer.paperSizeID = c.printerPaper;
        EXPECT_TRUE(f.layout->updateLayoutByPrintSettingChanged());
        EXPECT_EQ(f.layout->isCurrentLayoutUserSetting(), c.staysRegistered);
        // Holds in all four rows: becoming custom changes the kind of layout but leaves the slots
        // where they are.
        EXPECT_EQ(f.layout->currentLayoutPageImageSlotRects_100mm(), before);
    }
}

TEST(LayoutPrintSettingRelayout, KnowsTheNestingCategory) {
    Fixture f;
    EXPECT_FALSE(f.layout->isTypeNesting());
    // No update call is needed in between, because the answer follows the category in the settings
    // directly.
    f.layout->getSetting()->setLayoutCategoryType(kCategoryNesting);
    EXPECT_TRUE(f.layout->isTypeNesting());
}

} // namespace
} // namespace qmk::model

// Nesting, gallery wrap, the margin level and one-way printing through the
// layout mode editor's context.
#include "PrintSettingEditorBench.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// While nesting, the level in use is held at 0 and a new choice is only stored in the context.
// Leaving nesting is what brings the stored level into use.
TEST(PrintSettingLayoutModeEditor, AMarginLevelChosenWhileNestingWaitsForTheEndOfNesting) {
    PrintSettingEditorBench bench;
    bench.printer();
    bench.layoutModes.setIsNesting(true);
    // Entering nesting makes manager calls of its own, so they are dropped here to let the counts
    // cover only the level requests.
    bench.manager->calls.clear();

    // True means the request was accepted, not that it took effect: the manager hears nothing and
    // the property stays at Level0.
    EXPECT_TRUE(bench.layoutModes.changeMarginBorderlessLevel(MarginBorderlessLevel::Level2, true));
    EXPECT_EQ(bench.context.userMarginBorderlessLevel, MarginBorderlessLevel::Level2);
    EXPECT_EQ(bench.properties().getMarginBorderlessLevel(), MarginBorderlessLevel::Level0);
    EXPECT_EQ(bench.manager->count("changeCurrentMarginBorderlessLevel"), 0u);

    // Level 0 itself goes through while nesting.
    EXPECT_TRUE(
        bench.layoutModes.changeMarginBorderlessLevel(MarginBorderlessLevel::Level0, false));
    EXPECT_EQ(bench.manager->count("changeCurrentMarginBorderlessLevel 0"), 1u);

    // The Level0 request above was passed with false and did not replace the stored Level2, which
    // is why Level2 comes back here.
    bench.layoutModes.setIsNesting(false);
    EXPECT_EQ(bench.properties().getMarginBorderlessLevel(), MarginBorderlessLevel::Level2);
}

// The level needs a manager, and a refused request leaves the stored level alone. The head way is
// stored and reported as Success even without one.
TEST(PrintSettingLayoutModeEditor, WithoutAManagerTheLevelIsNotRememberedButTheHeadWayIs) {
    PrintSettingEditorBench bench;
    bench.context.manager.reset();
    EXPECT_FALSE(
        bench.layoutModes.changeMarginBorderlessLevel(MarginBorderlessLevel::Level3, true));
    EXPECT_EQ(bench.context.userMarginBorderlessLevel, MarginBorderlessLevel::Level0);
    EXPECT_EQ(bench.layoutModes.changePrintHeadWay(true), MQTResult::Success);
    EXPECT_TRUE(bench.context.printHeadWay);
}

// With roll paper, gallery wrap switches both settings off and keeps no memory of them. Leaving it
// sends no request, so they stay off until something sets them again.
TEST(PrintSettingLayoutModeEditor, GalleryWrapOnARollPrinterTurnsBorderlessAndFitToRollOffForGood) {
    PrintSettingEditorBench bench;
    bench.printer();
    bench.properties().setIsBorderlessPrint(true);
    bench.properties().setIsFitRoll(true);

    bench.layoutModes.setIsGalleryWrap(true);
    EXPECT_FALSE(bench.properties().getIsBorderlessPrint());
    EXPECT_FALSE(bench.properties().getIsFitRoll());
    bench.manager->calls.clear();

    bench.layoutModes.setIsGalleryWrap(false);
    EXPECT_FALSE(bench.properties().getIsBorderlessPrint());
    EXPECT_FALSE(bench.properties().getIsFitRoll());
    EXPECT_EQ(bench.manager->count("changeCurrentBorderless"), 0u);
    EXPECT_EQ(bench.manager->count("changeCurrentFitRoll"), 0u);
}

// Without roll paper, gallery wrap uses a separate force switch and sends no ordinary borderless
// request. Each force on needs its release, or borderless would stay forced after gallery wrap
// ends.
TEST(PrintSettingLayoutModeEditor, GalleryWrapOnASheetPrinterForcesBorderlessOnAndReleasesIt) {
    PrintSettingEditorBench bench;
    bench.printer();
    // Whether the printer has roll paper selects the branch, so it has to be set before gallery
    // wrap is switched.
    bench.properties().setHasRollPaper(false);
    bench.layoutModes.setIsGalleryWrap(true);
    bench.layoutModes.setIsGalleryWrap(false);
    EXPECT_EQ(bench.manager->count("changeBorderlessPrintForceON 1"), 1u);
    EXPECT_EQ(bench.manager->count("changeBorderlessPrintForceON 0"), 1u);
    EXPECT_EQ(bench.manager->count("changeCurrentBorderless"), 0u);
}

TEST(PrintSettingLayoutModeEditor, NestingTwiceUpdatesTheBinsOnceAndTurnsRotationOff) {
    PrintSettingEditorBench bench;
    bench.printer();
    // Rotation starts on so that nesting has something to turn off.
    bench.properties().setIsRotate90Angle(true);
    RecordingObserver observer;
    bench.model->addObserver(&observer);

    bench.layoutModes.setIsNesting(true);
    // Repeating the current state must do nothing: a second bin change or announcement would raise
    // the counts below to 2.
    bench.layoutModes.setIsNesting(true);

    EXPECT_EQ(observer.count(pid::PrintSetting_InputBins), 1u);
    EXPECT_EQ(bench.manager->count("changeCurrentInputBinIndex"), 1u);
    EXPECT_EQ(bench.manager->count("changeCurrentRotate90Angle 0"), 1u);
    EXPECT_FALSE(bench.properties().getIsRotate90Angle());
    // The observer is destroyed before the bench, so it is taken off the model while both still
    // exist.
    bench.model->removeObserver(&observer);
}

TEST(PrintSettingLayoutModeEditor,
     APrinterChangeInNestingReturnsToTheDefaultPaperEvenWhenNestingWasOff) {
    PrintSettingEditorBench bench;
    bench.printer();
    // Only the category says nesting here, and the context's own flag has not been switched. The
    // paper reset must therefore go by the category, or A3 would be carried to the next printer.
    bench.category.category = kCategoryNesting;
    bench.properties().setCurrentPaperSize(bench.paperSizes.getPaperSizeByID("A3"));

    bench.layoutModes.prepareForChangingCurrentPrinter();
    EXPECT_EQ(bench.manager->count("updateCurrentPaperSize A4"), 1u);
    EXPECT_EQ(bench.paperSizes.currentPaperSizeId(), "A4");

    bench.manager->calls.clear();
    bench.context.printHeadWay = true;
    // After the change the context's flag is brought into line with the category. The stored head
    // way is held back while the printer cannot print one way, and is sent once it can.
    bench.layoutModes.updateAfterCurrentPrinterChange();
    EXPECT_TRUE(bench.context.isNesting);
    EXPECT_EQ(bench.manager->count("changePrintHeadWay"), 0u) << "the printer cannot print one way";
    bench.properties().setCanPrintOneWay(true);
    bench.layoutModes.updatePrintHeadWay();
    EXPECT_EQ(bench.manager->count("changePrintHeadWay 1"), 1u);
}

} // namespace
} // namespace qmk::model::testing

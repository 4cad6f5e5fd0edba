// The tool bar: its zoom arithmetic over a display scale of the test's
// choosing, and its bindings and commands in the started application.
#include "ToolBarApplicationTest.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/platform/qt/OSImageData.h"
#include "qmk/presentation/toolbar/ThumbnailItemPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::ToolBarAreaPresentationModel;
using view_model::ToolBarAreaPresentationModelBase;

// A tool bar whose preview shows the scale the test sets.
class ScaledToolBar : public ToolBarAreaPresentationModel {
public:
    using ToolBarAreaPresentationModel::ToolBarAreaPresentationModel;
    double scale = 0.0;

protected:
    // Feeds the base's own text, flag and step code with a number the test picks, so no preview is
    // needed.
    double displayPreviewScale() const override { return scale; }
};

class ToolBarZoom : public PresentationTest {
protected:
    std::shared_ptr<ScaledToolBar> bar =
        qmk::createInstance<ScaledToolBar, ToolBarAreaPresentationModelBase>(nullptr);
    // The refresh turns the number into the text and the two zoom flags. Assigning the field alone
    // notifies nobody, and the getters would still answer for the previous scale.
    void show(double scale) {
        bar->scale = scale;
        bar->updateDisplayPreviewScaleString();
    }
};

TEST_F(ToolBarZoom, BeforeAnythingIsBoundEveryControlIsOff) {
    EXPECT_EQ(bar->getCurrentPageNum(), 0u);
    EXPECT_EQ(bar->getTotalPageCount(), 0u);
    EXPECT_FALSE(bar->getIsGotoPreviousPageEnable());
    EXPECT_FALSE(bar->getIsGotoNextPageEnable());
    EXPECT_FALSE(bar->getIsPageAddEnable());
    EXPECT_FALSE(bar->getIsPageDeleteEnable());
    EXPECT_FALSE(bar->getIsZoomOutEnable());
    EXPECT_FALSE(bar->getIsZoomInEnable());
    EXPECT_EQ(bar->getCurrentZoomPresetID(), 0);
    // Positions in this list are the preset ids used in the cases below: 0 and 1 are the named
    // entries, 2 is 400%, 4 is 100% and 7 is 25%.
    EXPECT_EQ(
        bar->getZoomPresetItems(),
        (std::vector<std::string>{"IDS_MAIN_TOOLBAR_FIT_WIDTH", "IDS_MAIN_TOOLBAR_ALL_DISPLAY",
                                  "400%", "200%", "100%", "75%", "50%", "25%"}));
    EXPECT_EQ(bar->getPageDirectionStandImageName(), "tool_paper_port_V_N");
    EXPECT_EQ(bar->getPageDirectionLiedToolTip(), "IDS_TOOLTIP_TOOLS_LANDSCAPE");
    // Commands without a mediator do nothing.
    bar->pageAdd();
    bar->gotoNextPage();
    bar->autoArrangeSlots();
}

TEST_F(ToolBarZoom, TheScaleTextEnablesTheStepsAndTheStepsChooseTheNextPreset) {
    struct Case {
        double scale;
        const char* text;
        bool outEnabled;
        bool inEnabled;
        view_model::ZoomPresetID afterOut; // the preset before when disabled
        view_model::ZoomPresetID afterIn;
    };
    // Presets 2 to 7 run down from 400% to 25%, so zooming in lowers the id and zooming out raises
    // it. At 90% the step out takes 75% (5) and the step in 100% (4). Beyond the ends one step
    // leads back to the edge: 20% goes in to 25% (7), 500% goes out to 400% (2). Halves round to
    // the even number, 12.5 to 12 and 13.5 to 14, and 399.6 counts as 400, which leaves no step
    // in.
    const Case cases[] = {
        {25.0, "25%", false, true, 0, 6},   {400.0, "400%", true, false, 3, 0},
        {399.6, "400%", true, false, 3, 0}, {100.0, "100%", true, true, 5, 3},
        {90.0, "90%", true, true, 5, 4},    {20.0, "20%", false, true, 0, 7},
        {500.0, "500%", true, false, 2, 0}, {12.5, "12%", false, true, 0, 7},
        {13.5, "14%", false, true, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // Preset 0 is the known start: a disabled step must leave it, which is why the cases give
        // 0 there.
        bar->setCurrentZoomPresetID(0);
        show(c.scale);
        EXPECT_EQ(bar->getDisplayPreviewScaleString(), c.text);
        EXPECT_EQ(bar->getIsZoomOutEnable(), c.outEnabled);
        EXPECT_EQ(bar->getIsZoomInEnable(), c.inEnabled);
        bar->zoomOut();
        EXPECT_EQ(bar->getCurrentZoomPresetID(), c.afterOut);
        // Put back so that the step in is measured from the same start and not from what the step
        // out chose. The shown scale has not moved, since it comes from the field.
        bar->setCurrentZoomPresetID(0);
        bar->zoomIn();
        EXPECT_EQ(bar->getCurrentZoomPresetID(), c.afterIn);
    }
    // The last case left preset 7, so finding 4 shows that this call chose it.
    bar->previewFit();
    EXPECT_EQ(bar->getCurrentZoomPresetID(), 4);
}

TEST_F(ToolBarZoom, AnUnreadableScaleKeepsTheFlagsAndTheSteps) {
    // A readable scale comes first, so the flag is on when the bad one arrives; a fresh bar has it
    // off and would prove nothing.
    show(100.0);
    ASSERT_TRUE(bar->getIsZoomOutEnable());
    bar->setCurrentZoomPresetID(1);
    show(-5.0);
    EXPECT_EQ(bar->getDisplayPreviewScaleString(), "0");
    EXPECT_TRUE(bar->getIsZoomOutEnable());
    // With the text at 0 neither step has a scale to start from, so preset 1 stays although the
    // step out is still enabled.
    bar->zoomOut();
    bar->zoomIn();
    EXPECT_EQ(bar->getCurrentZoomPresetID(), 1);
}

class ToolBar : public ToolBarApplicationTest {};

TEST_F(ToolBar, PagesFollowTheLayoutAndTheGalleryWrapWholeViewShowsOneOfOne) {
    const auto layout = app->getMainModel()->getLayout();
    // Read before the add, so the expectations are relative to the number of pages at the start.
    const uint32_t pages = layout->getTotalPageCount();
    EXPECT_EQ(bar->getTotalPageCount(), pages);
    EXPECT_GE(bar->getCurrentPageNum(), 1u);
    EXPECT_TRUE(bar->getIsPageAddDeleteVisibility());

    bar->pageAdd();
    EXPECT_EQ(layout->getTotalPageCount(), pages + 1);
    EXPECT_EQ(bar->getTotalPageCount(), pages + 1);
    EXPECT_TRUE(window->getCanPageDelete());
    // One step back lands on the old last page, so the add must have made the new one current:
    // from 1 page, the add goes to 2 of 2 and the step to 1 of 2.
    bar->gotoPreviousPage();
    EXPECT_EQ(bar->getCurrentPageNum(), pages);
    EXPECT_TRUE(bar->getIsGotoNextPageEnable());
    EXPECT_TRUE(window->getCanGotoNextPage());

    import({jpeg("one.jpg", 16, 8)}, 1);
    ASSERT_TRUE(switchCategory(model::kCategoryGalleryWrap));
    // One of one holds for the whole view, so the test stops here if the wrap opens in another
    // preview type.
    ASSERT_EQ(app->getMainModel()->getGalleryWrap()->getCurrentPreviewType(),
              model::kGWWholePreview);
    EXPECT_EQ(bar->getCurrentPageNum(), 1u);
    EXPECT_EQ(bar->getTotalPageCount(), 1u);
    EXPECT_FALSE(bar->getIsGotoPreviousPageEnable());
    EXPECT_FALSE(bar->getIsGotoNextPageEnable());
    EXPECT_FALSE(bar->getIsPageDirectionEnable());
    EXPECT_FALSE(bar->getIsPreviewTypeEnable());
    EXPECT_FALSE(bar->getIsPageAddDeleteVisibility());
}

TEST_F(ToolBar, TheNestingCategoryHidesThePreviewTypeAndPageAddAndDelete) {
    EXPECT_TRUE(bar->getNestingVisibility());
    // The switch can fail or end in another category, depending on the printer, so both are
    // checked and the test is skipped rather than failed.
    if (!switchCategory(model::kCategoryNesting) ||
        app->getMainModel()->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID() !=
            model::kCategoryNesting) {
        GTEST_SKIP() << "the printer offers no nesting";
    }
    EXPECT_FALSE(bar->getNestingVisibility());
    EXPECT_FALSE(bar->getIsPreviewTypeVisibility());
    EXPECT_FALSE(bar->getIsPageAddDeleteVisibility());
    // Going back shows that the flags are worked out from the current category and do not stay off
    // once nesting has been shown.
    ASSERT_TRUE(switchCategory(model::kCategoryStandard));
    EXPECT_TRUE(bar->getNestingVisibility());
    EXPECT_TRUE(bar->getIsPageAddDeleteVisibility());
}

// The roll printer's paper and roll-paper preview are offered: the first
// printer registered on a roll shows the roll-paper preview, which the user
// leaves by this choice.
TEST_F(ToolBar, APrinterWithRollPaperOffersThePreviewTypeWhereverTheCategoryAllowsIt) {
    const auto preview = window->getPreviewArea();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->getIsPreviewTypeVisibility()) << "the printer has no roll paper";
    EXPECT_TRUE(bar->getIsPreviewTypeVisibility());
    EXPECT_EQ(bar->getIsPreviewTypeEnable(), preview->getCanRollPaperPreview());
    if (!switchCategory(model::kCategoryNesting) ||
        app->getMainModel()->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID() !=
            model::kCategoryNesting) {
        // A plain return instead of a skip: the checks above have already run, and only the
        // nesting part is left out.
        return;
    }
    EXPECT_FALSE(bar->getIsPreviewTypeVisibility());
    ASSERT_TRUE(switchCategory(model::kCategoryStandard));
    EXPECT_TRUE(bar->getIsPreviewTypeVisibility());
}

TEST_F(ToolBar, AChosenPreviewTypeIsWrittenIntoTheLayoutSettingAndTheGalleryWrap) {
    const auto setting = app->getMainModel()->getLayout()->layoutSetting();
    ASSERT_NE(setting, nullptr);
    bar->setFromViewModelCurrentPreviewTypeID(1);
    EXPECT_EQ(setting->getCurrentPreviewTypeID(), 1);
    EXPECT_EQ(app->getMainModel()->getGalleryWrap()->getCurrentPreviewTypeID(), 1);
    EXPECT_FALSE(bar->getIsPageDirectionEnable());
    // The way back uses the other setter. The page direction returns with type 0, so its flag
    // follows the type in both directions.
    bar->setCurrentPreviewTypeID(0);
    EXPECT_EQ(setting->getCurrentPreviewTypeID(), 0);
    EXPECT_TRUE(bar->getIsPageDirectionEnable());
}

TEST_F(ToolBar, SoftProofingGoesThroughTheServiceAndItsOwnEchoChangesNothing) {
    const auto colors = app->getMainModel()->getColorManagement();
    // The log has to be empty from here on, since the checks below compare its exact contents and
    // size.
    harness.clearCalls();
    bar->setFromViewModelIsEnableSoftProofing(true);
    EXPECT_TRUE(colors->getIsEnableSoftProofing());
    // The model's answer carries the tool bar as originator: no callback.
    EXPECT_TRUE(harness.callsOf(*bar).empty());

    // Soft proofing reaches the model through the operation service, whose
    // change comes back once as the model's own.
    bar->setFromViewModelIsSoftProofing(true);
    EXPECT_TRUE(colors->getIsSoftProofing());
    EXPECT_EQ(harness.callsOf(*bar), std::vector<std::string>{"IsSoftProofingChanged"});
    // A change made at the model and not through the bar must still reach the bar; its one
    // callback brings the total to 2.
    colors->setIsSoftProofing(false);
    EXPECT_FALSE(bar->getIsSoftProofing());
    EXPECT_EQ(harness.callsOf(*bar).size(), 2u);
}

} // namespace
} // namespace qmk::presentationtest

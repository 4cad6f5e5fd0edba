// The tool bar bound to the main window's preview area in the started
// application: the zoom preset, page direction and preview type go both
// ways, and the scale text follows the preview's transform.
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/Printer.h"

#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printsettings/PrintSetting.h"

#include <gtest/gtest.h>

#include <memory>

namespace qmk::view_model {
namespace {

class ToolBarPreviewBinding : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        preview = window->getPreviewArea();
        toolBar = window->getToolBarArea();
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(toolBar, nullptr);
        preview->getDisplayArea_gunit()->setWidth(1000);
        preview->getDisplayArea_gunit()->setHeight(800);
    }
    void TearDown() override {
        toolBar.reset();
        preview.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<PreviewAreaPresentationModel> preview;
    std::shared_ptr<ToolBarAreaPresentationModel> toolBar;
};

TEST_F(ToolBarPreviewBinding, TheToolBarsChoicesReachThePreviewAndComeBackFromIt) {
    ASSERT_EQ(toolBar->getPreviewArea(), preview);

    // The tool bar's preset zooms the preview; the scale text follows.
    toolBar->setCurrentZoomPresetID(4);
    EXPECT_EQ(preview->getCurrentZoomPreset(), 4);
    EXPECT_EQ(toolBar->getDisplayPreviewScaleString(), "100%");
    toolBar->zoomIn();
    EXPECT_EQ(preview->getCurrentZoomPreset(), 3);
    EXPECT_EQ(toolBar->getDisplayPreviewScaleString(), "200%");

    // A preset set on the preview is mirrored.
    preview->setCurrentZoomPreset(7);
    EXPECT_EQ(toolBar->getCurrentZoomPresetID(), 7);
    EXPECT_EQ(toolBar->getDisplayPreviewScaleString(), "25%");
    EXPECT_FALSE(toolBar->getIsZoomOutEnable());

    toolBar->setCurrentPageDirectionID(1);
    EXPECT_EQ(preview->getCurrentPageDirection(), 1);
    preview->setCurrentPageDirection(0);
    EXPECT_EQ(toolBar->getCurrentPageDirectionID(), 0);

    toolBar->setCurrentPreviewTypeID(1);
    EXPECT_EQ(preview->getCurrentPreviewType(), 1);
    preview->setCurrentPreviewType(0);
    EXPECT_EQ(toolBar->getCurrentPreviewTypeID(), 0);
}

// In the arrange category a chosen preview type centres the images again,
// which clears a centring the layout setting holds.
TEST_F(ToolBarPreviewBinding, AChosenPreviewTypeCentresTheImagesAgainOutsideTheGalleryWrap) {
    const auto model = window->getModel();
    ASSERT_NE(model, nullptr);
    auto& layout = *model->getLayout();
    door::operateModel(*model->getMediator(), [&] {
        const auto categories = model->getLayoutCategoryType();
        categories->updateLayoutCategoryTypes(
            model->getPrinter()->getPrintSetting()->isAvailableNesting());
        categories->setCurrentLayoutCategory(model::kCategoryArrange);
        layout.updateLayoutByLayoutCategoryChanged();
        layout.initializePresetLayout();
        return MQTResult::Success;
    });
    ASSERT_EQ(layout.getSetting()->getLayoutCategoryType(), model::kCategoryArrange);
    const auto setting = layout.layoutSetting();
    ASSERT_NE(setting, nullptr);
    setting->setCurrentCenterAlignmentById(1);
    ASSERT_EQ(setting->getCurrentCenterAlignment()->getId(), 1);

    toolBar->setFromViewModelCurrentPreviewTypeID(toolBar->getCurrentPreviewTypeID() == 0 ? 1 : 0);
    EXPECT_EQ(setting->getCurrentCenterAlignment()->getId(), 0);
}

} // namespace
} // namespace qmk::view_model

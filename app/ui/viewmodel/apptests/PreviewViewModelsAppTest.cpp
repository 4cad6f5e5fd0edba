// The preview's view models on the real started application, driven as the
// canvas drives them: a real JPEG laid out in the first slot arrives as the
// preview's image item, a click at the slot's centre in canvas coordinates
// selects it and shows the floating menu, whose rectangle stands under the
// slot with its right edge at the slot's, and its edit commands hand their
// dialogs to the delegate and take them back; once the window is gone the
// mouse commands do nothing.
#include "qmk/core/document/MainMediator.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewLineDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "../tests/WindowKeyDelegate.h"
#include "JpegFixture.h"
#include "ProgramViewModelClasses.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKTrimSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;

class PreviewViewModelsApp : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        apptest::installProgramViewModelClasses();
    }
    void TearDown() override {
        preview.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // The JPEG at path laid out in the first slot, which becomes current.
    void layOutInFirstSlot(const std::string& path) {
        const auto model = app->getMainModel();
        ASSERT_TRUE(model);
        const auto services = model->getMediator()->serviceContainer();
        services->layoutUpdateService()->setCurrentImageSlotInfoAtIndex(0);
        ASSERT_EQ(services->imageSlotAddService()->importImageFileToCurrentSlot(
                      model::ImportFileData(std::vector<std::string>{path}, nullptr)),
                  MQTResult::Success);
        platform::MainLoop::instance().runPending();
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
    }

    // The preview's image items are the presentation model's, one for one.
    bool imageItemsFollowThePreview() const {
        const auto pm = preview->presentationModel();
        const auto& items = preview->previewImageDraws_mm();
        if (!pm || !items || items->empty()) {
            return false;
        }
        const auto& published = pm->getPreviewImageDraws_mm();
        if (items->size() != published.size()) {
            return false;
        }
        for (size_t index = 0; index < items->size(); ++index) {
            if (!(*items)[index] || (*items)[index]->presentationModel() != published[index]) {
                return false;
            }
        }
        return true;
    }

    model::testing::JpegFixture files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<QMKPreviewAreaViewModel> preview;
};

TEST_F(PreviewViewModelsApp, AClickedSlotsFloatingMenuStandsUnderItsRightEdgeAndOpensItsDialogs) {
    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_TRUE(window);
    const auto mainWindow = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
    ASSERT_TRUE(mainWindow);
    preview = mainWindow->previewArea();
    ASSERT_TRUE(preview);
    // The display view reports the visible part of the canvas.
    ASSERT_TRUE(preview->displayArea_gunit());
    preview->displayArea_gunit()->setWidth(900);
    preview->displayArea_gunit()->setHeight(700);
    layOutInFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    ASSERT_TRUE(
        platform::MainLoop::instance().runUntil([&] { return imageItemsFollowThePreview(); }, 60s));

    // The floating menu's controller hands it the transform and its size.
    ASSERT_TRUE(preview->menuController());
    const auto menu = preview->menuController()->leftClickMenu();
    ASSERT_TRUE(menu);
    const auto affine = preview->affine_MtoV();
    ASSERT_TRUE(affine);
    menu->setAffine(affine);
    menu->setViewFrameSize({40, 30});

    const auto& image = preview->previewImageDraws_mm()->front();
    ASSERT_TRUE(image->dstRect());
    const auto& dst = *image->dstRect();
    const common::RectValue<double> slot =
        affine->convertRect(dst.left(), dst.top(), dst.width(), dst.height());
    ASSERT_GT(slot.width, 0.0);
    ASSERT_GT(slot.height, 0.0);
    QMKMouseEventData click;
    click.x = slot.left + slot.width / 2;
    click.y = slot.top + slot.height / 2;
    click.leftPressed = true;
    click.clickCount = 1;
    preview->mouseClick(click);
    QMKMouseEventData release = click;
    release.leftPressed = false;
    preview->mouseUp(release);
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return menu->isVisible(); }, 20s));

    const common::RectValue<double> placed = menu->drawRect();
    EXPECT_NEAR(placed.left + placed.width, slot.left + slot.width, 0.5);
    EXPECT_NEAR(placed.top, slot.top + slot.height, 0.5);
    EXPECT_EQ(placed.width, 40.0);
    EXPECT_EQ(placed.height, 30.0);

    // The menu's edit commands open their dialogs through its delegate; each
    // dialog closed gives its key back as nil.
    using dialogtest::WindowKeyDelegate;
    using Change = WindowKeyDelegate::Change;
    struct EditCase {
        const char* key;
        void (QMKPreviewFloatingMenuViewModel::*open)();
        bool (*isOfClass)(const QMKWindowViewModel&);
    };
    const EditCase edits[] = {
        {"paperSizeSettingWindow", &QMKPreviewFloatingMenuViewModel::openPaperSizeSettingWindow,
         [](const QMKWindowViewModel& w) {
             return dynamic_cast<const QMKPaperSizeSettingWindowViewModel*>(&w) != nullptr;
         }},
        {"trimSettingWindow", &QMKPreviewFloatingMenuViewModel::openTrimSettingWindow,
         [](const QMKWindowViewModel& w) {
             return dynamic_cast<const QMKTrimSettingWindowViewModel*>(&w) != nullptr;
         }},
    };
    ASSERT_TRUE(menu->canTrim());
    for (const EditCase& edit : edits) {
        SCOPED_TRACE(edit.key);
        const auto controller = std::make_shared<WindowKeyDelegate>();
        std::shared_ptr<QMKWindowViewModel> shown;
        controller->answer = [&](const std::shared_ptr<QMKWindowViewModel>& opened) {
            shown = opened;
            EXPECT_TRUE(edit.isOfClass(*opened));
            const auto dialog = std::dynamic_pointer_cast<view_model::WindowPresentationModel>(
                opened->presentationModel());
            ASSERT_TRUE(dialog);
            dialog->close();
        };
        menu->setDelegate(controller);
        (*menu.*edit.open)();
        EXPECT_TRUE(shown);
        EXPECT_EQ(controller->changes, (std::vector<Change>{{edit.key, true}, {edit.key, false}}));
        const ViewModelKey* key = menu->keys().find(edit.key);
        ASSERT_NE(key, nullptr);
        EXPECT_FALSE(key->linked(*menu));
        menu->setDelegate({});
    }

    // Mouse commands of a preview that is gone do nothing.
    window.reset();
    exitApplication();
    EXPECT_FALSE(preview->presentationModel());
    preview->mouseClick(click);
    preview->mouseDrag(click);
    preview->mouseUp(release);
    preview->mouseLeave(release);
}

} // namespace
} // namespace qmk::ui

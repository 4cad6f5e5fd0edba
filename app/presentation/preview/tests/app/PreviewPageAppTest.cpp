// The main window's preview over a real page of the started application: A4
// on the emulator printer, JPEGs made at test time imported into slots of
// the arrange category. The page transform places the printer's paper and
// printable area in the display area, each slot's preview image is asked at
// the size its real image item gives and arrives on the main loop, the
// information lines show the slot's place and follow it when the layout
// services move it, the auxiliary draws stack and colour the sheet, veil and
// selection, and the shared processor steps reach the area's menus.
#include "ImageFileFixture.h"

#include "qmk/common/InputEventData.h"
#include "qmk/common/Length100mm.h"
#include "qmk/common/Rect.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewCalculatorFactory.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::previewpageapptest {
namespace {

using namespace std::chrono_literals;

constexpr double kDisplayWidth = 800;
constexpr double kDisplayHeight = 600;
constexpr double kMargin = 20;

class PreviewPageApp : public presentationtest::ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        model = window->getModel();
        ASSERT_NE(model, nullptr);
        mediator = model->getMediator();
        area = window->getPreviewArea();
        ASSERT_NE(area, nullptr);
        area->getDisplayArea_gunit()->setWidth(kDisplayWidth);
        area->getDisplayArea_gunit()->setHeight(kDisplayHeight);
    }
    void TearDown() override {
        area.reset();
        mediator.reset();
        model.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    model::Layout& layout() const { return *model->getLayout(); }
    // The category and its preset layout, as the layout settings area sets them.
    void changeCategory(model::TypeID category) const {
        door::operateModel(*mediator, [&] {
            const auto categories = model->getLayoutCategoryType();
            categories->updateLayoutCategoryTypes(
                model->getPrinter()->getPrintSetting()->isAvailableNesting());
            categories->setCurrentLayoutCategory(category);
            layout().updateLayoutByLayoutCategoryChanged();
            layout().initializePresetLayout();
            layout().updateLayoutByPrintSettingChanged();
            return MQTResult::Success;
        });
        ASSERT_EQ(layout().getSetting()->getLayoutCategoryType(), category);
    }
    std::vector<std::shared_ptr<model::ImageSlotInfo>> pageSlots() const {
        const auto info = layout().getCurrentLayoutInfo();
        return info->getImageSlotsAtPageIndex(info->getCurrentPageIndex());
    }
    // A JPEG of that many pixels imported as a new slot of the arrange
    // category at the page point; the new slot's index.
    size_t importSlot(uint32_t width, uint32_t height, const model::Point& at) {
        const size_t before = pageSlots().size();
        const std::string path =
            files.cjpeg("photo" + std::to_string(next++) + ".jpg",
                        model::testing::patternPicture(width, height, 3, 8), {});
        const auto operations = door::previewOperationService(*mediator);
        EXPECT_EQ(operations->importImageFiles(
                      model::ImportFileData(path, model::PointDouble::create(0, 0)), at),
                  MQTResult::Success);
        EXPECT_EQ(pageSlots().size(), before + 1);
        return before;
    }
    void selectOnly(size_t index) const {
        const auto update = door::layoutUpdateService(*mediator);
        update->setIsMultiImageSlotSelectMode(false);
        update->deselectAllImageSlotInCurrentPage();
        update->setCurrentImageSlotInfoAtIndex(index);
    }
    // The preview image item that draws the slot's image.
    std::shared_ptr<PreviewImageDrawPresentationModel> itemOf(size_t slot) const {
        const auto ids = pageSlots().at(slot)->getImageIDSet();
        if (!ids) {
            return nullptr;
        }
        for (const auto& item : area->getPreviewImageDraws_mm()) {
            const auto draw = item->getImageDraw();
            const auto drawn = draw ? draw->getModel() : nullptr;
            if (drawn && drawn->getImageID() && *drawn->getImageID() == ids->getImageID()) {
                return item;
            }
        }
        return nullptr;
    }
    bool serveUntil(const std::function<bool()>& done) {
        return platform::MainLoop::instance().runUntil(done, 30s);
    }
    // The information line of that label, or "(none)".
    static std::string lineOf(const PreviewImageDrawPresentationModel& item, const char* label) {
        const std::string wanted = model::ResourceManager::getString(label);
        for (const auto& line : item.getInformationDisplayItems()) {
            if (line->getItem() == wanted) {
                return line->getContent();
            }
        }
        return "(none)";
    }
    static std::string lengthText(int32_t value) {
        return model::Length100mm::create(value, true)->getText();
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    model::testing::ImageFiles files;
    int next = 0;
    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::MainMediator> mediator;
    std::shared_ptr<PreviewAreaPresentationModel> area;
};

void expectRect(const model::RectDouble& actual, double left, double top, double width,
                double height) {
    EXPECT_NEAR(actual.getLeft(), left, 1e-6);
    EXPECT_NEAR(actual.getTop(), top, 1e-6);
    EXPECT_NEAR(actual.getWidth(), width, 1e-6);
    EXPECT_NEAR(actual.getHeight(), height, 1e-6);
}

// The started application lays A4 out across (landscape) and shows it turned
// a quarter: the page's right edge at the top, its height across the view.
TEST_F(PreviewPageApp, ThePageTransformPlacesThePrintersPaperAndPrintableAreaInTheDisplay) {
    const auto info = model->getPrintSettingAccessor()->currentPaperSizeInfo();
    ASSERT_NE(info.getPaperRect(), nullptr);
    ASSERT_NE(info.getPrintableRect(), nullptr);
    const model::Rect paper = *info.getPaperRect();
    const model::Rect printable = *info.getPrintableRect();
    // A4, with a margin the printer cannot print.
    ASSERT_EQ(paper.getWidth(), 21000);
    ASSERT_EQ(paper.getHeight(), 29700);
    ASSERT_LT(printable.getWidth(), paper.getWidth());
    ASSERT_EQ(area->getPaperSize()->toRectIntType(), paper.getValue());
    ASSERT_EQ(area->getPaperOrient(), model::LayoutOrientationLandscape);
    ASSERT_EQ(area->getPreviewUpsideAngle(), 3);
    const model::Rect page = model->getLayoutAccessor()->pageRect_100mm();
    ASSERT_GT(page.getWidth(), 0);
    ASSERT_GT(page.getHeight(), 0);

    // Turned, the page's height fits the view's width.
    const double fitWidth = (kDisplayWidth - 2 * kMargin) / page.getHeight();
    const double fitHeight = (kDisplayHeight - 2 * kMargin) / page.getWidth();
    struct Case {
        ZoomPresetID zoom;
        double s; // view points per 1/100 mm
    };
    const Case cases[] = {
        {4, 0.01},                          // 100 %
        {3, 0.02},                          // 200 %: wider than the view
        {0, fitWidth},                      // fit to the width
        {1, std::min(fitWidth, fitHeight)}, // show all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        area->setCurrentZoomPreset(c.zoom);
        const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
        ASSERT_NE(transform, nullptr);
        // A page that fits is centred, one that does not starts at the margin.
        const double w = page.getHeight() * c.s;
        const double h = page.getWidth() * c.s;
        const double tx = w < kDisplayWidth ? (kDisplayWidth - w) / 2 : kMargin;
        const double ty = h < kDisplayHeight ? (kDisplayHeight - h) / 2 : kMargin;
        expectRect(transform->convertRect(page), tx, ty, w, h);
        const auto at = [&](const model::Rect& r, const char* what) {
            SCOPED_TRACE(what);
            const int32_t right = r.getLeft() + r.getWidth();
            expectRect(transform->convertRect(r), tx + (r.getTop() - page.getTop()) * c.s,
                       ty + (page.getLeft() + page.getWidth() - right) * c.s, r.getHeight() * c.s,
                       r.getWidth() * c.s);
        };
        at(paper, "paper");
        at(printable, "printable area");
        // The percentage shown is the same scale: 100 at 0.01.
        EXPECT_NEAR(area->getDisplayPreviewScale(), c.s * 10000, 1e-6);
    }
}

TEST_F(PreviewPageApp, ASlotsImageIsAskedAtItsItemsSizeAndItsLinesFollowTheMovedSlot) {
    changeCategory(model::kCategoryArrange);
    const size_t slot = importSlot(1600, 1200, model::Point(3000, 4000));
    selectOnly(slot);
    area->setCurrentZoomPreset(3);
    const auto item = itemOf(slot);
    ASSERT_NE(item, nullptr);
    const auto draw = item->getImageDraw();

    // The draw's longer side in view points (at least 100), on the image's
    // 4:3 and the slot's fill rule.
    const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
    const auto view = transform->convertRect(model::Rect(draw->getDstRect()->toRectIntType()));
    const auto longer =
        static_cast<uint32_t>(std::max(100.0, std::max(view.getWidth(), view.getHeight())));
    ASSERT_GT(longer, 100u);
    const model::ImageSize asked = draw->getIsInscribed()
                                       ? model::ImageSize{longer, longer * 3 / 4}
                                       : model::ImageSize{longer * 4 / 3, longer};
    // What the processor asked of the image pipeline.
    const auto calculator = PreviewCalculatorFactory::create(
        draw, model::kCategoryArrange, *model->getImageRootAccessor(),
        model->getGalleryWrapAccessor()->getFrameSetAccessor(), transform.get());
    const model::ImageSize requested = calculator->getDrawImageSize();
    EXPECT_EQ(requested.width, asked.width);
    EXPECT_EQ(requested.height, asked.height);
    ASSERT_TRUE(serveUntil(
        [&] { return item->getRequestStatus() == model::ImageRequestStatus::Finished; }));
    // It arrives covering the asked size, no larger than the file, in its
    // proportions.
    const auto pixels = item->getImageData();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels, draw->getModel()->getImageData());
    EXPECT_GE(pixels->imageSize().width, asked.width);
    EXPECT_GE(pixels->imageSize().height, asked.height);
    EXPECT_LE(pixels->imageSize().width, 1600u);
    EXPECT_EQ(pixels->imageSize().width * 3, pixels->imageSize().height * 4);
    EXPECT_FALSE(item->getIsProgressing());

    // The lines show where the slot is and how large, in the preview's
    // unit, and follow the slot when the layout's move service moves it.
    harness.setString("IDS_PRINT_PAGE_COUNT", "%1$@ / %2$@");
    harness.setString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", "%1$@ x %2$@");
    const auto expectLines = [&](const std::shared_ptr<PreviewImageDrawPresentationModel>& shown) {
        const model::Rect rect = *pageSlots().at(slot)->getRect_100mm();
        shown->updateInformationDisplayItems();
        const std::string position = lineOf(*shown, "IDS_MAIN_LAYOUT_SET_SLOT_POSITION");
        EXPECT_TRUE(contains(position, lengthText(rect.getLeft()))) << position;
        EXPECT_TRUE(contains(position, lengthText(rect.getTop()))) << position;
        const std::string size = lineOf(*shown, "IDS_MAIN_LAYOUT_SET_IMAGE_SIZE_WITHIN_SLOT");
        EXPECT_TRUE(contains(size, lengthText(rect.getWidth()))) << size;
        EXPECT_TRUE(contains(size, lengthText(rect.getHeight()))) << size;
    };
    expectLines(item);

    const auto move = door::imageSlotMoveService(*mediator);
    move->moveCurrentImageSlotRect(5170, model::RectOriginLeft);
    move->moveCurrentImageSlotRect(6230, model::RectOriginTop);
    const model::Rect moved = *pageSlots().at(slot)->getRect_100mm();
    ASSERT_EQ(moved.getLeft(), 5170);
    ASSERT_EQ(moved.getTop(), 6230);
    const auto after = itemOf(slot);
    ASSERT_NE(after, nullptr);
    EXPECT_NEAR(after->getDstRect()->getLeft(), 5170 * 72.0 / 2540, 1e-6);
    EXPECT_NEAR(after->getDstRect()->getTop(), 6230 * 72.0 / 2540, 1e-6);
    expectLines(after);
}

TEST_F(PreviewPageApp, ThreeJpegSlotsGetTheirImagesAndTheSheetVeilAndSelectionStackByZ) {
    changeCategory(model::kCategoryArrange);
    const size_t first = importSlot(900, 600, model::Point(2000, 3000));
    importSlot(600, 900, model::Point(9000, 3000));
    importSlot(800, 800, model::Point(2000, 15000));
    area->setCurrentZoomPreset(1);

    // Every slot's item holds its preview image once the main loop is drained.
    std::vector<std::shared_ptr<PreviewImageDrawPresentationModel>> items;
    for (size_t i = first; i < first + 3; ++i) {
        items.push_back(itemOf(i));
        ASSERT_NE(items.back(), nullptr) << i;
    }
    ASSERT_TRUE(serveUntil([&] {
        return std::all_of(items.begin(), items.end(), [](const auto& item) {
            return item->getRequestStatus() == model::ImageRequestStatus::Finished;
        });
    }));
    for (const auto& item : items) {
        EXPECT_NE(item->getImageData(), nullptr);
        EXPECT_EQ(item->getImageData(), item->getImageDraw()->getModel()->getImageData());
    }

    // The first and the third selected, the pointer over the preview.
    const auto update = door::layoutUpdateService(*mediator);
    selectOnly(first);
    update->setIsMultiImageSlotSelectMode(true);
    update->setCurrentImageSlotInfoAtIndex(first + 2);
    const auto selection = model->getLayoutAccessor()->currentImageSlotRects_100mm();
    ASSERT_EQ(selection.size(), 2u);
    area->mouseEnter(model::MouseEventData::create());

    const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
    std::map<int32_t, std::shared_ptr<RectDrawDoublePresentationModel>> byZ;
    for (const auto& draw : area->getAuxiliaryDraws_gunit()) {
        EXPECT_TRUE(byZ.emplace(draw->getZIndex(), draw).second) << draw->getZIndex();
    }
    const auto colour = [](const std::shared_ptr<RgbaColorPresentationModel>& c) {
        return c ? std::vector<int>{c->getRed(), c->getGreen(), c->getBlue(), c->getAlpha()}
                 : std::vector<int>{};
    };
    const auto sameRect = [](const RectDoublePresentationModel& shown,
                             const model::RectDouble& wanted) {
        expectRect(
            model::RectDouble(shown.getLeft(), shown.getTop(), shown.getWidth(), shown.getHeight()),
            wanted.getLeft(), wanted.getTop(), wanted.getWidth(), wanted.getHeight());
    };
    const std::vector<int> white = {255, 255, 255, 255};
    const std::vector<int> red = {255, 0, 0, 255};

    // The sheet.
    const model::Rect paper = model->getLayoutAccessor()->paperRect_100mm();
    ASSERT_TRUE(byZ.count(4));
    sameRect(*byZ[4]->getDstRect_gunit(), transform->convertRect(paper));
    EXPECT_EQ(colour(byZ[4]->getFill()), white);
    // No roll in the paper preview.
    EXPECT_FALSE(byZ.count(0));
    EXPECT_FALSE(byZ.count(6));
    // The veil outside the printable area, when the user shows it.
    const bool veil = model->getOtherSettingData()->getIsShowPrintableArea();
    ASSERT_EQ(byZ.count(3000), veil ? 1u : 0u);
    if (veil) {
        EXPECT_EQ(colour(byZ[3000]->getFill()), (std::vector<int>{0, 0, 0, 160}));
        const auto exclude = byZ[3000]->getExcludeArea_gunit();
        ASSERT_NE(exclude, nullptr);
        ASSERT_EQ(exclude->getExcludeRects().size(), 1u);
        const auto info = model->getPrintSettingAccessor()->currentPaperSizeInfo();
        sameRect(*exclude->getExcludeRects().front(),
                 transform->convertRect(*info.getPrintableRect()));
    }
    // A red frame and eight red knobs for each selected slot, ten places
    // apart in the selection's order.
    for (size_t p = 0; p < selection.size(); ++p) {
        SCOPED_TRACE(p);
        const int32_t k = static_cast<int32_t>(10 * p);
        ASSERT_TRUE(byZ.count(4000 + k));
        const auto frame = byZ[4000 + k];
        sameRect(*frame->getDstRect_gunit(), transform->convertRect(selection[p]));
        EXPECT_EQ(colour(frame->getStroke()), red);
        EXPECT_EQ(colour(frame->getFill()), (std::vector<int>{255, 255, 255, 0}));
        for (int32_t knob = 1; knob <= 8; ++knob) {
            ASSERT_TRUE(byZ.count(4000 + k + knob)) << knob;
            EXPECT_EQ(colour(byZ[4000 + k + knob]->getFill()), red);
            EXPECT_NEAR(byZ[4000 + k + knob]->getDstRect_gunit()->getWidth(), 5.0, 1e-9);
        }
        EXPECT_FALSE(byZ.count(4009 + k));
    }
    EXPECT_FALSE(byZ.count(4020));
    EXPECT_FALSE(byZ.count(5000)) << "no rubber band without an area drag";

    // Leaving the preview takes the frames and knobs away and keeps the sheet.
    area->mouseLeave(model::MouseEventData::create());
    byZ.clear();
    for (const auto& draw : area->getAuxiliaryDraws_gunit()) {
        byZ.emplace(draw->getZIndex(), draw);
    }
    EXPECT_TRUE(byZ.count(4));
    EXPECT_FALSE(byZ.count(4000));
}

// The shared processor steps over the main window's own preview area reach
// the menus the area holds.
TEST_F(PreviewPageApp, TheSharedStepsOverThePreviewAreaReachItsMenus) {
    changeCategory(model::kCategoryArrange);
    const size_t slot = importSlot(160, 120, model::Point(3000, 4000));
    selectOnly(slot);
    const CommonPreviewProcessor steps(area->accessor(), model->getImageCacheSystemID());
    const auto menu = area->getMenuController()->getLeftClickMenu();
    ASSERT_NE(menu, nullptr);

    area->getMenuController()->showLeftClickMenu();
    ASSERT_TRUE(menu->getIsVisible());
    steps.closeLeftClickMenu();
    EXPECT_FALSE(menu->getIsVisible());

    // A slot without an image cannot be trimmed; one with an image can once
    // the menu is refreshed.
    const size_t empty = pageSlots().size();
    ASSERT_TRUE(
        door::previewOperationService(*mediator)->addEmptyImageSlot(model::Point(12000, 20000)));
    ASSERT_EQ(pageSlots().size(), empty + 1);
    selectOnly(empty);
    steps.refreshPreviewFloatingMenu();
    EXPECT_FALSE(menu->getCanTrim());
    selectOnly(slot);
    steps.refreshPreviewFloatingMenu();
    EXPECT_TRUE(menu->getCanTrim());

    int runs = 0;
    harness.onWindow("TrimSettingWindowPresentationModel", [&](presentationtest::WindowRun& r) {
        ++runs;
        r.as<TrimSettingWindowPresentationModel>()->cancel();
    });
    steps.openTrimWindow();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(menu->getTrimSettingWindow(), nullptr);
}

} // namespace
} // namespace qmk::view_model::previewpageapptest

// The page as the started application draws it: A4 as the printer gives it
// (taller than wide) and its landscape variant (the same sheet lying across),
// in the standard and the arrange category. The preview turns an upright
// sheet by the layout's orientation; a sheet that already lies across is
// drawn as it lies, a landscape page, and stood up for Portrait. Either way every photograph comes
// out upright: its own quarter turns and the preview's add up to none. The strip's plus button
// fills a four-slot page in the page's slot order, and the layout settings
// area shows the current slot as the turned preview does.
#include "ImageFileFixture.h"

#include "qmk/common/Length100mm.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSettingOperationService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/ThumbnailData.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::previeworientationapptest {
namespace {

constexpr double kDisplayWidth = 800;
constexpr double kDisplayHeight = 600;

class PreviewOrientationApp : public presentationtest::ApplicationPresentationTest {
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
    std::shared_ptr<model::PrintSetting> printSetting() const {
        return model->getPrinter()->getPrintSetting();
    }
    void changeCategory(model::TypeID category) const {
        door::operateModel(*mediator, [&] {
            const auto categories = model->getLayoutCategoryType();
            categories->updateLayoutCategoryTypes(printSetting()->isAvailableNesting());
            categories->setCurrentLayoutCategory(category);
            layout().updateLayoutByLayoutCategoryChanged();
            layout().initializePresetLayout();
            layout().updateLayoutByPrintSettingChanged();
            return MQTResult::Success;
        });
        ASSERT_EQ(layout().getSetting()->getLayoutCategoryType(), category);
    }
    // The paper of that id, chosen as the print settings area chooses it.
    void choosePaper(const std::string& id) const {
        std::shared_ptr<model::PaperSizeData> wanted;
        for (const auto& paper : printSetting()->getAllPaperSizes()) {
            if (paper && paper->getId() == id) {
                wanted = paper;
            }
        }
        ASSERT_NE(wanted, nullptr) << id;
        const int32_t index = printSetting()->getIndexOfPaperSize(wanted);
        ASSERT_GE(index, 0);
        door::printSettingUpdateService(*mediator)->changeCurrentPaperSizeIndex(index);
        ASSERT_EQ(printSetting()->getCurrentPaperSize()->getId(), id);
    }
    // The preset page of the current category with that many slots.
    void choosePreset(model::PresetLayoutType preset) const {
        std::shared_ptr<model::LayoutTypeInfo> wanted;
        for (const auto& type : layout().getSetting()->getRegisteredPresetLayoutTypes()) {
            if (type && type->getPresetLayoutType() == preset) {
                wanted = type;
            }
        }
        ASSERT_NE(wanted, nullptr);
        const auto operations = door::layoutSettingOperationService(*mediator);
        EXPECT_EQ(operations->changeCurrentLayoutType(wanted, true, false), MQTResult::Success);
    }
    // A photograph into the strip only, then placed once by its plus button.
    model::ImageID addWithPlus(uint32_t width, uint32_t height) {
        const std::string path =
            files.cjpeg("plus" + std::to_string(next++) + ".jpg",
                        model::testing::patternPicture(width, height, 3, 8), {});
        std::vector<model::ImageID> ids;
        EXPECT_EQ(door::operateModel(*mediator,
                                     [&] {
                                         return model->getImageRoot()->importFiles(
                                             model::ImportFileData({path}, nullptr), 0, &ids,
                                             nullptr);
                                     }),
                  MQTResult::Success);
        if (ids.size() != 1u) {
            ADD_FAILURE() << "not imported";
            return model::ImageID();
        }
        EXPECT_EQ(door::imageSlotAddService(*mediator)->changeThumbnailImageCount(ids.front(), 1),
                  MQTResult::Success);
        return ids.front();
    }
    std::vector<std::shared_ptr<model::ImageSlotInfo>> slots() const {
        return model->getLayoutAccessor()->getImageSlotsAtPageIndex(0);
    }
    void importPhoto(uint32_t width, uint32_t height) {
        const std::string path =
            files.cjpeg("photo" + std::to_string(next++) + ".jpg",
                        model::testing::patternPicture(width, height, 3, 8), {});
        const auto operations = door::previewOperationService(*mediator);
        EXPECT_EQ(operations->importImageFiles(
                      model::ImportFileData(path, model::PointDouble::create(0, 0)),
                      model::Point(2000, 2000)),
                  MQTResult::Success);
    }

    void plusFillsTheFourSlotPage(bool lying);

    model::testing::ImageFiles files;
    int next = 0;
    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::MainMediator> mediator;
    std::shared_ptr<PreviewAreaPresentationModel> area;
};

TEST_F(PreviewOrientationApp, EachPaperIsDrawnInItsOrientationWithUprightPhotos) {
    const std::string a4 = printSetting()->getCurrentPaperSize()->getId();
    const std::string across = a4 + "_R";
    struct Case {
        const char* name;
        model::TypeID category;
        bool lyingPaper;
    };
    const Case cases[] = {
        {"standard, A4", model::kCategoryStandard, false},
        {"standard, A4 across", model::kCategoryStandard, true},
        {"arrange, A4", model::kCategoryArrange, false},
        {"arrange, A4 across", model::kCategoryArrange, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(choosePaper(c.lyingPaper ? across : a4));
        ASSERT_NO_FATAL_FAILURE(changeCategory(c.category));
        // A landscape photograph: every slot of these pages is drawn
        // landscape, so it fills one without a turn of its own as seen.
        addWithPlus(1600, 1200);

        const auto paper = area->getPaperSize();
        ASSERT_NE(paper, nullptr);
        const auto sheet = paper->toRectIntType();
        ASSERT_EQ(sheet.width > sheet.height, c.lyingPaper);
        const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
        ASSERT_NE(transform, nullptr);
        const auto drawn = transform->convertRect(model::Rect(sheet));
        const int turn = static_cast<int>(transform->getRotate());
        EXPECT_EQ(area->getPreviewUpsideAngle(), turn);

        // An upright sheet turns with the layout's orientation; a sheet
        // lying across is drawn as it lies.
        const bool landscapeLayout = area->getPaperOrient() == model::LayoutOrientationLandscape;
        const bool drawnLandscape = drawn.getWidth() > drawn.getHeight();
        EXPECT_EQ(drawnLandscape, c.lyingPaper || landscapeLayout)
            << drawn.getWidth() << " x " << drawn.getHeight();

        // Every photo's own quarter turns and the preview's make a whole turn.
        const auto items = area->getPreviewImageDraws_mm();
        size_t photos = 0;
        for (const auto& item : items) {
            const auto draw = item->getImageDraw();
            if (!draw || !draw->getModel() || !draw->getModel()->getImageID()) {
                continue;
            }
            ++photos;
            const int own = static_cast<int>(draw->getRotate());
            EXPECT_EQ((own + turn) % 4, 0) << "photo turned " << own << ", preview " << turn;
        }
        EXPECT_GE(photos, 1u);
    }
}

// On the sheet lying across, every preset page of the standard and the
// arrange category is read as the sheet lies: drawn lying across, Landscape
// checked and Portrait not, the header's edge the long one on top.
// Portrait checked (as the box sends it) stands the page up with the
// boxes; Landscape lays it down again. Each photo is upright on the lying
// page and turned a quarter with the standing one.
TEST_F(PreviewOrientationApp, OnTheLyingSheetTheBoxesShowThePageAsDrawnAndTurnIt) {
    const auto panel = window->getBasicSettingsPanelUserControlViewModel();
    ASSERT_NE(panel, nullptr);
    const auto settings = panel->getLayoutSettingsAreaViewModel();
    ASSERT_NE(settings, nullptr);
    const std::string across = printSetting()->getCurrentPaperSize()->getId() + "_R";
    const struct {
        const char* name;
        model::TypeID category;
        model::PresetLayoutType preset;
    } cases[] = {
        {"standard, 1 image", model::kCategoryStandard, model::PresetLayoutOne},
        {"arrange, 2 images", model::kCategoryArrange, model::PresetLayoutTwo},
        {"arrange, 4 images", model::kCategoryArrange, model::PresetLayoutFour},
        {"arrange, 6 images", model::kCategoryArrange, model::PresetLayoutSix},
    };
    ASSERT_NO_FATAL_FAILURE(choosePaper(across));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(changeCategory(c.category));
        ASSERT_NO_FATAL_FAILURE(choosePreset(c.preset));
        addWithPlus(1600, 1200);
        // Whether the page is drawn lying across, and whether every photo
        // on it is turned by the preview's turn and no more.
        const auto drawnLying = [&] {
            const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
            const auto drawn =
                transform->convertRect(model::Rect(area->getPaperSize()->toRectIntType()));
            return drawn.getWidth() > drawn.getHeight();
        };
        const auto photoTurns = [&] {
            const int turn = static_cast<int>(
                area->PreviewAreaPresentationModelBase::getAffineTransform()->getRotate());
            std::vector<int> turns;
            for (const auto& item : area->getPreviewImageDraws_mm()) {
                const auto draw = item->getImageDraw();
                if (draw && draw->getModel() && draw->getModel()->getImageID()) {
                    turns.push_back((static_cast<int>(draw->getRotate()) + turn) % 4);
                }
            }
            return turns;
        };
        EXPECT_TRUE(drawnLying());
        EXPECT_TRUE(settings->getIsLandscape());
        EXPECT_FALSE(settings->getIsPortrate());
        // The header and footer run along the long edge: on top of the page
        // as it lies.
        EXPECT_EQ(layout().headerFooterPositionBasedOnPaperSizeAndOrientation(),
                  model::HeaderFooterPositionLongEdge);
        const auto upright = std::vector<int>(photoTurns().size(), 0);
        EXPECT_FALSE(upright.empty());
        EXPECT_EQ(photoTurns(), upright);

        settings->setFromViewModelIsPortrate(true);
        EXPECT_FALSE(drawnLying()) << "Portrait checked, the page still lies across";
        EXPECT_TRUE(settings->getIsPortrate());
        EXPECT_FALSE(settings->getIsLandscape());
        for (const int turns : photoTurns()) {
            EXPECT_EQ(turns % 2, 1) << "a photo does not turn with the page";
        }

        settings->setFromViewModelIsLandscape(true);
        EXPECT_TRUE(drawnLying());
        EXPECT_TRUE(settings->getIsLandscape());
        EXPECT_FALSE(settings->getIsPortrate());
        // A page of the same preset can be added to it.
        const auto type = layout().getSetting()->getRegisteredPresetLayoutTypeInfo(c.preset);
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(layout().isSamePaperOrient(type));
        EXPECT_EQ(photoTurns(), upright);
    }
}

// The one-image page with its photo on A4, Portrait checked. Chosen A4
// (Landscape): the preset page is laid out anew lying across and reads as
// the sheet lies (Landscape), its photo upright. Made a page of its own
// (custom) with Landscape or Portrait checked, then A4 (Landscape) and A4
// again: its slot stays where it lies on the sheet and is read as before,
// its photo as upright or as turned, and the boxes show the page as it is
// then drawn.
TEST_F(PreviewOrientationApp,
       OnTheLandscapeVariantAPresetPageIsLaidAnewAndAPageOfItsOwnReadAsBefore) {
    const auto panel = window->getBasicSettingsPanelUserControlViewModel();
    ASSERT_NE(panel, nullptr);
    const auto settings = panel->getLayoutSettingsAreaViewModel();
    ASSERT_NE(settings, nullptr);
    const std::string a4 = printSetting()->getCurrentPaperSize()->getId();
    ASSERT_NO_FATAL_FAILURE(changeCategory(model::kCategoryStandard));
    ASSERT_NO_FATAL_FAILURE(choosePreset(model::PresetLayoutOne));
    addWithPlus(1600, 1200);
    const auto drawnLying = [&] {
        const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
        const auto drawn =
            transform->convertRect(model::Rect(area->getPaperSize()->toRectIntType()));
        return drawn.getWidth() > drawn.getHeight();
    };
    const auto photoTurn = [&] {
        const int turn = static_cast<int>(
            area->PreviewAreaPresentationModelBase::getAffineTransform()->getRotate());
        for (const auto& item : area->getPreviewImageDraws_mm()) {
            const auto draw = item->getImageDraw();
            if (draw && draw->getModel() && draw->getModel()->getImageID()) {
                return (static_cast<int>(draw->getRotate()) + turn) % 2;
            }
        }
        return -1;
    };
    settings->setFromViewModelIsPortrate(true);
    ASSERT_FALSE(drawnLying());
    ASSERT_NO_FATAL_FAILURE(choosePaper(a4 + "_R"));
    EXPECT_TRUE(settings->getIsLandscape());
    EXPECT_FALSE(settings->getIsPortrate());
    EXPECT_TRUE(drawnLying());
    EXPECT_EQ(photoTurn(), 0);

    ASSERT_NO_FATAL_FAILURE(choosePaper(a4));
    door::operateModel(*mediator, [&] {
        layout().changeCurrentToCustom(nullptr);
        return MQTResult::Success;
    });
    ASSERT_TRUE(layout().getCurrentLayoutTypeInfo()->isCustomizingLayout());
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "Portrait" : "Landscape");
        ASSERT_NO_FATAL_FAILURE(choosePaper(a4));
        if (portrait) {
            settings->setFromViewModelIsPortrate(true);
        } else {
            settings->setFromViewModelIsLandscape(true);
        }
        ASSERT_EQ(settings->getIsPortrate(), portrait);
        ASSERT_EQ(drawnLying(), !portrait);
        const int turn = photoTurn();
        ASSERT_GE(turn, 0);
        for (const std::string& paper : {a4 + "_R", a4}) {
            SCOPED_TRACE(paper);
            ASSERT_NO_FATAL_FAILURE(choosePaper(paper));
            EXPECT_EQ(settings->getIsLandscape(), drawnLying());
            EXPECT_EQ(settings->getIsPortrate(), !drawnLying());
            EXPECT_EQ(photoTurn(), turn);
        }
    }
}

// The one-image page (a landscape page) on the upright A4 sheet: a
// landscape photograph placed with the plus button, dropped from the strip
// or as a file onto the slot or beside it (a new slot of the photo's own
// size) comes out upright each way, its own quarter turns and the
// preview's making a whole turn, its slot drawn lying across as it does.
TEST_F(PreviewOrientationApp, APhotoDroppedOnTheOneImagePageIsUprightAsThePlusButtonPlacesIt) {
    enum class Road { Plus, ThumbnailDrop, FileDrop };
    const struct {
        const char* name;
        Road road;
        bool beside;
    } cases[] = {{"plus button", Road::Plus, false},
                 {"thumbnail dropped on the slot", Road::ThumbnailDrop, false},
                 {"file dropped on the slot", Road::FileDrop, false},
                 {"thumbnail dropped beside the slot", Road::ThumbnailDrop, true},
                 {"file dropped beside the slot", Road::FileDrop, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(changeCategory(model::kCategoryStandard));
        ASSERT_NO_FATAL_FAILURE(choosePreset(model::PresetLayoutOne));
        ASSERT_EQ(slots().size(), 1u);
        ASSERT_EQ(area->getPaperOrient(), model::LayoutOrientationLandscape);
        const auto paper = area->getPaperSize();
        ASSERT_NE(paper, nullptr);
        ASSERT_LT(paper->toRectIntType().width, paper->toRectIntType().height);
        const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
        ASSERT_NE(transform, nullptr);
        // The slot's middle as the preview shows it.
        const model::Rect slotRect = *slots().front()->getRect_100mm();
        const auto drawnSlot = transform->convertRect(slotRect);
        const auto middle =
            c.beside ? model::PointDouble::create(drawnSlot.getLeft() + drawnSlot.getWidth() / 2,
                                                  drawnSlot.getTop() - 5)
                     : model::PointDouble::create(drawnSlot.getLeft() + drawnSlot.getWidth() / 2,
                                                  drawnSlot.getTop() + drawnSlot.getHeight() / 2);
        const std::string path = files.cjpeg("one" + std::to_string(next++) + ".jpg",
                                             model::testing::patternPicture(1600, 1200, 3, 8), {});
        if (c.road == Road::FileDrop) {
            EXPECT_TRUE(window->assignSlotImageFiles(
                std::make_shared<model::ImportFileData>(path, middle)));
        } else {
            std::vector<model::ImageID> ids;
            ASSERT_EQ(door::operateModel(*mediator,
                                         [&] {
                                             return model->getImageRoot()->importFiles(
                                                 model::ImportFileData({path}, nullptr), 0, &ids,
                                                 nullptr);
                                         }),
                      MQTResult::Success);
            ASSERT_EQ(ids.size(), 1u);
            if (c.road == Road::Plus) {
                EXPECT_EQ(
                    door::imageSlotAddService(*mediator)->changeThumbnailImageCount(ids.front(), 1),
                    MQTResult::Success);
            } else {
                EXPECT_TRUE(window->assignSlotImage(
                    model::ThumbnailDataDouble::create(ids.front(), middle)));
            }
        }
        // The slot that took it is the current one (on a page of its own
        // when dropped beside the full page's slot).
        const auto slot = layout().getCurrentImageSlot();
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->getImageID(), nullptr) << "nothing placed in the slot";
        const auto turned = area->PreviewAreaPresentationModelBase::getAffineTransform();
        const int turn = static_cast<int>(turned->getRotate());
        size_t photos = 0;
        for (const auto& item : area->getPreviewImageDraws_mm()) {
            const auto draw = item->getImageDraw();
            if (!draw || !draw->getModel() || !draw->getModel()->getImageID()) {
                continue;
            }
            ++photos;
            const int own = static_cast<int>(draw->getRotate());
            EXPECT_EQ((own + turn) % 4, 0) << "photo turned " << own << ", preview " << turn;
        }
        EXPECT_EQ(photos, 1u);
        const auto drawn = turned->convertRect(*slot->getRect_100mm());
        EXPECT_GT(drawn.getWidth(), drawn.getHeight())
            << "the landscape photo's slot is drawn standing";
    }
}

// The plus button takes the first empty slot of the page: the slots in the
// page's order, row by row across the sheet as it is laid out. The sheet
// lying across is drawn unturned, so there that is the reading order of the
// page as seen; on the upright sheet the landscape page is drawn turned a
// quarter and the same rows run up the page's columns.
void PreviewOrientationApp::plusFillsTheFourSlotPage(bool lying) {
    const std::string a4 = printSetting()->getCurrentPaperSize()->getId();
    ASSERT_NO_FATAL_FAILURE(choosePaper(lying ? a4 + "_R" : a4));
    ASSERT_NO_FATAL_FAILURE(changeCategory(model::kCategoryArrange));
    ASSERT_NO_FATAL_FAILURE(choosePreset(model::PresetLayoutFour));
    ASSERT_EQ(slots().size(), 4u);
    // A landscape page either way: on the upright sheet turned a quarter,
    // on the sheet lying across that sheet read as it lies.
    ASSERT_EQ(area->getPaperOrient(),
              lying ? model::LayoutOrientationPortrait : model::LayoutOrientationLandscape);

    std::vector<model::ImageID> placed;
    for (int n = 0; n < 4; ++n) {
        placed.push_back(addWithPlus(1600, 1200));
    }
    const auto transform = area->PreviewAreaPresentationModelBase::getAffineTransform();
    ASSERT_NE(transform, nullptr);
    // Where each photograph went, on the sheet and as drawn.
    std::vector<model::Rect> onSheet(4);
    std::vector<model::RectDouble> drawn(4);
    for (const auto& slot : slots()) {
        const auto id = slot->getImageID();
        ASSERT_NE(id, nullptr) << "an empty slot after four plus presses";
        for (size_t n = 0; n < placed.size(); ++n) {
            if (*id == placed[n]) {
                onSheet[n] = *slot->getRect_100mm();
                drawn[n] = transform->convertRect(onSheet[n]);
            }
        }
    }
    // Row by row across the sheet: 0 and 1 side by side above 2 and 3.
    EXPECT_EQ(onSheet[0].getTop(), onSheet[1].getTop());
    EXPECT_LT(onSheet[0].getLeft(), onSheet[1].getLeft());
    EXPECT_EQ(onSheet[2].getTop(), onSheet[3].getTop());
    EXPECT_LT(onSheet[2].getLeft(), onSheet[3].getLeft());
    EXPECT_LT(onSheet[0].getTop(), onSheet[2].getTop());
    if (lying) {
        // Drawn as laid out: the top row first, each row from the left.
        EXPECT_LT(drawn[0].getLeft(), drawn[1].getLeft());
        EXPECT_NEAR(drawn[0].getTop(), drawn[1].getTop(), 0.5);
        EXPECT_LT(drawn[1].getTop(), drawn[2].getTop());
        EXPECT_LT(drawn[2].getLeft(), drawn[3].getLeft());
    }
}

TEST_F(PreviewOrientationApp, ThePlusButtonFillsTheFourSlotPageOnTheLyingSheetInReadingOrder) {
    plusFillsTheFourSlotPage(true);
}

TEST_F(PreviewOrientationApp, ThePlusButtonFillsTheFourSlotPageOnTheUprightSheetRowByRow) {
    plusFillsTheFourSlotPage(false);
}

// The layout settings area reads the preview's angle through the main
// window: on the upright sheet the landscape page is turned three quarters
// and the slot fields give the slot's edges as seen (left the sheet's top
// edge, width the slot's height); on the sheet lying across nothing turns.
TEST_F(PreviewOrientationApp, TheSlotFieldsGiveTheSlotAsTheTurnedPreviewShowsIt) {
    const auto panel = window->getBasicSettingsPanelUserControlViewModel();
    ASSERT_NE(panel, nullptr);
    const auto settings = panel->getLayoutSettingsAreaViewModel();
    ASSERT_NE(settings, nullptr);
    const std::string a4 = printSetting()->getCurrentPaperSize()->getId();
    const auto text = [](int32_t value) {
        return model::Length100mm::create(value, true)->getText();
    };
    for (const bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "A4 across" : "A4");
        ASSERT_NO_FATAL_FAILURE(choosePaper(lying ? a4 + "_R" : a4));
        ASSERT_NO_FATAL_FAILURE(changeCategory(model::kCategoryArrange));
        ASSERT_NO_FATAL_FAILURE(choosePreset(model::PresetLayoutFour));
        door::operateModel(*mediator, [&] {
            layout().setCurrentImageSlotInfoAtIndex(1);
            return MQTResult::Success;
        });
        const auto slot = layout().getCurrentImageSlot();
        ASSERT_NE(slot, nullptr);
        const model::Rect r = *slot->getRect_100mm();
        const model::Rect paper = model->getLayoutAccessor()->paperRect_100mm();

        const int32_t angle = lying ? 0 : 3;
        EXPECT_EQ(area->getPreviewUpsideAngle(), angle);
        EXPECT_EQ(settings->getPreviewUpsideAngle(), angle);
        const std::string seen[] = {settings->getCurrentImageRectLeft_100mm(),
                                    settings->getCurrentImageRectTop_100mm(),
                                    settings->getCurrentImageRectWidth_100mm(),
                                    settings->getCurrentImageRectHeight_100mm()};
        if (lying) {
            EXPECT_EQ(seen[0], text(r.getLeft()));
            EXPECT_EQ(seen[1], text(r.getTop()));
            EXPECT_EQ(seen[2], text(r.getWidth()));
            EXPECT_EQ(seen[3], text(r.getHeight()));
        } else {
            EXPECT_EQ(seen[0], text(r.getTop()));
            EXPECT_EQ(seen[1], text(paper.getWidth() - r.getLeft() - r.getWidth()));
            EXPECT_EQ(seen[2], text(r.getHeight()));
            EXPECT_EQ(seen[3], text(r.getWidth()));
        }
    }
}

} // namespace
} // namespace qmk::view_model::previeworientationapptest

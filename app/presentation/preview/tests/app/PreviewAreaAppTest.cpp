// The main window's preview area in the started application: the processor
// it chooses and replaces, what reaches the processor, the gallery wrap's
// preview switch, the default processor's mouse handling on the real layout
// and one whole drag of a slot, JPEGs made at test time.
#include "ImageFileFixture.h"

#include "qmk/common/InputEventData.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeInfoPresentationModel.h"
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/preview/DefaultPreviewProcessor.h"
#include "qmk/presentation/preview/GWPrintPreviewProcessor.h"
#include "qmk/presentation/preview/GWWholePreviewProcessor.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::previewareaapptest {
namespace {

// Counts what the preview area hands it.
class CountingProcessor : public IPreviewProcessor {
public:
    // Setting the processor on the area is expected to call this by itself; the test never calls
    // it directly and reads the count afterwards.
    void startProcessor() override { ++starts; }
    void updateImages() override {}
    double getDisplayPreviewScale() override { return 0; }
    std::shared_ptr<RgbaColorPresentationModel> getBackgroundColor() override { return nullptr; }
    void closeLeftClickMenu() override {}
    void updatePreviewType() override {}
    void onMouseClick(const MouseEvent&) override {}
    void onMouseDrag(const MouseEvent&) override {}
    void onMouseDragEnd(const MouseEvent&) override {}
    void onMouseUp(const MouseEvent&) override {}
    void onMouseLeave(const MouseEvent&) override {}
    void onMouseEnter(const MouseEvent&) override {}
    void onDraggingOver(const DragEvent&) override {}
    void onAcceptDrop(const DragEvent&) override {}
    void onImageDraws_100mmChanged() override {}
    void onRectDraws_100mmChanged() override {}
    // Counts width and height changes alike, so a test tells them apart by reading the count after
    // each single change.
    void onDisplayArea_gunitChanged() override { ++displayAreaChanges; }
    void onCurrentZoomPresetChanged() override {}
    void onCurrentPageDirectionChanged() override {}
    void onCurrentPreviewTypeChanged() override {}
    void onAffineTransformChanged() override {}
    void onPaperOrientChanged() override {}
    void onCanRollPaperPreviewChanged() override {}
    void onTextDraws_100mmChanged() override {}
    void onLineDraws_100mmChanged() override {}
    void onLayoutCategoryChanged() override {}
    void onRollPaperInfoItemsChanged() override {}
    void onCurrentRollPaperIndexChanged() override {}
    void onCurrentPaperSizeChanged() override {}
    void onCurrentFrameSize_100mmChanged() override {}
    void onCurrentFrameThickness_100mmChanged() override {}
    void onCurrentGWImageChanged() override {}
    void onCurrentGWFrameChanged() override {}
    void onCurrentImageSlotChanged() override {}
    void onIsBorderlessLayoutChanged() override {}
    void onCurrentImageSlotIsInscribedChanged() override {}
    void onCurrentImageSplitChanged() override {}
    void onIsCurrentRotate90AngleChanged() override {}

    int starts = 0;
    int displayAreaChanges = 0;
};

// Passed as the modifiers of the press, of each drag step and of the release alike, as with a key
// held down throughout; a plain event carries 0.
constexpr uint32_t kShift = 0x20000;

// Starts the application for each test and opens its main window, then offers helpers that change
// the model through the same doors and services as the user interface. Helpers that use ASSERT
// return void, as gtest requires. A failed ASSERT inside one leaves that helper alone and the test
// body goes on, so the tests check again what they depend on, such as the selection before a
// press.
class PreviewAreaApp : public presentationtest::ApplicationPresentationTest {
protected:
    // A failed ASSERT here makes gtest skip the test body but still run TearDown, so the members
    // may be null there and are only reset, not used.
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
        // Sets a known starting size. The test that counts display area changes later sets 900 and
        // 700, which count because they differ from 1000 and 800.
        area->getDisplayArea_gunit()->setWidth(1000);
        area->getDisplayArea_gunit()->setHeight(800);
    }
    void TearDown() override {
        // The fixture object outlives TearDown, so its shared pointers would keep the window and
        // the models alive past the base class's shutdown. They are let go here first, in the
        // reverse order of SetUp.
        area.reset();
        mediator.reset();
        model.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Dereferences without a check, so it may be called only after SetUp has succeeded.
    model::Layout& layout() const { return *model->getLayout(); }
    // The category and its preset layout, as the layout settings area sets them.
    void changeCategory(model::TypeID category) const {
        // All steps run inside one model operation. The list of categories is brought up to date
        // with the print setting before one is chosen from it, and the layout follows the new
        // category before its preset is built.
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
        // The setting is read back, so that a category that was not taken up shows here and not as
        // a puzzling failure later in the test.
        ASSERT_EQ(layout().getSetting()->getLayoutCategoryType(), category);
    }
    // The counter gives each file its own name, photo0.jpg, photo1.jpg and so on, so no import
    // reads a file that a later call has overwritten. This is why the method cannot be const.
    std::string jpeg() {
        return files.writeFile("photo" + std::to_string(next++) + ".jpg", files.plainJpeg());
    }
    // In the arrange category: count new slots after the preset's, one per
    // JPEG, side by side along the page's top, each made 50 x 40 mm so that
    // its knobs leave its middle free.
    void addSlots(int count) {
        // New slots are expected behind the existing ones. With one preset slot and a count of 3
        // they get the indexes 1, 2 and 3.
        const size_t before = pageSlots().size();
        const auto operations = door::previewOperationService(*mediator);
        const auto update = door::layoutUpdateService(*mediator);
        for (int i = 0; i < count; ++i) {
            // In hundredths of a millimetre: the points lie at x = 2000, 8000 and 14000, so 60 mm
            // apart. Slots 50 mm wide therefore leave 10 mm between neighbours and a press on one
            // does not hit the next.
            const model::Point at(2000 + 6000 * i, 3000);
            ASSERT_EQ(operations->importImageFiles(
                          model::ImportFileData(jpeg(), model::PointDouble::create(0, 0)), at),
                      MQTResult::Success);
            // The resize below works on the current slot, so the earlier selection is dropped and
            // the new slot made current first. Otherwise the size could go to a slot from an
            // earlier round.
            update->deselectAllImageSlotInCurrentPage();
            update->setCurrentImageSlotInfoAtIndex(before + i);
            operations->resizeCurrentImageSlot(model::Size100mm(5000, 4000), true,
                                               model::CornerTopLeft);
        }
        // Confirms that each import made exactly one slot. If an import had filled an existing
        // slot instead, the indexes used above and in the tests would point at the wrong ones.
        ASSERT_EQ(pageSlots().size(), before + count);
        first = before;
        area->setCurrentZoomPreset(2);
    }
    // Asks the layout again on each call, so the list is up to date after an import or a category
    // change; an index from before such a change may mean another slot.
    std::vector<std::shared_ptr<model::ImageSlotInfo>> pageSlots() const {
        const auto info = layout().getCurrentLayoutInfo();
        return info->getImageSlotsAtPageIndex(info->getCurrentPageIndex());
    }
    // Returns a copy, so a rectangle taken before a drag keeps its old values and can be compared
    // with one taken after it. A bad index makes at() throw instead of reading past the end.
    model::Rect slotRect(size_t index) const { return *pageSlots().at(index)->getRect_100mm(); }
    // The view point at the centre of a slot.
    model::PointDouble centreOf(size_t index) const {
        // The qualified name picks the base class's getter, whatever the derived class declares
        // under that name. The transform is read at each call, so a point must be taken after the
        // zoom is set and after any earlier drag.
        const auto view = area->PreviewAreaPresentationModelBase::getAffineTransform()->convertRect(
            slotRect(index));
        // A left edge of 100 and a width of 50 give 125. The middle is used because a press near
        // an edge could land on a knob and resize the slot.
        return model::PointDouble(view.getLeft() + view.getWidth() / 2,
                                  view.getTop() + view.getHeight() / 2);
    }
    // Returns the indexes in ascending order, whatever the order of selection, so the tests
    // compare with lists such as {a, b} written in that order.
    std::vector<size_t> selected() const {
        std::vector<size_t> indexes;
        const auto slots = pageSlots();
        const auto operations = door::previewOperationService(*mediator);
        for (size_t i = 0; i < slots.size(); ++i) {
            if (operations->isSelectedCurrentImageSlot(i)) {
                indexes.push_back(i);
            }
        }
        return indexes;
    }
    // As a press on the first and presses with the shift key on the others
    // select them; the key is still held (the multi-select mode).
    void selectSlots(const std::vector<size_t>& indexes) const {
        // The list must not be empty, since front() has no value then. The mode is switched off
        // before the first slot so that this one replaces what an earlier call or test step left
        // selected; with it on, the others are added.
        const auto update = door::layoutUpdateService(*mediator);
        update->setIsMultiImageSlotSelectMode(false);
        update->setCurrentImageSlotInfoAtIndex(indexes.front());
        update->setIsMultiImageSlotSelectMode(true);
        for (size_t i = 1; i < indexes.size(); ++i) {
            update->setCurrentImageSlotInfoAtIndex(indexes[i]);
        }
        // The layout info has its own setter for the mode besides the service's. It is switched on
        // last and stays on when the helper returns, ready for the press that follows.
        layout().getCurrentLayoutInfo()->setIsMultiImageSlotSelectMode(true);
    }
    // One form serves press, drag and release, so the left button is reported as pressed in each
    // of them; what kind of event it is depends on the area's method that receives it.
    static std::shared_ptr<model::MouseEventData> mouse(const model::PointDouble& point,
                                                        uint32_t modifiers = 0, int clicks = 1) {
        auto event = model::MouseEventData::create();
        event->setPosition(model::PointDouble::create(point.getX(), point.getY()));
        event->setIsLeftButtonPressed(true);
        event->setModifiers(modifiers);
        event->setClickCount(clicks);
        return event;
    }
    // Returns a new point and leaves the given one alone. The tests pass the press point each
    // time, so offsets count from the press and do not add up from step to step.
    static model::PointDouble moved(const model::PointDouble& point, double dx, double dy) {
        return model::PointDouble(point.getX() + dx, point.getY() + dy);
    }

    // Holds the image files the tests write. They must exist when an import reads them, so this
    // lives as long as the fixture.
    model::testing::ImageFiles files;
    int next = 0;
    // The first slot addSlots added.
    size_t first = 0;
    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::MainMediator> mediator;
    std::shared_ptr<PreviewAreaPresentationModel> area;
    // The gallery wrap started over what the strip holds, as the layout
    // settings area starts it, with the default frame.
    void startTheGalleryWrap() {
        // A photo has to be imported before this call if the wrap is to start with one. The
        // category is set and the frame put back to its default before the start, so the start
        // finds both in place, within one model operation.
        door::operateModel(*mediator, [&] {
            model->getLayoutCategoryType()->setCurrentLayoutCategory(model::kCategoryGalleryWrap);
            model->getGalleryWrap()->getFrameSetting()->setDefault();
            door::startGalleryWrap(*mediator, model::kCategoryStandard, 0, false);
            return MQTResult::Success;
        });
    }
    // The paper and the gallery wrap's frame size as their lists choose them.
    void chooseWrapPaperAndFrame(const std::string& paperId, const std::string& frameName) {
        const auto printSetting = model->getPrinter()->getPrintSetting();
        std::shared_ptr<model::PaperSizeData> paper;
        // Goes through the whole list without stopping and skips null entries; if two papers
        // shared an id, the later one would be taken.
        for (const auto& candidate : printSetting->getAllPaperSizes()) {
            if (candidate && candidate->getId() == paperId) {
                paper = candidate;
            }
        }
        ASSERT_NE(paper, nullptr) << paperId;
        // The service takes a position in the list, not the paper itself, so the chosen paper is
        // turned back into its index.
        door::printSettingUpdateService(*mediator)->changeCurrentPaperSizeIndex(
            printSetting->getIndexOfPaperSize(paper));
        // The paper is changed before the frame sizes are read, so the frame is picked from the
        // list as it stands for the new paper.
        const auto frames = frameSettingsArea();
        ASSERT_NE(frames, nullptr);
        std::shared_ptr<GWFrameSizeInfoPresentationModel> frame;
        for (const auto& item : frames->getDisplayFrameSizes()) {
            if (item && item->getModel() && item->getModel()->getName() == frameName) {
                frame = item;
            }
        }
        ASSERT_NE(frame, nullptr) << frameName;
        // Choosing takes two calls, as with the list on screen: the first sets the chosen item,
        // the second reports that a choice was made.
        frames->setFromViewModelCurrentFrameSize(frame);
        frames->selectedFrameSize();
    }
    // Looked up afresh on each call and possibly null, so the callers assert it before use.
    std::shared_ptr<GWFrameSettingsAreaPresentationModel> frameSettingsArea() const {
        return window->getBasicSettingsPanelUserControlViewModel()
            ->getGwFrameSettingsAreaViewModel();
    }
    // The preview information strip's right part.
    std::string strip() const {
        // A missing item gives an empty text. That text does not contain the warning either, so
        // the callers must also check that it is not empty.
        const auto item = area->getInformationArea()->getRightContentItem();
        return item ? item->getContent() : std::string();
    }
    // The gallery wrap started on the paper and the frame size chosen from
    // their lists, in both previews, with a photo opened or none: the
    // information strip says whether the frame with its sides fits.
    void expectTheStripToSayWhetherTheWrapFits(bool photo) {
        // Replaces the text resource by one with a known marker, so the search below does not
        // depend on the wording of a language. It is set before the wrap starts, so that no strip
        // text is built from the former string.
        harness.setString("IDS_PREVIEW_LARGER_THAN_PAPER", "%1$@ [larger than the paper]");
        if (photo) {
            const auto operations = door::previewOperationService(*mediator);
            ASSERT_EQ(operations->importImageFilesForImageRootImageUpdateService(
                          model::ImportFileData(jpeg(), model::PointDouble::create(0, 0))),
                      MQTResult::Success);
        }
        startTheGalleryWrap();
        ASSERT_NE(frameSettingsArea(), nullptr);
        // With 1.9 in added, the 8 x 10 in frame needs about 9.9 x 11.9 in, which A3 holds but A4,
        // 8.27 in across, does not. The 12 x 12 in frame needs about 13.9 in both ways, more than
        // A3's 11.69 in. The order of the cases makes the warning appear, go and come back.
        struct Case {
            const char* paper;
            const char* frame;
            bool fits;
        };
        // A4 is 8.27 x 11.69 in, A3 11.69 x 16.54 in; the sides and the fold
        // add about 1.9 in to each length of the frame.
        for (const Case& c : {Case{"iso_a4_210x297mm", "12 x 12 in", false},
                              Case{"iso_a3_297x420mm", "8 x 10 in", true},
                              Case{"iso_a3_297x420mm", "12 x 12 in", false},
                              Case{"iso_a4_210x297mm", "8 x 10 in", false}}) {
            for (const bool print : {false, true}) {
                SCOPED_TRACE(std::string(c.paper) + ", " + c.frame +
                             (print ? ", print preview" : ", whole preview"));
                // Both switches are set in each round, so exactly one of them is true whatever the
                // round before left.
                area->setFromViewModelIsGWPrintPreview(print);
                area->setFromViewModelIsGWWholePreview(!print);
                chooseWrapPaperAndFrame(c.paper, c.frame);
                const std::string text = strip();
                // Without this check a strip that shows nothing would count as saying that the
                // wrap fits.
                EXPECT_FALSE(text.empty());
                // Compares two truth values: the marker is absent exactly when the case is
                // expected to fit. For 12 x 12 in on A4 the marker is found, so both sides are
                // false and the check passes.
                EXPECT_EQ(text.find("[larger than the paper]") == std::string::npos, c.fits)
                    << text;
            }
        }
    }
};

TEST_F(PreviewAreaApp, EachCategoryChangeMakesItsOwnProcessor) {
    changeCategory(model::kCategoryArrange);
    // Holding the first processor keeps it alive, so the next one cannot be given the same
    // address. The comparison below therefore shows that a new object was made, although both have
    // the same type.
    const auto arrange = area->getPreviewProcessor();
    EXPECT_NE(std::dynamic_pointer_cast<DefaultPreviewProcessor>(arrange), nullptr);
    changeCategory(model::kCategoryStandard);
    const auto standard = area->getPreviewProcessor();
    EXPECT_NE(std::dynamic_pointer_cast<DefaultPreviewProcessor>(standard), nullptr);
    EXPECT_NE(standard, arrange);
    EXPECT_FALSE(area->getIsGWPreviewTypeSwitchVisibility());

    changeCategory(model::kCategoryGalleryWrap);
    // Without a choice by the user the gallery wrap opens in the whole preview, not in the print
    // preview.
    EXPECT_NE(std::dynamic_pointer_cast<GWWholePreviewProcessor>(area->getPreviewProcessor()),
              nullptr);
    EXPECT_TRUE(area->getIsGWPreviewTypeSwitchVisibility());
    const auto background = area->getBackgroundColor();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getRed(), 38);
}

TEST_F(PreviewAreaApp, AnInstalledProcessorStartsOnceAndHearsOnlyTheSizeOfTheDisplayArea) {
    const auto counting = std::make_shared<CountingProcessor>();
    area->setPreviewProcessor(counting);
    EXPECT_EQ(counting->starts, 1);
    // Moving the area without resizing it must not reach the processor; both edges are changed
    // before the count is read.
    area->getDisplayArea_gunit()->setLeft(15);
    area->getDisplayArea_gunit()->setTop(15);
    EXPECT_EQ(counting->displayAreaChanges, 0);
    // From 1000 to 900, then from 800 to 700 below: each is one change and raises the count by
    // exactly one.
    area->getDisplayArea_gunit()->setWidth(900);
    EXPECT_EQ(counting->displayAreaChanges, 1);
    area->getDisplayArea_gunit()->setHeight(700);
    EXPECT_EQ(counting->displayAreaChanges, 2);

    // A gallery-wrap preview type outside the gallery wrap keeps it.
    model->getGalleryWrap()->setCurrentPreviewType(1);
    EXPECT_EQ(area->getPreviewProcessor(), counting);
    // The count rules out that the same processor was kept but started a second time.
    EXPECT_EQ(counting->starts, 1);
}

// Both gallery-wrap previews' floating menus turn the frame set's image and
// draw it again.
TEST_F(PreviewAreaApp, TheGalleryWrapMenusTurnTheFrameSetsImageAQuarterEachTime) {
    // The photo is imported before the wrap starts, since the wrap takes up what is there at that
    // moment. It is the first image, so it is found at index 0 below.
    const auto operations = door::previewOperationService(*mediator);
    ASSERT_EQ(operations->importImageFilesForImageRootImageUpdateService(
                  model::ImportFileData(jpeg(), model::PointDouble::create(0, 0))),
              MQTResult::Success);
    startTheGalleryWrap();
    const auto root = model->getImageRoot();
    const model::ImageID id = root->imageID(0);
    const auto info = root->getImage(id)->getGWImageInfo();
    ASSERT_NE(info, nullptr);
    const auto menu = area->getMenuController()->getLeftClickMenu();

    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "print preview" : "whole preview");
        area->setFromViewModelIsGWPrintPreview(print);
        area->setFromViewModelIsGWWholePreview(!print);
        // The preview was just switched, so the menu is made to work out anew what it can do
        // before it is asked.
        menu->refresh();
        ASSERT_TRUE(menu->getCanRotate());
        // Taken again in each round, because the first preview's turn stays on the image; the
        // second preview must turn it further from there.
        const auto before = info->rotate();
        // The drawn images are compared with this earlier value; a difference shows that the
        // preview drew again.
        const auto draws = area->getImageDraws_100mm();
        menu->setFromViewModelTurnDirection(1);
        menu->rotate();
        // The direction falls back to 0 after the turn, so setting 1 in the next round is a change
        // once more.
        EXPECT_EQ(menu->getTurnDirection(), 0);
        EXPECT_NE(info->rotate(), before);
        EXPECT_NE(area->getImageDraws_100mm(), draws);
    }
}

// On a gallery wrap the floating menu's trim opens the image-edit window
// over the frame set's image; only its OK moves the frame set on the image.
TEST_F(PreviewAreaApp, TheGalleryWrapMenusTrimOpensTheImageEditWindowAndOnlyOKMovesTheFrameSet) {
    const auto operations = door::previewOperationService(*mediator);
    ASSERT_EQ(operations->importImageFilesForImageRootImageUpdateService(model::ImportFileData(
                  files.cjpeg("wide.jpg", model::testing::patternPicture(640, 480, 3, 8), {}),
                  model::PointDouble::create(0, 0))),
              MQTResult::Success);
    startTheGalleryWrap();
    const auto root = model->getImageRoot();
    const auto info = root->getImage(root->imageID(0))->getGWImageInfo();
    ASSERT_NE(info, nullptr);
    // Gathers scale and centre in one list, so that a single comparison notices a change in any of
    // the three numbers. Without position data the list is empty, which can still be compared and
    // is no failure in itself.
    const auto position = [&] {
        const auto data = info->frameSetPositionData();
        return data ? std::vector<double>{data->imageScale(),
                                          static_cast<double>(data->frameSetCenter_px().getX()),
                                          static_cast<double>(data->frameSetCenter_px().getY())}
                    : std::vector<double>{};
    };
    const auto menu = area->getMenuController()->getLeftClickMenu();
    for (const bool print : {false, true}) {
        SCOPED_TRACE(print ? "print preview" : "whole preview");
        area->setFromViewModelIsGWPrintPreview(print);
        area->setFromViewModelIsGWWholePreview(!print);
        menu->refresh();
        ASSERT_TRUE(menu->getCanTrim());
        // Cancel comes first and must leave the position alone; OK then makes the same move and
        // must change it. The starting position is read again in each round, because the OK of the
        // first preview stays in force for the second.
        for (const bool confirm : {false, true}) {
            SCOPED_TRACE(confirm ? "OK" : "Cancel");
            const auto before = position();
            int runs = 0;
            // Has to be registered before the trim, which opens the window and returns after it
            // has closed. The handler refers to this round's counter and choice, so each round
            // registers its own.
            harness.onWindow(
                "GWImageEditWindowPresentationModel", [&](presentationtest::WindowRun& r) {
                    ++runs;
                    auto& window = *r.as<GWImageEditWindowPresentationModel>();
                    const auto edit = window.getGwImageEdit();
                    // A copy of the rectangle, so the update below cannot change the numbers it is
                    // computed from.
                    const auto rect = *window.getEdittableRect_px()->toRectDouble();
                    // Moves the rectangle 7 to the right and 5 down and keeps its size. This
                    // happens before Cancel too, so that there is a change for Cancel to drop.
                    edit->updateEdittableRect_px(model::RectDouble(
                        rect.getLeft() + 7, rect.getTop() + 5, rect.getWidth(), rect.getHeight()));
                    confirm ? window.ok() : window.cancel();
                });
            const auto draws = area->getImageDraws_100mm();
            menu->trim();
            // If the window never opened, the Cancel round would pass without testing anything;
            // the count prevents that.
            EXPECT_EQ(runs, 1);
            EXPECT_EQ(menu->getGwImageEditWindow(), nullptr);
            if (confirm) {
                EXPECT_NE(position(), before);
                EXPECT_NE(area->getImageDraws_100mm(), draws) << "drawn again";
            } else {
                EXPECT_EQ(position(), before);
            }
        }
    }
}

TEST_F(PreviewAreaApp, OnlyAChosenGalleryWrapPreviewReachesTheModel) {
    changeCategory(model::kCategoryGalleryWrap);
    const auto galleryWrap = model->getGalleryWrap();
    ASSERT_EQ(galleryWrap->getCurrentPreviewType(), 0);

    // The user interface reports the chosen button, then the one let go.
    area->setFromViewModelIsGWPrintPreview(true);
    // The false for the button let go must not be taken as a choice, or it would undo the one just
    // made. The type therefore still reads 1, the print preview, while 0 is the whole preview.
    area->setFromViewModelIsGWWholePreview(false);
    EXPECT_EQ(galleryWrap->getCurrentPreviewType(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<GWPrintPreviewProcessor>(area->getPreviewProcessor()),
              nullptr);
    EXPECT_TRUE(area->getIsGWPrintPreview());
    EXPECT_FALSE(area->getIsGWWholePreview());

    // The same pair of reports the other way round, so that neither button depends on being the
    // one that comes first.
    area->setFromViewModelIsGWWholePreview(true);
    area->setFromViewModelIsGWPrintPreview(false);
    EXPECT_EQ(galleryWrap->getCurrentPreviewType(), 0);
    EXPECT_NE(std::dynamic_pointer_cast<GWWholePreviewProcessor>(area->getPreviewProcessor()),
              nullptr);

    // Nothing can be dropped on the print preview.
    area->setFromViewModelIsGWPrintPreview(true);
    // Counted before the drag, so that the last check notices an image that was imported although
    // the drop was refused.
    const size_t images = model->getImageRoot()->getMasterImages().size();
    auto drag = DragEventDataPresentationModel::create();
    drag->setFiles({jpeg()});
    drag->setPosition(PointDoublePresentationModel::create(100, 100));
    drag->setEffects(kDragDropEffectsCopy);
    area->draggingOver(drag);
    EXPECT_EQ(drag->getEffects(), kDragDropEffectsNone);
    // The drag left the effects at none. They are set to copy again, or the check after the drop
    // would pass even if the drop did nothing to them.
    drag->setEffects(kDragDropEffectsCopy);
    area->acceptDrop(drag);
    EXPECT_EQ(drag->getEffects(), kDragDropEffectsNone);
    EXPECT_EQ(model->getImageRoot()->getMasterImages().size(), images);
}

// A gallery wrap whose frame with its sides does not fit the paper says so
// in the preview's information strip at once, in both previews, and the
// word goes when a frame that fits is chosen; nothing waits for Print.
TEST_F(PreviewAreaApp, TheInformationStripSaysAtOnceWhenTheGalleryWrapDoesNotFitThePaper) {
    expectTheStripToSayWhetherTheWrapFits(true);
}

// The frame with its sides needs the same paper before a photo is opened:
// the strip reads the same as with one.
TEST_F(PreviewAreaApp, TheInformationStripSaysTheWrapDoesNotFitThePaperWithoutAPhotoToo) {
    expectTheStripToSayWhetherTheWrapFits(false);
}

// The registration marks are printed with the wrap, so they are part of
// what must fit the printable area: on A3 the 8 x 10 in frame fits with its
// fold-line area, and with the marks around the frame, but not with the
// marks around the fold-line area. On the sheet, where the wrap is centred,
// the marks alone run past the printable area; on the roll, where the wrap
// starts at the printable area's start, the marks move the wrap in and push
// its far fold marks past it as well. Print's check says so as the strip
// does, each in both previews.
TEST_F(PreviewAreaApp, TheRegistrationMarksCountInWhatTheGalleryWrapNeedsOfThePaper) {
    harness.setString("IDS_PREVIEW_LARGER_THAN_PAPER", "%1$@ [larger than the paper]");
    const auto operations = door::previewOperationService(*mediator);
    ASSERT_EQ(operations->importImageFilesForImageRootImageUpdateService(
                  model::ImportFileData(jpeg(), model::PointDouble::create(0, 0))),
              MQTResult::Success);
    startTheGalleryWrap();
    const auto frames = frameSettingsArea();
    const auto layoutArea =
        window->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
    ASSERT_NE(frames, nullptr);
    ASSERT_NE(layoutArea, nullptr);
    const auto frameSetting = model->getGalleryWrap()->getFrameSetting();
    const auto printSetting = model->getPrinter()->getPrintSetting();
    // One expectation serves both the strip and the print check, so a case passes only if the two
    // agree.
    struct Case {
        const char* bin;
        const char* paper;
        bool foldLine;
        bool marks;
        bool fits;
    };
    constexpr const char* kSheet = "CUT_SHEET";
    constexpr const char* kRoll = "ROLL_01";
    // The 8 x 10 in frame with its sides is 251.2 x 302.0 mm, its fold-line
    // area 15 mm more on each side; the corner marks reach 10 mm further
    // out. A3 prints 291 mm across from both sources, A4 204 mm.
    for (const Case& c : {Case{kSheet, "iso_a3_297x420mm", true, false, true},
                          Case{kSheet, "iso_a3_297x420mm", true, true, false},
                          Case{kSheet, "iso_a3_297x420mm", false, true, true},
                          Case{kRoll, "iso_a3_297x420mm", true, false, true},
                          Case{kRoll, "iso_a3_297x420mm", true, true, false},
                          Case{kRoll, "iso_a3_297x420mm", false, true, true},
                          Case{kSheet, "iso_a4_210x297mm", false, false, false},
                          Case{kSheet, "iso_a4_210x297mm", false, true, false}}) {
        // Across the paper the frame with its sides takes 251.2 mm. With the fold-line area it is
        // 251.2 + 30 = 281.2 mm, which fits A3's 291 mm; marks around that make 301.2 mm, which
        // does not. Marks around the frame alone make 271.2 mm and fit again. A4's 204 mm is too
        // narrow even for the bare frame.
        for (const bool print : {false, true}) {
            SCOPED_TRACE(std::string(c.bin) + ", " + c.paper + (c.foldLine ? ", fold line" : "") +
                         (c.marks ? ", marks" : "") +
                         (print ? ", print preview" : ", whole preview"));
            // The source is set in each round, before the paper, and read back below; a source
            // that was not found would otherwise let a roll case run on the sheet unnoticed.
            door::printSettingUpdateService(*mediator)->changeCurrentInputBinIndex(
                printSetting->getInputBinIndex(c.bin));
            ASSERT_NE(printSetting->getCurrentInputBin(), nullptr);
            ASSERT_EQ(printSetting->getCurrentInputBin()->getId(), c.bin);
            area->setFromViewModelIsGWPrintPreview(print);
            area->setFromViewModelIsGWWholePreview(!print);
            chooseWrapPaperAndFrame(c.paper, "8 x 10 in");
            frames->setFromViewModelHasFoldLine(c.foldLine);
            layoutArea->setFromViewModelIsUsingRegistrationMarks(c.marks);
            // Both switches are read back from the model, so a wrong answer further down cannot
            // come from a setting that never arrived.
            ASSERT_EQ(frameSetting->getHasFoldLine(), c.foldLine);
            ASSERT_EQ(frameSetting->getIsUsingRegistrationMarks(), c.marks);

            const auto check =
                door::drawContentsPrintableCheckService(*mediator, model::kCategoryGalleryWrap);
            ASSERT_NE(check, nullptr);
            // The two previews report the same misfit differently: the print preview answers that
            // portions would be printed, the whole preview asks for larger paper.
            const MQTResult failure =
                print ? MQTResult::PrintPortions : MQTResult::PrintLargerPaper;
            EXPECT_EQ(check->canPrintAllDrawContents(), c.fits ? MQTResult::Success : failure);
            const std::string text = strip();
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find("[larger than the paper]") == std::string::npos, c.fits) << text;
        }
    }
}

TEST_F(PreviewAreaApp, APlainPressDeselectsTheOthersAndSuspendsTheImagesUntilTheRelease) {
    changeCategory(model::kCategoryArrange);
    addSlots(3);
    const size_t a = first;
    const size_t b = first + 1;
    const size_t c = first + 2;
    // Two slots are selected and the press goes to the third, so the result {c} shows both that
    // the others were dropped and that the pressed one was taken.
    selectSlots({a, b});
    ASSERT_EQ(selected(), (std::vector<size_t>{a, b}));

    const auto press = centreOf(c);
    area->mouseClick(mouse(press));
    // While the button is down the creation of images is held back and a handler waits for drag
    // steps. The release must clear both, even though the mouse did not move; otherwise the
    // preview would stay without new images.
    EXPECT_TRUE(area->getIsSuspendCreateImage());
    EXPECT_NE(area->accessor().getDragTargetMouseEventHandler(), nullptr);
    area->mouseUp(mouse(press));
    EXPECT_FALSE(area->getIsSuspendCreateImage());
    EXPECT_EQ(area->accessor().getDragTargetMouseEventHandler(), nullptr);
    EXPECT_EQ(selected(), (std::vector<size_t>{c}));
}

TEST_F(PreviewAreaApp, ASelectionKeyPressOnASelectedSlotLeavesTheSelectionUnlessDraggedBothWays) {
    changeCategory(model::kCategoryArrange);
    addSlots(3);
    const size_t a = first;
    const size_t b = first + 1;
    // The steps are offsets from the press point, not from the step before: {6, 0}, {12, 0} ends
    // 12 across, not 18.
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> steps;
        std::vector<size_t> after;
    };
    const Case cases[] = {
        {"no drag", {}, {b}},
        {"only across", {{6, 0}, {12, 0}}, {b}},
        {"only down", {{0, 6}}, {b}},
        {"both ways", {{6, 0}, {6, 6}}, {a, b}},
    };
    // A press with the key on a selected slot takes that slot out, leaving {b}, unless it becomes
    // a drag. The 12 across in the second case still count as no drag, while 6 across and 6 down
    // do, so it is movement in both directions that decides and not the distance.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Selected anew in each round, since a case that ends with {b} would spoil the start of
        // the next.
        selectSlots({a, b});
        ASSERT_EQ(selected(), (std::vector<size_t>{a, b}));
        const auto press = centreOf(a);
        area->mouseClick(mouse(press, kShift));
        for (const auto& [dx, dy] : c.steps) {
            area->mouseDrag(mouse(moved(press, dx, dy), kShift));
        }
        // Without steps the release happens at the press point itself. The reference is bound to a
        // temporary pair, which lives until the end of the round.
        const auto& last = c.steps.empty() ? std::pair<double, double>{0, 0} : c.steps.back();
        area->mouseUp(mouse(moved(press, last.first, last.second), kShift));
        EXPECT_EQ(selected(), c.after);
    }
}

TEST_F(PreviewAreaApp, ADragEndBeforeTheReleaseLeavesNothingForTheRelease) {
    changeCategory(model::kCategoryArrange);
    addSlots(1);
    const auto press = centreOf(first);
    area->mouseClick(mouse(press));
    area->mouseDrag(mouse(moved(press, 20, 20)));
    area->mouseDragEnd(mouse(moved(press, 20, 20)));
    EXPECT_EQ(area->accessor().getDragTargetMouseEventHandler(), nullptr);
    EXPECT_FALSE(area->getIsSuspendCreateImage());
    // Taken after the drag has ended, so it includes the movement by 20 and shows only what the
    // release adds.
    const model::Rect afterDrag = slotRect(first);
    // Released further away than the drag ended, at 40 instead of 20. If the drag's handler were
    // still at work the slot would move again and the comparison would fail.
    area->mouseUp(mouse(moved(press, 40, 40)));
    EXPECT_EQ(slotRect(first), afterDrag);

    // Leaving the preview puts the default cursor back.
    area->getMouseCursor()->setMouseCursorType(MouseCursorTypeID::SizeAll);
    area->mouseLeave(mouse(press));
    EXPECT_EQ(area->getMouseCursor()->getMouseCursorType(), MouseCursorTypeID::None);
    EXPECT_FALSE(area->accessor().getIsAuxiliaryDrawing());
}

TEST_F(PreviewAreaApp, ASlotDraggedInThreeStepsMovesAndItsImageItemFollowsAtTheRelease) {
    changeCategory(model::kCategoryArrange);
    addSlots(1);
    const model::Rect before = slotRect(first);
    // The image item drawn at a slot's place, in paper points.
    const auto itemAt =
        [&](const model::Rect& slot) -> std::shared_ptr<PreviewImageDrawPresentationModel> {
        for (const auto& item : area->getPreviewImageDraws_mm()) {
            const auto dst = item->getDstRect();
            // An inch is 72 points or 2540 hundredths of a millimetre, so a slot edge at 2540 is
            // expected at 72. One hundredth of a millimetre is about 0.028 points, so the
            // tolerance of 0.01 absorbs rounding but still tells apart places a single unit away.
            if (dst && std::abs(dst->getLeft() - slot.getLeft() * 72.0 / 2540) < 0.01 &&
                std::abs(dst->getTop() - slot.getTop() * 72.0 / 2540) < 0.01) {
                return item;
            }
        }
        return nullptr;
    };
    // Shows that the search finds the item before the drag; without this, finding nothing at the
    // old place at the end would prove little.
    ASSERT_NE(itemAt(before), nullptr);

    const auto press = centreOf(first);
    area->mouseClick(mouse(press));
    for (int step = 1; step <= 3; ++step) {
        // The points are 10 and 5, then 20 and 10, then 30 and 15 from the press, so the mouse
        // moves both across and down and the press counts as a drag.
        area->mouseDrag(mouse(moved(press, 10.0 * step, 5.0 * step)));
        EXPECT_TRUE(area->getIsSuspendCreateImage()) << "held while dragging";
    }
    area->mouseUp(mouse(moved(press, 30, 15)));

    const model::Rect after = slotRect(first);
    // Only the direction is checked, because how far the slot moves on the paper for 30 in the
    // view depends on the zoom.
    EXPECT_GT(after.getLeft(), before.getLeft());
    EXPECT_GT(after.getTop(), before.getTop());
    // An unchanged width tells a move from a resize, which a press on a knob would have caused.
    EXPECT_EQ(after.getWidth(), before.getWidth());
    EXPECT_NE(itemAt(after), nullptr);
    // The old place must be empty as well, or a second item drawn beside the first one would pass.
    EXPECT_EQ(itemAt(before), nullptr);
    EXPECT_FALSE(area->getIsSuspendCreateImage());
}

} // namespace
} // namespace qmk::view_model::previewareaapptest

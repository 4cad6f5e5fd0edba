// The preview's menus in the started application: a preview area bound to
// the main window's main model, the default floating-menu processor over
// its layout, a JPEG made at test time put into the current slot through
// the floating menu's import, and the right-click menu over the real layout.
#include "ImageFileFixture.h"

#include "qmk/common/AffineTransform.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModel.h"
#include "qmk/presentation/preview/DefaultPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/preview/RightClickMenuPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeSettingWindowPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model::previewappmenutest {
namespace {

// Drives the preview's floating and right-click menus in a running application and checks what
// they leave in the layout, the image's trim and the undo history. The fixture takes the model and
// mediator from the main window, hangs a second preview area on them and equips its menu
// controller with a unit conversion, a processor and a page transform. Tests then act in two
// steps: they set the chosen size row before asking for the slot size, or show the right-click
// menu before selecting an entry from it. Most actions work on the current slot, so a slot has to
// be selected first.
class AppPreviewArea : public PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
};

// The page shown turned by a quarter turn, or not.
class TurnCalculator : public IRotate90AnglePreviewCalculator {
public:
    // Read when asked, so a test can turn the page after the processor has been built with this
    // calculator.
    bool isRotate90Angle() const override { return turned; }
    // Only the quarter turn is steered by the tests; this and the two frame rectangles answer with
    // fixed default or empty values.
    model::ImageRotate getGWImageRotate(const std::shared_ptr<model::GWImageInfo>&) const override {
        return model::ImageRotate{};
    }
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
    // GoogleTest builds a new fixture for each test, so a turn set in one test does not carry over
    // to the next.
    bool turned = false;
};

// The calculator is a plain member declared before the processor that is built on it, so it is
// destroyed after the fixture's own hold on that processor is gone.
class PreviewMenusApp : public presentationtest::ApplicationPresentationTest {
protected:
    // A fatal failure in here keeps the test body from running, but TearDown still runs, possibly
    // with some of the pointers still null.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        model = window->getModel();
        ASSERT_NE(model, nullptr);
        mediator = model->getMediator();
        area = createInstance<AppPreviewArea, PreviewAreaPresentationModel>(nullptr);
        area->setOwner(window);
        area->setModel(model);
        controller = area->getMenuController();
        menu = controller->getLeftClickMenu();
        rightMenu = controller->getRightClickMenu();
        // The processor is handed the mediator and the layout accessor as references, not as
        // shared pointers, which is why TearDown lets go of it before the model and the mediator.
        processor = std::make_shared<DefaultPreviewFloatingMenuProcessor>(
            *mediator, *model->getLayoutAccessor(), calculator);
        // Scales hundredths of a millimetre to points: 2540 of them make an inch, which is 72
        // points, so a 10000 wide slot (100 mm) comes to about 283.5 points.
        controller->setUnitConvertAffine(std::make_shared<common::AffineTransform>(
            72.0 / 2540, 0, 0, 72.0 / 2540, 0, 0, common::AffineTransformRotateType::Rotate0));
        controller->setPreviewFloatingMenuProcessor(processor);
        // Page points are view points.
        controller->setAffineTransform(AffineTransformPresentationModel::create());
    }
    // Releases in the reverse of the order in which SetUp obtained things, so the fixture holds
    // nothing of the application when the base class takes it down. Resetting a null pointer does
    // nothing, so this also works after a SetUp that stopped half way.
    void TearDown() override {
        processor.reset();
        rightMenu.reset();
        menu.reset();
        controller.reset();
        area.reset();
        mediator.reset();
        model.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Dereferences the mediator unchecked, as the layout helper below does with the model; both
    // are usable only between a completed SetUp and TearDown.
    model::MainMediator& services() const { return *mediator; }
    model::Layout& layout() const { return *model->getLayout(); }
    // The index counts from 0 and goes through the update service, so the application makes the
    // slot current and not the test alone.
    void selectSlot(size_t index) const {
        door::layoutUpdateService(services())->setCurrentImageSlotInfoAtIndex(index);
    }
    // As presses with the shift key held select them, the last one current;
    // the key is still held (the layout information's multi-select mode).
    void selectSlots(const std::vector<size_t>& indexes) const {
        // The mode is set in two places: on the service before the indexes are handed over, and on
        // the layout information afterwards, where it stands for the key still being held when the
        // menu is refreshed.
        const auto update = door::layoutUpdateService(services());
        update->setIsMultiImageSlotSelectMode(true);
        update->setCurrentImageSlotInfoAtIndexes(indexes);
        layout().getCurrentLayoutInfo()->setIsMultiImageSlotSelectMode(true);
    }
    // Puts a JPEG into the current slot through the floating menu's import:
    // the small plain one, or a picture of that many pixels.
    void importIntoCurrentSlot(uint32_t width = 0, uint32_t height = 0) {
        // The counter gives each import a file name of its own, so a second import in one test
        // does not write over the first picture.
        const std::string name = "photo" + std::to_string(next++) + ".jpg";
        const auto path =
            width == 0 ? files.writeFile(name, files.plainJpeg())
                       : files.cjpeg(name, model::testing::patternPicture(width, height, 3, 8), {});
        // The answer has to be in place before the menu is called, because the file dialog is
        // opened and answered inside that call.
        harness.answerOpenFileDialog(true, {path});
        menu->setImageSlotContent();
        const auto slot = layout().getCurrentImageSlot();
        // A fatal failure here ends this helper only; the calling test goes on, with the failure
        // recorded.
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->getImageIDSet(), nullptr);
    }
    // In hundredths of a millimetre and returned by value, so a rectangle taken before a command
    // still holds the old numbers afterwards.
    model::Rect currentSlotRect() const { return layout().currentImageSlotRect_100mm(); }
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
    // Makes a size row that does not come from the menu's own list. The id serves as the name too,
    // and the sizes are hundredths of a millimetre, so 5000 is 50 mm.
    std::shared_ptr<PaperSizeDataPresentationModel> fixedRow(const std::string& id, int32_t width,
                                                             int32_t height) const {
        auto data = model::PaperSizeData::create();
        data->setId(id);
        data->setName(id);
        data->setFixedFormPaperSize_100mm(model::Size100mm::create(width, height));
        return PaperSizeDataPresentationModel::convert(data);
    }
    // The history is kept by the print setting of the current printer, not by the menu.
    std::vector<std::string> slotHistory() const {
        return model->getPrinter()->getPrintSetting()->getSelectHistorySlotSizeIds();
    }
    // The entry of that type, searched in the children too.
    static std::shared_ptr<MenuItemPresentationModel>
    itemOf(const MenuItemPresentationModel::ItemList& items, MenuItem type) {
        for (const auto& item : items) {
            if (item->getType() == type) {
                return item;
            }
            if (auto child = itemOf(item->getChildren(), type)) {
                return child;
            }
        }
        return nullptr;
    }
    size_t slotCount() const { return layout().getCurrentImageSlots().size(); }
    // A small slot, copied through the slot menu.
    void shrinkAndCopyCurrentSlot() {
        menu->setFromViewModelSelectedPaperSize(fixedRow("test_size_50x50", 5000, 5000));
        menu->setImageSlotSize();
        // The flag says whether the click fell on a slot: true here and wherever a slot's own
        // entries are wanted, false for a click beside the slots, as for paste.
        controller->showRightClickMenu(model::PointDouble(10, 10), true, 0);
        rightMenu->selectMenu(MenuItem::Copy);
    }

    model::testing::ImageFiles files;
    int next = 0;
    TurnCalculator calculator;
    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::MainMediator> mediator;
    std::shared_ptr<AppPreviewArea> area;
    std::shared_ptr<MenuControllerPresentationModel> controller;
    std::shared_ptr<PreviewFloatingMenuPresentationModel> menu;
    std::shared_ptr<RightClickMenuPresentationModel> rightMenu;
    std::shared_ptr<DefaultPreviewFloatingMenuProcessor> processor;
};

TEST_F(PreviewMenusApp, AFixedSizeOnATurnedPreviewResizesTheSlotTurnedAsOneUndoStep) {
    ASSERT_GT(slotCount(), 0u);
    selectSlot(0);
    importIntoCurrentSlot();
    const model::Rect before = currentSlotRect();
    // Turned only after the import, so the resize is the step that meets the turned page.
    calculator.turned = true;

    // A slot size of the printer's, 100 x 150 mm.
    auto row = fixedRow("test_size_100x150", 10000, 15000);
    // Prefers a row the menu itself offers, so that the size history can be checked too; if none
    // measures 10000 x 15000, the handmade row stays. With several matches the last one is used.
    for (const auto& size : menu->getSlotPaperSizes()) {
        const auto value = size->fixedFormPaperSizeValue_100mm();
        if (value.width() == 10000 && value.height() == 15000) {
            row = size;
        }
    }
    menu->setFromViewModelSelectedPaperSize(row);
    menu->setImageSlotSize();

    const model::Rect after = currentSlotRect();
    // The 10000 x 15000 row arrives with its sides exchanged, since the page is shown a quarter
    // turned.
    EXPECT_EQ(after.getWidth(), 15000);
    EXPECT_EQ(after.getHeight(), 10000);
    // The history is checked only for a row from the menu's list that has an id; the handmade row
    // is told apart by its id.
    if (row->getModel() && !row->getModel()->getId().empty() &&
        row->getId() != "test_size_100x150") {
        const auto history = slotHistory();
        EXPECT_NE(std::find(history.begin(), history.end(), row->getId()), history.end());
    }
    // After the command the list is back on its title row, so the size just used does not stay
    // selected.
    EXPECT_EQ(menu->getSelectedPaperSize(), menu->titleRow());
    // One undo step, taken before the resize.
    EXPECT_TRUE(model->getOperationHistory()->getCanUndo());
    // Without this, a slot that was already 15000 wide would meet the size checks above without
    // any resize.
    EXPECT_NE(before.getWidth(), after.getWidth());
}

TEST_F(PreviewMenusApp, FitToPaperRecordsItsHistoryTextAndLeavesNoUndoStep) {
    selectSlot(0);
    importIntoCurrentSlot();
    // Counted after the import, so that only steps added by the fit command could make a
    // difference.
    const size_t steps = model->getOperationHistory()->size();

    menu->setFromViewModelSelectedPaperSize(menu->fitPaperRow());
    menu->setImageSlotSize();

    const auto history = slotHistory();
    // This row is recorded under a text key instead of a paper size id.
    EXPECT_NE(std::find(history.begin(), history.end(), "SlotSizeMenu_FitPaperSize"),
              history.end());
    EXPECT_EQ(model->getOperationHistory()->size(), steps);
}

TEST_F(PreviewMenusApp, SeveralSelectedSlotsMayBeRotatedButNotTrimmed) {
    changeCategory(model::kCategoryArrange);
    selectSlot(0);
    importIntoCurrentSlot();
    shrinkAndCopyCurrentSlot();
    controller->showRightClickMenu(model::PointDouble(1, 1), false, 0);
    rightMenu->selectMenu(MenuItem::Paste);
    ASSERT_GT(slotCount(), 1u);
    selectSlot(0);
    controller->refreshPreviewFloatingMenu();
    // The counterpart for one slot: it shows that trimming is available here, so the refusal
    // further down comes from the multiple selection.
    EXPECT_TRUE(menu->getCanTrim());

    // The first slot and the pasted one, the pasted one current.
    selectSlots({0, slotCount() - 1});
    ASSERT_TRUE(layout().isSelectMultiCurrentImageSlot());
    controller->refreshPreviewFloatingMenu();
    EXPECT_TRUE(menu->getCanRotate());
    EXPECT_FALSE(menu->getCanTrim());
}

// The trim rectangle of the current slot's image, in image pixels.
model::Rect trimOfCurrentSlot(const model::MainModel& model) {
    const auto slot = model.getLayoutAccessor()->getCurrentImageSlot();
    model::Rect trim;
    EXPECT_TRUE(slot && slot->getImageID() &&
                model.getImageRootAccessor()->imageTrimRect(*slot->getImageID(),
                                                            slot->getImageItemID(), &trim));
    return trim;
}

TEST_F(PreviewMenusApp, TrimOpensTheTrimWindowOverTheSlotAndOnlyItsOKTrimsTheImage) {
    selectSlot(0);
    // The picture must be larger than the trim chosen below: 20 + 80 = 100 stays within 160, and
    // 10 + 60 = 70 within 120.
    importIntoCurrentSlot(160, 120);
    controller->refreshPreviewFloatingMenu();
    ASSERT_TRUE(menu->getCanTrim());
    const model::Rect before = trimOfCurrentSlot(*model);

    // Cancel: the window closes and the image keeps its trim.
    int runs = 0;
    // Registered before the menu is called, since the window runs within that call and the count
    // is read right after it.
    harness.onWindow("TrimSettingWindowPresentationModel", [&](presentationtest::WindowRun& r) {
        ++runs;
        auto& trim = *r.as<TrimSettingWindowPresentationModel>();
        // A rectangle is chosen even though the window is cancelled; otherwise an unchanged trim
        // would prove nothing.
        trim.getTrimSetting()->setCurrentTrimRect_px(model::RectDouble::create(20, 10, 80, 60));
        trim.cancel();
    });
    menu->trim();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(menu->getTrimSettingWindow(), nullptr);
    EXPECT_EQ(trimOfCurrentSlot(*model), before);
    // This also shows that selecting and importing left nothing to undo, so the undo step found
    // after OK comes from the trim.
    EXPECT_FALSE(model->getOperationHistory()->getCanUndo());

    // OK: the chosen rectangle reaches the image as one undo step.
    harness.onWindow("TrimSettingWindowPresentationModel", [&](presentationtest::WindowRun& r) {
        ++runs;
        auto& trim = *r.as<TrimSettingWindowPresentationModel>();
        trim.getTrimSetting()->setCurrentTrimRect_px(model::RectDouble::create(20, 10, 80, 60));
        trim.ok();
    });
    menu->trim();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(menu->getTrimSettingWindow(), nullptr);
    const model::Rect after = trimOfCurrentSlot(*model);
    // Left, top, width and height are compared as one list, so a failure prints all four values
    // together.
    EXPECT_EQ((std::vector<int32_t>{after.getLeft(), after.getTop(), after.getWidth(),
                                    after.getHeight()}),
              (std::vector<int32_t>{20, 10, 80, 60}));
    EXPECT_TRUE(model->getOperationHistory()->getCanUndo());
}

TEST_F(PreviewMenusApp, TrimOnASlotWithoutAnImageOpensNoWindow) {
    selectSlot(0);
    // Precondition: in a freshly started application the first slot is still empty.
    ASSERT_EQ(layout().getCurrentImageSlot()->getImageIDSet(), nullptr);
    // The handler exists to fail the test if a window appears; it also cancels that window so that
    // the call to trim can end.
    harness.onWindow("TrimSettingWindowPresentationModel", [](presentationtest::WindowRun& r) {
        ADD_FAILURE() << "no trim window without an image";
        r.as<TrimSettingWindowPresentationModel>()->cancel();
    });
    menu->trim();
    EXPECT_EQ(menu->getTrimSettingWindow(), nullptr);
}

TEST_F(PreviewMenusApp, TheCustomSizeRowOpensOneSlotSizeWindowAtATime) {
    selectSlot(0);
    int opened = 0;
    harness.onWindow("PaperSizeSettingWindowPresentationModel",
                     [&](presentationtest::WindowRun& run) {
                         // The handler calls the menu again from inside its own window. A second
                         // window would run this handler once more and raise the count to 2.
                         ++opened;
                         // Chosen again while the window is open: no second window.
                         menu->setFromViewModelSelectedPaperSize(menu->customSizeRow());
                         menu->setImageSlotSize();
                         EXPECT_TRUE(run.pressCloseButton());
                     });
    menu->setFromViewModelSelectedPaperSize(menu->customSizeRow());
    menu->setImageSlotSize();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(menu->getPaperSizeSettingWindow(), nullptr);
    // Closing the window without a size also takes the list back to its title row.
    EXPECT_EQ(menu->getSelectedPaperSize(), menu->titleRow());
}

TEST_F(PreviewMenusApp, ARightClickOnAStandardSlotOffersTheStackingOrderDisabled) {
    ASSERT_EQ(layout().getSetting()->getLayoutCategoryType(), model::kCategoryStandard);
    selectSlot(0);
    importIntoCurrentSlot();
    controller->showRightClickMenu(model::PointDouble(10, 10), true, 0);
    EXPECT_TRUE(rightMenu->getIsShow());
    const auto items = rightMenu->getMenuList();
    const auto order = itemOf(items, MenuItem::SlotOrder);
    ASSERT_NE(order, nullptr);
    // The parent entry stays enabled although both of its children below are disabled.
    EXPECT_TRUE(order->getIsEnabled());
    EXPECT_FALSE(itemOf(items, MenuItem::BringToFront)->getIsEnabled());
    EXPECT_FALSE(itemOf(items, MenuItem::SendToBack)->getIsEnabled());
    EXPECT_TRUE(itemOf(items, MenuItem::AlignHorizontalCenter)->getIsVisibility());

    // A second right click builds the list again.
    rightMenu->setFromViewModelIsShow(false);
    controller->showRightClickMenu(model::PointDouble(10, 10), true, 0);
    // The old list is still held here, so its first entry is alive and a new entry cannot share
    // its address; different pointers therefore mean a rebuilt list.
    EXPECT_NE(rightMenu->getMenuList().front(), items.front());
}

TEST_F(PreviewMenusApp, ChoicesWithoutACommandChangeNothing) {
    selectSlot(0);
    importIntoCurrentSlot();
    const size_t slots = slotCount();
    const size_t steps = model->getOperationHistory()->size();
    controller->showRightClickMenu(model::PointDouble(10, 10), true, 0);
    // Entries that only open a submenu, entries without a command and a bare number cast to the
    // type all go through the same selection. The number printed on failure tells which one
    // changed something.
    for (const MenuItem item :
         {MenuItem::CreateImageSlot, MenuItem::CreateTextSlot, MenuItem::Rotate,
          MenuItem::SlotOrder, MenuItem::Align, MenuItem::None, static_cast<MenuItem>(99)}) {
        rightMenu->selectMenu(item);
        EXPECT_EQ(slotCount(), slots) << static_cast<int>(item);
        EXPECT_EQ(model->getOperationHistory()->size(), steps) << static_cast<int>(item);
    }
    // The title row of the size list does nothing either.
    const model::Rect rect = currentSlotRect();
    menu->setFromViewModelSelectedPaperSize(menu->titleRow());
    menu->setImageSlotSize();
    EXPECT_EQ(currentSlotRect().getWidth(), rect.getWidth());
    EXPECT_EQ(currentSlotRect().getHeight(), rect.getHeight());
}

TEST_F(PreviewMenusApp, CopyOnASlotAndPasteBesideTheSlotsAddsASlotWithTheSameImage) {
    changeCategory(model::kCategoryArrange);
    ASSERT_GT(slotCount(), 0u);
    selectSlot(0);
    importIntoCurrentSlot();
    // Taken before the copy, to be compared with the pasted slot's image at the end.
    const auto image = layout().getCurrentImageSlot()->getImageID();
    ASSERT_NE(image, nullptr);

    // Nothing copied yet: paste is disabled beside the slots.
    controller->showRightClickMenu(model::PointDouble(1, 1), false, 0);
    ASSERT_NE(itemOf(rightMenu->getMenuList(), MenuItem::Paste), nullptr);
    EXPECT_FALSE(itemOf(rightMenu->getMenuList(), MenuItem::Paste)->getIsEnabled());

    shrinkAndCopyCurrentSlot();
    // The copy was made through this area's menu, yet the main window reports it as well.
    EXPECT_TRUE(window->getCanPasteSlot());

    const size_t before = slotCount();
    // Shown again after the copy, because the entries seen earlier were built when there was
    // nothing to paste.
    controller->showRightClickMenu(model::PointDouble(1, 1), false, 0);
    EXPECT_TRUE(itemOf(rightMenu->getMenuList(), MenuItem::Paste)->getIsEnabled());
    rightMenu->selectMenu(MenuItem::Paste);
    ASSERT_EQ(slotCount(), before + 1);
    const auto pasted = layout().getCurrentImageSlots().back();
    ASSERT_NE(pasted->getImageID(), nullptr);
    // Compares the ids themselves, not the pointers: both slots refer to the same image.
    EXPECT_EQ(*pasted->getImageID(), *image);
}

TEST_F(PreviewMenusApp, ANewSlotAtTheClickAndDeleteChangeTheSlotCount) {
    changeCategory(model::kCategoryArrange);
    const size_t before = slotCount();
    controller->showRightClickMenu(model::PointDouble(1000, 1000), false, 0);
    ASSERT_TRUE(itemOf(rightMenu->getMenuList(), MenuItem::CreateEmptyImageSlot)->getIsEnabled());
    rightMenu->selectMenu(MenuItem::CreateEmptyImageSlot);
    ASSERT_EQ(slotCount(), before + 1);

    // The new slot is the last one and has to be made current before the menu is shown, so that
    // Delete removes it and not another slot.
    selectSlot(slotCount() - 1);
    controller->showRightClickMenu(model::PointDouble(1000, 1000), true, 0);
    ASSERT_TRUE(itemOf(rightMenu->getMenuList(), MenuItem::Delete)->getIsEnabled());
    rightMenu->selectMenu(MenuItem::Delete);
    EXPECT_EQ(slotCount(), before);

    // Without the transform the click has no page point: no new slot.
    controller->setAffineTransform(nullptr);
    controller->showRightClickMenu(model::PointDouble(1000, 1000), false, 0);
    rightMenu->selectMenu(MenuItem::CreateEmptyImageSlot);
    EXPECT_EQ(slotCount(), before);
}

} // namespace
} // namespace qmk::view_model::previewappmenutest

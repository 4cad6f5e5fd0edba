// The main window's edit commands over the started application: the slot
// commands' availability by layout category, paste beside the current slot
// or at the paper's centre, the slot limit's message, undo and redo through
// the operation history and the zoom presets handed to the tool bar.
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/printsettings/Printer.h"

#include "qmk/common/AffineTransform.h"
#include "qmk/common/Rect.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/preview/DefaultPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::MainWindowPresentationModel;

// The types the window's cursor was given, in order.
class CursorLog : public model::Observer {
public:
    // The log starts here: types the cursor was given earlier are not in it. The shared pointer
    // keeps the cursor alive until the destructor has unregistered.
    explicit CursorLog(std::shared_ptr<view_model::MouseCursorPresentationModel> cursor)
        : cursor_(std::move(cursor)) {
        cursor_->addObserver(this);
    }
    // The cursor was given a plain pointer to this object, so it has to be taken back before the
    // object goes.
    ~CursorLog() override { cursor_->removeObserver(this); }
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        // The notification carries only the property's id, so the type is read back from the
        // cursor at once, before a later change can replace it. Other properties are ignored.
        if (id == model::pid::MouseCursorPresentationModel_MouseCursorType) {
            types.push_back(cursor_->getMouseCursorType());
        }
    }
    std::vector<view_model::MouseCursorTypeID> types;

private:
    std::shared_ptr<view_model::MouseCursorPresentationModel> cursor_;
};

// Adds nothing to the base class but its constructors, and is the concrete type the fixture
// creates.
class EditPreviewArea : public view_model::PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;
};

// The page shown unturned.
class UnturnedPage : public view_model::IRotate90AnglePreviewCalculator {
public:
    bool isRotate90Angle() const override { return false; }
    model::ImageRotate getGWImageRotate(const std::shared_ptr<model::GWImageInfo>&) const override {
        return model::ImageRotate{};
    }
    // Both frame rectangles are empty, so no main frame plays a part in the slot sizes tested
    // here.
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
};

class EditCommands : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        model = window->getModel();
        ASSERT_NE(model, nullptr);
        mediator = model->getMediator();
        ASSERT_NE(mediator, nullptr);
    }
    // Released from the most dependent to the least: the processor was built from the mediator and
    // the layout accessor, the area holds the window and model it was given, and the base class
    // ends the application last.
    void TearDown() override {
        processor.reset();
        area.reset();
        mediator.reset();
        model.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Fetched from the model at each call, so the helpers work on the layout the model holds at
    // that moment.
    model::Layout& layout() const { return *model->getLayout(); }
    // Zero-based among the current slots. Callers make sure there is a slot, or rely on the
    // category's preset to provide one.
    void selectSlot(size_t index) const {
        door::layoutUpdateService(*mediator)->setCurrentImageSlotInfoAtIndex(index);
    }
    size_t slotCount() const { return layout().getCurrentImageSlots().size(); }
    // The category and its preset layout, as the layout settings area sets them.
    void changeCategory(model::TypeID category) const {
        // All steps run inside one model operation, and their order matters: the available
        // categories are refreshed from the nesting setting, the category is chosen from them, and
        // only then does the layout follow with its preset and the print settings.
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
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // reported as failed but runs on.
        ASSERT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(), category);
    }
    // The current slot placed at this rectangle (1/100 mm).
    void placeCurrentSlot(int32_t left, int32_t top, int32_t width, int32_t height) const {
        door::operateModel(*mediator, [&] {
            layout().getCurrentImageSlot()->placeRect_100mm(
                model::Rect::create(left, top, width, height), true);
            return MQTResult::Success;
        });
        // Read back exactly, because the paste test calculates its expected centre from these
        // numbers.
        ASSERT_EQ(layout().currentImageSlotRect_100mm(), model::Rect(left, top, width, height));
    }
    // A preview area over the window's model with the floating menu's
    // default processor, page points as view points.
    void makePreviewMenu() {
        // Created without a window; the window and its model are handed over in the next two
        // lines, before the menu controller is asked for.
        area = createInstance<EditPreviewArea, view_model::PreviewAreaPresentationModel>(nullptr);
        area->setOwner(window);
        area->setModel(model);
        const auto controller = area->getMenuController();
        processor = std::make_shared<view_model::DefaultPreviewFloatingMenuProcessor>(
            *mediator, *model->getLayoutAccessor(), page);
        // Scales 1/100 mm to points: 2540 units are one inch, or 72 points, so a slot 5000 wide
        // measures about 141.7 points. There is no shift and no rotation.
        controller->setUnitConvertAffine(std::make_shared<common::AffineTransform>(
            72.0 / 2540, 0, 0, 72.0 / 2540, 0, 0, common::AffineTransformRotateType::Rotate0));
        controller->setPreviewFloatingMenuProcessor(processor);
        controller->setAffineTransform(view_model::AffineTransformPresentationModel::create());
    }
    // A row as the menu's size list would hold it, with the size in 1/100 mm: 5000 by 5000 is 50
    // mm square.
    std::shared_ptr<view_model::PaperSizeDataPresentationModel> slotSizeRow(int32_t width,
                                                                            int32_t height) const {
        auto data = model::PaperSizeData::create();
        data->setId("test_slot_size");
        data->setName("test_slot_size");
        data->setFixedFormPaperSize_100mm(model::Size100mm::create(width, height));
        return view_model::PaperSizeDataPresentationModel::convert(data);
    }
    // Looks through the message boxes the harness has recorded and needs the whole text to match,
    // so a placeholder left unfilled counts as not shown.
    bool messageShown(const std::string& text) const {
        for (const auto& box : harness.messageBoxes()) {
            if (box.text == text) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<MainWindowPresentationModel> window;
    std::shared_ptr<model::MainModel> model;
    std::shared_ptr<model::MainMediator> mediator;
    // Declared before the processor that is built with it, so it is also destroyed after it.
    UnturnedPage page;
    std::shared_ptr<EditPreviewArea> area;
    std::shared_ptr<view_model::DefaultPreviewFloatingMenuProcessor> processor;
};

TEST_F(EditCommands, SlotFlagsFollowTheCategoryWithASlotCurrent) {
    struct Case {
        const char* what;
        model::TypeID category;
        // Expected for select all and deselect all alike.
        bool selectAll;
        // Expected for copy, delete and both rotations.
        bool slotCommands;
        // Expected for bring to front and send to back.
        bool stacking;
        // The standard category's preset pages are full.
        bool paste;
    };
    const Case cases[] = {
        {"standard", model::kCategoryStandard, false, true, false, false},
        {"arrange", model::kCategoryArrange, true, true, true, true},
        {"gallery wrap", model::kCategoryGalleryWrap, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changeCategory(c.category);
        // For gallery wrap no slot is selected, since the row expects every slot command to be
        // withheld.
        if (c.category != model::kCategoryGalleryWrap) {
            ASSERT_GT(slotCount(), 0u);
            selectSlot(0);
            ASSERT_NE(layout().getCurrentImageSlot(), nullptr);
        }
        // Something has to be copied before the flags are read. Paste is refused with nothing
        // copied, and the standard row would then be false whether or not its page is full.
        window->copySlot();
        // Recalculates the flags explicitly, so the checks below see the state just set up.
        window->editCommands().changeEditEnable();
        EXPECT_EQ(window->getCanSelectAllSlot(), c.selectAll);
        EXPECT_EQ(window->getCanDeselectAllSlot(), c.selectAll);
        EXPECT_EQ(window->getCanCopySlot(), c.slotCommands);
        EXPECT_EQ(window->getCanDeleteSlot(), c.slotCommands);
        EXPECT_EQ(window->getCanRotateSlotLeft(), c.slotCommands);
        EXPECT_EQ(window->getCanRotateSlotRight(), c.slotCommands);
        EXPECT_EQ(window->getCanPasteSlot(), c.paste);
        EXPECT_EQ(window->getCanBingToFront(), c.stacking);
        EXPECT_EQ(window->getCanSendToBack(), c.stacking);
        // These four are checked for gallery wrap only; the table says nothing about them for the
        // other categories.
        if (c.category == model::kCategoryGalleryWrap) {
            EXPECT_FALSE(window->getCanCreateImageSlot());
            EXPECT_FALSE(window->getCanAlignSlotCenter());
            EXPECT_FALSE(window->getCanAlignSlotHorizontalCenter());
            EXPECT_FALSE(window->getCanAlignSlotVerticalCenter());
        }
    }
}

TEST_F(EditCommands, AreaSelectModeWithholdsSelectAllAndDeselectAll) {
    changeCategory(model::kCategoryArrange);
    selectSlot(0);
    window->editCommands().changeEditEnable();
    // Shows that select all was available in this category, so the later refusal comes from the
    // area select mode.
    ASSERT_TRUE(window->getCanSelectAllSlot());
    door::layoutUpdateService(*mediator)->setIsAreaSelectMode(true);
    // The layout's change reaches the window by itself.
    EXPECT_FALSE(window->getCanSelectAllSlot());
    EXPECT_FALSE(window->getCanDeselectAllSlot());
}

TEST_F(EditCommands, NothingCopiedCannotBePasted) {
    changeCategory(model::kCategoryArrange);
    selectSlot(0);
    window->editCommands().changeEditEnable();
    // Copy being available shows that a slot is current, which leaves the missing copy as the
    // reason paste is refused.
    EXPECT_TRUE(window->getCanCopySlot());
    EXPECT_FALSE(window->getCanPasteSlot());
}

TEST_F(EditCommands, PasteGoesBesideTheCurrentSlotOrToThePaperCentre) {
    changeCategory(model::kCategoryArrange);
    selectSlot(0);
    // The centre of this rectangle is at 200 + 1000 / 2 = 700 across and 300 + 500 / 2 = 550 down.
    placeCurrentSlot(200, 300, 1000, 500);
    window->copySlot();
    // No call to changeEditEnable is needed here: copying brings the paste flag up to date itself.
    EXPECT_TRUE(window->getCanPasteSlot());
    const size_t before = slotCount();

    window->pasteSlot();
    ASSERT_EQ(slotCount(), before + 1);
    const model::Rect pasted = layout().currentImageSlotRect_100mm();
    // The pasted slot has become the current one. Its centre lies 100 to the right of the source's
    // 700 and 50 below its 550, so the copy does not cover the source exactly.
    EXPECT_EQ(pasted.getLeft() + pasted.getWidth() / 2, 800);
    EXPECT_EQ(pasted.getTop() + pasted.getHeight() / 2, 600);

    // No slot current: the paper's centre.
    door::layoutUpdateService(*mediator)->removeImageSlotInfoAll();
    // An empty rectangle is how the layout answers when no slot is current.
    ASSERT_TRUE(layout().currentImageSlotRect_100mm().isEmpty());
    const auto paper = layout().getPaperRect();
    ASSERT_NE(paper, nullptr);
    window->pasteSlot();
    ASSERT_EQ(slotCount(), before + 2);
    const model::Rect centred = layout().currentImageSlotRect_100mm();
    // Halving an odd width or height in whole units drops half a unit, so the two centres may
    // differ by 1/100 mm.
    EXPECT_NEAR(centred.getLeft() + centred.getWidth() / 2,
                paper->getLeft() + paper->getWidth() / 2, 1);
    EXPECT_NEAR(centred.getTop() + centred.getHeight() / 2,
                paper->getTop() + paper->getHeight() / 2, 1);
    // Neither paste asked or reported anything.
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(EditCommands, PastingBeyondTheSlotLimitShowsTheLimit) {
    // The placeholder is filled with the limit, which is why the text expected below reads 100.
    harness.setString("IDS_MESSAGE_ERR_OVER_IMAGESLOT_COUNT", "at most %1$@ slots");
    changeCategory(model::kCategoryArrange);
    const auto pages = layout().getCurrentLayoutInfo();
    ASSERT_NE(pages, nullptr);
    // Room for one slot more, two slots copied.
    while (slotCount() < 2 || pages->canAddImageSlotOnCurrentPage(2)) {
        // The loop ends once there are at least two slots to copy and no room for two more. With a
        // limit of 100 that is at 99 slots: one more fits, two would make 101.
        const size_t count = slotCount();
        window->createImageSlot();
        // Also stops the test if no slot was created; without it the loop would never end.
        ASSERT_EQ(slotCount(), count + 1);
    }
    ASSERT_TRUE(pages->canAddImageSlotOnCurrentPage(1));
    const auto update = door::layoutUpdateService(*mediator);
    // Multiple selection is turned on before two indexes are handed over, as the copy has to hold
    // both slots.
    update->setIsMultiImageSlotSelectMode(true);
    update->setCurrentImageSlotInfoAtIndexes({0, 1});
    window->copySlot();
    // Paste is still offered although the two slots do not fit: the limit is met when pasting, not
    // in the flag.
    ASSERT_TRUE(window->getCanPasteSlot());
    const size_t before = slotCount();

    // Queued beforehand, because the box is shown and answered while pasteSlot runs.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    window->pasteSlot();
    EXPECT_TRUE(messageShown("at most 100 slots"));
    // The paste is refused as a whole; one of the two slots would have fitted, yet none is added.
    EXPECT_EQ(slotCount(), before);
}

TEST_F(EditCommands, UndoRestoresTheSlotSizeSetFromTheFloatingMenu) {
    // Works on the slots the application started with, without changing the category first.
    ASSERT_GT(slotCount(), 0u);
    selectSlot(0);
    makePreviewMenu();
    const model::Rect before = layout().currentImageSlotRect_100mm();
    const auto menu = area->getMenuController()->getLeftClickMenu();
    // Choosing the row only selects the size; the next call applies it to the current slot and
    // leaves a step to undo.
    menu->setFromViewModelSelectedPaperSize(slotSizeRow(5000, 5000));
    menu->setImageSlotSize();
    const model::Rect resized = layout().currentImageSlotRect_100mm();
    ASSERT_EQ(resized.getWidth(), 5000);
    // Had the slot been this size already, the undo below could not be told from doing nothing.
    ASSERT_NE(before, resized);
    EXPECT_TRUE(window->getCanUndoAction());

    // The shown cursor is kept during each step and the arrow set after it,
    // the second time too.
    using view_model::MouseCursorTypeID;
    // Created after the resize, so the log holds the cursor changes of the undo and the redo
    // alone.
    CursorLog cursor(window->getMouseCursor());
    window->undoAction();
    EXPECT_EQ(layout().currentImageSlotRect_100mm(), before);
    // The resize was the only step in the history, so one undo uses it up and makes redo
    // available.
    EXPECT_FALSE(window->getCanUndoAction());
    EXPECT_TRUE(window->getCanRedoAction());

    window->redoAction();
    EXPECT_TRUE(window->getCanUndoAction());
    // Four entries for two steps: the undo gives Keep and None, then the redo gives the same pair.
    // Comparing the whole list also catches an extra or swapped change.
    EXPECT_EQ(cursor.types,
              (std::vector<MouseCursorTypeID>{MouseCursorTypeID::Keep, MouseCursorTypeID::None,
                                              MouseCursorTypeID::Keep, MouseCursorTypeID::None}));
}

// Both commands are called although their flags would keep them disabled, so they have to cope
// with an empty history themselves.
TEST_F(EditCommands, UndoWithAnEmptyHistoryChangesNothing) {
    ASSERT_FALSE(window->getCanUndoAction());
    // A current slot makes the rectangle compared below a real one, not the empty answer for no
    // selection.
    selectSlot(0);
    const model::Rect before = layout().currentImageSlotRect_100mm();
    const size_t count = slotCount();
    window->undoAction();
    window->redoAction();
    EXPECT_EQ(layout().currentImageSlotRect_100mm(), before);
    EXPECT_EQ(slotCount(), count);
}

TEST_F(EditCommands, ZoomCommandsSetTheirPresetOnTheToolBarEveryTime) {
    const auto bar = window->getToolBarArea();
    ASSERT_NE(bar, nullptr);
    struct Case {
        // A pointer to the window's command, so one loop can call all eight.
        void (MainWindowPresentationModel::*command)();
        int32_t preset;
    };
    // The numbers are positions in the tool bar's presets, not percentages, and from 2 to 7 they
    // run downwards from 400 to 25.
    const Case cases[] = {
        {&MainWindowPresentationModel::setZoomPresetWidthFit, 0},
        {&MainWindowPresentationModel::setZoomPresetAllDisplay, 1},
        {&MainWindowPresentationModel::setZoomPreset400, 2},
        {&MainWindowPresentationModel::setZoomPreset200, 3},
        {&MainWindowPresentationModel::setZoomPreset100, 4},
        {&MainWindowPresentationModel::setZoomPreset75, 5},
        {&MainWindowPresentationModel::setZoomPreset50, 6},
        {&MainWindowPresentationModel::setZoomPreset25, 7},
    };
    for (const Case& c : cases) {
        (window.get()->*c.command)();
        EXPECT_EQ(bar->getCurrentZoomPresetID(), c.preset);
    }
    // Asked again while the bar holds it already: the bar hears it again.
    harness.clearCalls();
    // The table ended with preset 7, so the first call changes 7 to 2 and the second sets 2 again.
    // A bar that reported real changes only would be heard once.
    window->setZoomPreset400();
    window->setZoomPreset400();
    size_t heard = 0;
    // Only this notification is counted, so others the bar may send do not matter.
    for (const auto& name : harness.callsOf(*bar)) {
        heard += name == "CurrentZoomPresetIDChanged" ? 1 : 0;
    }
    EXPECT_EQ(bar->getCurrentZoomPresetID(), 2);
    EXPECT_EQ(heard, 2u);
}

TEST_F(EditCommands, TheThumbnailMenuIsOfferedOnlyOnItsOwnOutsideGalleryWrap) {
    // Started with files: the program runs on its own.
    EXPECT_TRUE(window->getIsVisibleThumbnailContextMenu());
    changeCategory(model::kCategoryGalleryWrap);
    EXPECT_FALSE(window->getIsVisibleThumbnailContextMenu());
    // Leaving gallery wrap brings the menu back, so the flag follows the category both ways.
    changeCategory(model::kCategoryStandard);
    EXPECT_TRUE(window->getIsVisibleThumbnailContextMenu());
}

} // namespace
} // namespace qmk::presentationtest

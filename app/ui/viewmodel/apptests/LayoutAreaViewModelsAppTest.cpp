// The layout settings and gallery-wrap frame settings view models on the
// started application's settings panel, with a JPEG made at
// test time put into the current slot: a typed slot text reaches the slot
// only on its commit, a held stepper is one undo step the main window's undo
// takes back at once, a text that cannot be read changes nothing, the radio pairs
// come back through the callbacks, and the frame size dialog runs inside the
// command that opened it.
#include "JpegFixture.h"

#include "../tests/LayoutDialogStandIns.h"

#include "ProgramViewModelClasses.h"
#include "qmk/common/Rect.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainMenuService.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/framework/MarginLength100mmPresentationModel.h"
#include "qmk/presentation/framework/MarginPresentationModel.h"
#include "qmk/presentation/framework/RectLength100mmPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"
#include "qmk/presentation/layout/IndexLayoutSettingsWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaStateHandlerPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModel.h"
#include "qmk/presentation/layout/LayoutTypeInfoPresentationModel.h"
#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"
#include "qmk/presentation/layout/PositionTypePresentationModel.h"
#include "qmk/presentation/layout/RegistrationMarksWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaVisibilityViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMarginAlignmentViewModel.h"
#include "qmk/userdata/OperationHistory.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui::layoutapptest {
namespace {

using layouttest::DialogDelegate;
using layouttest::HeardKeys;
using Text = std::optional<std::string>;

// 5 inches and 4.2 inches, in the unit of the test's environment.
constexpr int32_t kFiveInches = 12700;
// At 2540 units to the inch, 4.2 inches come to 10668 and 5 inches to 12700, so the tests can
// compare the slot's extent with exact integers after typing "4.200" or "5.000".
constexpr int32_t kFourPointTwoInches = 10668;

// Each test drives the view model and then checks what lies beneath it: the presentation model's
// values, the layout's slot rectangle and the number of entries in the operation history. The
// members are one chain, each taken from the one before: main window, settings panel, layout area,
// view model.
class LayoutAreaViewModelsApp : public presentationtest::ApplicationPresentationTest {
protected:
    // The view model classes are installed before the application starts, so they are in place
    // when the window and its areas are made. A failed ASSERT here keeps the test body from
    // running, which is why the tests use vm and area without checking them again.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        apptest::installProgramViewModelClasses();

        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        panel = window->getBasicSettingsPanelUserControlViewModel();
        ASSERT_NE(panel, nullptr);
        area = panel->getLayoutSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
        vm = QMKViewModelUtils::viewModelFrom<QMKLayoutSettingsAreaViewModel>(area);
        ASSERT_TRUE(vm);
        // Made once the application has its private folders.
        files = std::make_unique<model::testing::JpegFixture>();
    }
    // Lets go from the view model outwards to the window before the base class ends the
    // application, so the test holds no part of the window by then. The picture files go last,
    // after the application that may have imported them.
    void TearDown() override {
        vm.reset();
        area.reset();
        panel.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
        files.reset();
    }

    std::shared_ptr<model::MainModel> mainModel() const { return app->getMainModel(); }
    // Dereferences the current layout without a check, so it may be called only once SetUp has got
    // through and the application is running.
    model::Layout& layout() const { return *mainModel()->getLayout(); }
    // The tests take this count first and compare differences later, so entries that the start or
    // the import may have left do not matter to them.
    size_t undoSteps() const { return mainModel()->getOperationHistory()->size(); }
    // The slot's extent across the screen, as the width field shows it: its
    // height in a preview turned by a quarter or three.
    int32_t slotWidth() const {
        // With an angle of 1 or 3 the width typed in the area belongs to the slot's height. A slot
        // 10000 wide and 15000 high gives 10000 at angle 0 and 15000 at angle 1.
        const model::Rect slot = layout().currentImageSlotRect_100mm();
        const int32_t angle = area->getPreviewUpsideAngle();
        return angle == 1 || angle == 3 ? slot.getHeight() : slot.getWidth();
    }

    // The first slot chosen and a JPEG put into it as the floating menu's
    // import does.
    void importIntoCurrentSlot() {
        ASSERT_FALSE(layout().getCurrentImageSlots().empty());
        // The slot has to be chosen before the import, because the import names no slot and goes
        // to whichever is current.
        mainModel()
            ->getMediator()
            ->serviceContainer()
            ->layoutUpdateService()
            ->setCurrentImageSlotInfoAtIndex(0);
        const auto path = files->writeFile("photo.jpg", files->plainJpeg());
        const auto services = mainModel()->getMediator()->applicationServiceContainer();
        ASSERT_NE(services, nullptr);
        ASSERT_EQ(services->previewOperationService()->importImageFileToCurrentSlot(
                      model::ImportFileData(path, nullptr)),
                  MQTResult::Success);
        // Read again after the import: a success result alone does not show that the picture
        // landed in this slot, while a slot with an image ID set does.
        const auto slot = layout().getCurrentImageSlot();
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->getImageIDSet(), nullptr);
    }
    // The main window's undo, as its command runs it: one step back, and no
    // step left before it.
    void expectOneStepUndone() {
        // Holds only when the change under test is the one undoable step. An import that left an
        // undoable step of its own would keep getCanUndo true after the single undo and fail here.
        const auto& history = *mainModel()->getOperationHistory();
        ASSERT_TRUE(history.getCanUndo());
        mainModel()->getMediator()->applicationServiceContainer()->mainMenuService()->undo();
        EXPECT_FALSE(history.getCanUndo());
        EXPECT_TRUE(history.getCanRedo());
    }
    // Setting the text leaves the slot alone; the correct call after it is the commit. Outside
    // continuous mode each call with a new width therefore adds one undo step.
    void typeWidth(const std::string& text) {
        vm->setCurrentImageRectWidth_100mm(text);
        vm->correctCurrentImageRectWidth_100mm();
    }

    std::unique_ptr<model::testing::JpegFixture> files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<view_model::BasicSettingsPanelUserControlPresentationModel> panel;
    std::shared_ptr<view_model::LayoutSettingsAreaPresentationModel> area;
    std::shared_ptr<QMKLayoutSettingsAreaViewModel> vm;
};

// The expected values are read from the presentation model instead of being written out, so the
// test checks that the two layers agree and does not depend on the application's defaults.
TEST_F(LayoutAreaViewModelsApp, TheAreaStartsWithThePresentationModelsValuesAndItsEntries) {
    EXPECT_EQ(vm->currentImageRectWidth_100mm(), Text(area->getCurrentImageRectWidth_100mm()));
    EXPECT_EQ(vm->currentImageMarginTop_100mm(), Text(area->getCurrentImageMarginTop_100mm()));
    EXPECT_EQ(vm->numberOfDecimals(), area->getNumberOfDecimals());
    EXPECT_EQ(vm->isPortrate(), area->getIsPortrate());
    ASSERT_TRUE(vm->visibilities());
    // Looking up the view model from the presentation model has to lead to the very one the area
    // hands out, so both ways of reaching it show the same state.
    EXPECT_EQ(vm->visibilities(),
              QMKViewModelUtils::viewModelFrom<QMKLayoutSettingsAreaVisibilityViewModel>(
                  area->getVisibilities()));
    ASSERT_TRUE(vm->registeredLayoutTypeItems());
    EXPECT_EQ(vm->registeredLayoutTypeItems()->size(), area->getRegisteredLayoutTypeItems().size());
    EXPECT_EQ(vm->currentLayoutTypeInfo(),
              QMKViewModelUtils::viewModelFrom<QMKLayoutTypeInfoViewModel>(
                  area->getCurrentLayoutTypeInfo()));

    // The layout's margin alignments, in list order; under 1 neither edge moves.
    ASSERT_TRUE(vm->marginAlignments());
    std::vector<int32_t> ids;
    for (const auto& alignment : *vm->marginAlignments()) {
        ids.push_back(alignment->id());
        // The checks in this branch run only if an alignment with id 1 turns up. The comparison of
        // the whole list after the loop makes sure that it does, exactly once.
        if (alignment->id() == 1) {
            EXPECT_FALSE(alignment->isEnableChangeImageRectLeft());
            EXPECT_FALSE(alignment->isEnableChangeImageRectTop());
        }
    }
    // Compares order as well as content: 3 stands before 2, so a list sorted by id would fail.
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 3, 2}));
}

TEST_F(LayoutAreaViewModelsApp, ATypedWidthReachesTheSlotOnlyOnItsCommitAsOneUndoStep) {
    importIntoCurrentSlot();
    const int32_t before = slotWidth();
    // If the slot were five inches wide already, the commit would change nothing and the step
    // count below could not rise.
    ASSERT_NE(before, kFiveInches);
    const size_t steps = undoSteps();

    vm->setCurrentImageRectWidth_100mm(std::string("5.000"));
    // Nothing beneath the view model has moved yet: the slot and the history are as before, and
    // only the view model holds the typed "5.000".
    EXPECT_EQ(slotWidth(), before);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(vm->currentImageRectWidth_100mm(), Text("5.000"));

    HeardKeys heard(*vm, {"currentImageRectWidth_100mm"});
    vm->correctCurrentImageRectWidth_100mm();
    EXPECT_EQ(slotWidth(), kFiveInches);
    EXPECT_EQ(undoSteps(), steps + 1);
    // After the commit the field shows the presentation model's own text again, whatever form the
    // number was typed in.
    EXPECT_EQ(vm->currentImageRectWidth_100mm(), Text(area->getCurrentImageRectWidth_100mm()));

    // The value the slot has already: nothing changes.
    vm->correctCurrentImageRectWidth_100mm();
    // The second commit finds the slot at 12700 already. Were it recorded as a step too, the
    // single undo below would not reach the start of the history.
    EXPECT_EQ(undoSteps(), steps + 1);

    // The main window's undo takes the one step back.
    expectOneStepUndone();
}

TEST_F(LayoutAreaViewModelsApp, AHeldStepperIsOneUndoStepThatTheMainWindowsUndoTakesBack) {
    importIntoCurrentSlot();
    // Makes sure that the last value of the run is a real change, so that reaching 10668 shows the
    // stepper's work.
    ASSERT_NE(slotWidth(), kFourPointTwoInches);
    const size_t steps = undoSteps();
    // The control's name decides which continuous change begins. This one is taken as a size
    // control, so the commits that follow are gathered until the matching end call.
    vm->startChangeContinuousOf("ImageSlotSizeWidthStepper");
    // Three commits stand for a button held down. The slot ends at the last of them, 4.200 inches,
    // and the history grows by one instead of three.
    for (const char* width : {"4.000", "4.100", "4.200"}) {
        typeWidth(width);
    }
    vm->endChangeContinuousOf("ImageSlotSizeWidthStepper");
    EXPECT_EQ(slotWidth(), kFourPointTwoInches);
    EXPECT_EQ(undoSteps(), steps + 1);

    expectOneStepUndone();
}

TEST_F(LayoutAreaViewModelsApp, AMarginEndAlsoEndsASizeStart) {
    importIntoCurrentSlot();
    const size_t steps = undoSteps();
    vm->startChangeCurrentImageSlotSizeContinuous();
    typeWidth("4.000");
    typeWidth("4.100");
    // The start was for the size and the end is for the margin, yet the end still closes the run:
    // both pairs share one continuous mode. The two commits before it count as one step.
    vm->endChangeCurrentImageSlotMarginContinuous();
    EXPECT_EQ(undoSteps(), steps + 1);
    // Continuous mode is over: the next change is a step of its own.
    typeWidth("4.200");
    // One step for the gathered pair and one for this commit make two. If the margin's end had
    // left the mode open, the third width would have joined the first step.
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(LayoutAreaViewModelsApp, AControlOfNeitherPairLeavesEveryChangeItsOwnStep) {
    importIntoCurrentSlot();
    const size_t steps = undoSteps();
    // This name belongs to neither the size nor the margin controls, so no continuous mode begins.
    // The same two commits that make one step in the test above make two here.
    vm->startChangeContinuousOf("SlotWidthStepper");
    typeWidth("4.000");
    typeWidth("4.100");
    vm->endChangeContinuousOf("SlotWidthStepper");
    EXPECT_EQ(undoSteps(), steps + 2);
}

TEST_F(LayoutAreaViewModelsApp, ATextThatCannotBeReadChangesNothingAndStaysAsTyped) {
    importIntoCurrentSlot();
    const int32_t before = slotWidth();
    const size_t steps = undoSteps();
    vm->setCurrentImageRectWidth_100mm(std::string("abc"));
    // The commit has to deal with the unreadable text itself, without an exception reaching its
    // caller. The field keeps "abc" and is not set back to the slot's width, so the user can
    // correct what was typed.
    EXPECT_NO_THROW(vm->correctCurrentImageRectWidth_100mm());
    EXPECT_EQ(slotWidth(), before);
    EXPECT_EQ(undoSteps(), steps);
    EXPECT_EQ(vm->currentImageRectWidth_100mm(), Text("abc"));
}

TEST_F(LayoutAreaViewModelsApp, TheOrientationPairComesBackThroughTheCallbacks) {
    const bool portrait = vm->isPortrate();
    HeardKeys heard(*vm, {"isPortrate", "isLandscape"});
    // Switches on whichever of the two is off, because writing the value already held would be no
    // change. Only one key is written; that the other turns over as well comes from the callbacks.
    if (portrait) {
        vm->setIsLandscape(true);
    } else {
        vm->setIsPortrate(true);
    }
    EXPECT_EQ(vm->isPortrate(), !portrait);
    EXPECT_EQ(vm->isLandscape(), portrait);
    EXPECT_EQ(area->getIsPortrate(), !portrait);
    // The change has to reach the layout's paper too: a start in portrait must end in landscape,
    // and the other way round.
    EXPECT_EQ(layout().getCurrentLayoutInfo()->getPaperOrient(),
              portrait ? model::LayoutOrientationLandscape : model::LayoutOrientationPortrait);
    EXPECT_FALSE(heard.heard.empty());
}

TEST_F(LayoutAreaViewModelsApp, TheFrameSizeDialogRunsInsideTheCommandThatOpenedIt) {
    const auto model = mainModel();
    const std::vector<std::string> paths = {files->writeFile("a.jpg", files->plainJpeg()),
                                            files->writeFile("b.jpg", files->plainJpeg())};
    const auto mediator = model->getMediator();
    // The import runs inside operateModel, which passes on the result of the function it is given,
    // so a failed import stops the test here.
    ASSERT_EQ(mediator->operateModel([&] {
        return model->getImageRoot()->importFiles(model::ImportFileData(paths, nullptr), 1, nullptr,
                                                  nullptr);
    }),
              MQTResult::Success);
    mediator->operateModel([&] {
        // The category is set before gallery wrap starts, both within one operateModel call. That
        // it worked shows below, where the frame settings area is no longer hidden and has frame
        // sizes to offer.
        model->getLayoutCategoryType()->setCurrentLayoutCategory(model::kCategoryGalleryWrap);
        mediator->startGalleryWrap(model::kCategoryStandard, 0, false);
        return MQTResult::Success;
    });
    const auto frames = panel->getGwFrameSettingsAreaViewModel();
    ASSERT_NE(frames, nullptr);
    const auto framesVm = QMKViewModelUtils::viewModelFrom<QMKGWFrameSettingsAreaViewModel>(frames);
    ASSERT_TRUE(framesVm);
    EXPECT_FALSE(framesVm->isGwFrameSettingsAreaHidden());
    ASSERT_TRUE(framesVm->displayFrameSizes());
    EXPECT_FALSE(framesVm->displayFrameSizes()->empty());

    const auto delegate = std::make_shared<DialogDelegate>();
    // Starts as false and is set only inside the delegate's run, so the check after the command
    // also fails when the delegate was never asked to run the dialog.
    bool openWhileRun = false;
    // Captures the test's locals by reference, which works because the run takes place inside
    // openFrameSizeSettingWindow, while this test is still on the stack.
    delegate->run = [&](QMKWindowViewModel& dialog) {
        openWhileRun = framesVm->frameSizeSettingWindow() != nullptr;
        // The qualified call takes the base class's presentationModel, whatever a derived view
        // model declares under that name. The static cast checks nothing and relies on the frame
        // size dialog being the one opened here.
        const auto pm =
            std::static_pointer_cast<view_model::GWFrameSizeSettingWindowPresentationModel>(
                dialog.QMKObjectViewModel::presentationModel());
        ASSERT_NE(pm, nullptr);
        // Cancelling from within the run is what lets the command finish, with the dialog closed
        // again by the time it returns.
        pm->cancel();
    };
    framesVm->setDelegate(delegate);
    framesVm->openFrameSizeSettingWindow();
    EXPECT_TRUE(openWhileRun);
    // One call for the dialog's appearance, with its window, and one for its closing, with none.
    // Both have arrived when the command returns.
    ASSERT_EQ(delegate->calls.size(), 2u);
    EXPECT_EQ(delegate->calls[0].key, "frameSizeSettingWindow");
    EXPECT_NE(delegate->calls[0].window, nullptr);
    EXPECT_EQ(delegate->calls[1].window, nullptr);
    // The closed dialog must be gone from both layers, or the area would still count as having a
    // window open.
    EXPECT_EQ(framesVm->frameSizeSettingWindow(), nullptr);
    EXPECT_EQ(frames->getFrameSizeSettingWindow(), nullptr);
}

} // namespace
} // namespace qmk::ui::layoutapptest

// The pattern print window's view models and those of its settings panel in
// the harness: the text drawing's geometry for the preview, the image
// drawing's values, the window's view-only keys and its child windows run
// inside their key's change, and the settings panel's radio pair and entries
// on the colour presentation's plain main model with a started mediator.
#include "AnnouncedKeys.h"
#include "ColorAreaFixture.h"
#include "WindowKeyDelegate.h"

#include "qmk/common/AffineTransform.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/PatternImageDrawPresentationModel.h"
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModel.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/presentation/color/PatternTextDrawPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/TextDraw.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKExcludeAreaInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKLength100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternTextDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDrawDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/QMKSize100mmViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using dialogtest::WindowKeyDelegate;
using viewmodeltest::AnnouncedKeys;

// Shared by all three fixtures below. It covers the windows, the drawings and the smaller values
// they hold, because viewModelFrom is asked for nested objects too, such as a drawing's rectangle
// or a panel's entries.
void installPatternPrintViewModels() {
    QMKPatternPrintWindowViewModel::installCallbacks();
    QMKPatternImageDrawViewModel::installCallbacks();
    QMKPatternTextDrawViewModel::installCallbacks();
    QMKPatternPrintSettingsPanelViewModel::installCallbacks();
    QMKPatternPrintColorBalanceTypeViewModel::installCallbacks();
    QMKPatternPrintPatternSizeViewModel::installCallbacks();
    QMKPatternPrintParameterSizeViewModel::installCallbacks();
    QMKPaperSizeDataViewModel::installCallbacks();
    QMKSize100mmViewModel::installCallbacks();
    QMKLength100mmViewModel::installCallbacks();
    QMKRectViewModel::installCallbacks();
    QMKRectDoubleViewModel::installCallbacks();
    QMKRgbaColorViewModel::installCallbacks();
    QMKAffineTransformViewModel::installCallbacks();
    QMKRectDrawDoubleViewModel::installCallbacks();
    QMKExcludeAreaInfoViewModel::installCallbacks();
    QMKColorSettingsPanelUserControlViewModel::installCallbacks();
    QMKMonochroToneDataViewModel::installCallbacks();
    QMKMonochromeContrastyDataViewModel::installCallbacks();
    QMKToneCurveChannelViewModel::installCallbacks();
    QMKPointViewModel::installCallbacks();
    QMKPrintConfirmWindowViewModel::installCallbacks();
    QMKPrintProgressWindowViewModel::installCallbacks();
}

// The sheet's unit taken as it is: the drawings' rectangles keep their numbers.
std::shared_ptr<common::IAffineTransform> patternSameUnit() {
    // The matrix 1, 0, 0, 1 without an offset maps each point to itself: a box at 10, 20 with size
    // 30 by 5 keeps these numbers, so every difference in a result comes from the view model.
    return std::make_shared<common::AffineTransform>(1.0, 0.0, 0.0, 1.0, 0.0, 0.0,
                                                     common::AffineTransformRotateType::Rotate0);
}

// The drawings need neither a window nor a main model, so this fixture stays on the plain
// presentation harness and the tests build their drawings themselves.
class PatternDrawViewModels : public presentationtest::PresentationTest {
protected:
    void SetUp() override { installPatternPrintViewModels(); }
};

TEST_F(PatternDrawViewModels, TheTextDrawingTurnsItsBoxAndNamesItsAlignmentAsTheTextSystemDoes) {
    // rotate is the input; the box and the angle are what the view model should answer for the
    // same stored rectangle.
    struct Case {
        int32_t rotate;
        double x, y, w, h;
        double angle;
    };
    // The stored box is 10, 20 with size 30 by 5. For 1 the corner moves to 10 + 30 = 40, 20 and
    // the sides swap to 5 by 30; for 3 it moves to 10, 20 + 5 = 25 with the same swap. For 2 the
    // box stays and only the angle changes, and the unknown 5 counts as no turn.
    const Case cases[] = {{1, 40, 20, 5, 30, 90.0},
                          {3, 10, 25, 5, 30, 270.0},
                          {2, 10, 20, 30, 5, 180.0},
                          {0, 10, 20, 30, 5, 0.0},
                          {5, 10, 20, 30, 5, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotate);
        // A new drawing for each case, filled before the presentation model is made from it.
        const auto kept = model::TextDraw::create();
        kept->setTextData("+10");
        kept->setDstRect(std::make_shared<model::Rect>(10, 20, 30, 5));
        kept->setRotate(c.rotate);
        // Two layers: convert turns the model's drawing into a presentation model, and the pattern
        // drawing combines that with the unit transform.
        const auto item = PatternTextDrawPresentationModel::create(
            TextDrawPresentationModel::convert(kept), patternSameUnit());
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKPatternTextDrawViewModel>(item);
        ASSERT_TRUE(vm);
        EXPECT_EQ(vm->textData(), "+10");
        const auto box = vm->dstRectForGUnit();
        EXPECT_DOUBLE_EQ(box.left, c.x);
        EXPECT_DOUBLE_EQ(box.top, c.y);
        EXPECT_DOUBLE_EQ(box.width, c.w);
        EXPECT_DOUBLE_EQ(box.height, c.h);
        EXPECT_DOUBLE_EQ(vm->angleDegreesForRotate(), c.angle);
    }

    // Left 0, right 1, centred 2, whatever the model calls them.
    const std::pair<int32_t, int64_t> alignments[] = {{0, 0}, {1, 2}, {2, 1}, {7, 0}};
    // One drawing serves all alignments and the empty checks at the end. It is never given a text
    // or a rectangle.
    const auto kept = model::TextDraw::create();
    const auto item = PatternTextDrawPresentationModel::create(
        TextDrawPresentationModel::convert(kept), patternSameUnit());
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPatternTextDrawViewModel>(item);
    ASSERT_TRUE(vm);
    for (const auto& [alignment, shown] : alignments) {
        SCOPED_TRACE(alignment);
        // Changes the model after the view model was made, so the new value has to be read through
        // both layers. 7 is no known alignment and must not break the conversion.
        kept->setAlignment(static_cast<model::TextAlignment>(alignment));
        EXPECT_EQ(vm->alignment(), alignment);
        // The raw value passes unchanged, while the text system's numbers swap two of them: 1
        // becomes 2 and 2 becomes 1. Anything unknown falls back to 0, left.
        EXPECT_EQ(vm->NSTextAlignmentValueForAlignment(), shown);
    }
    // No box and no text: the empty rectangle at the origin and nil.
    EXPECT_FALSE(vm->dstRect());
    EXPECT_FALSE(vm->textData());
    const auto none = vm->dstRectForGUnit();
    EXPECT_EQ(none.left, 0.0);
    EXPECT_EQ(none.top, 0.0);
    EXPECT_EQ(none.width, 0.0);
    EXPECT_EQ(none.height, 0.0);
}

TEST_F(PatternDrawViewModels, TheImageDrawingShowsItsValuesAndFollowsItsDraw) {
    // The arguments are positional, so the checks below pick them out by distinct values: 128
    // comes back as the alpha, 1 as the rotation and 7 as the z index. The null at the front
    // stands for missing image data.
    const auto kept = model::ImageDraw::create(nullptr, model::Rect(), model::Rect(1, 2, 10, 20),
                                               model::Rect(100, 200, 300, 400), true, 128, 1, 7,
                                               model::ImageID::create(0), nullptr, 3);
    const auto item = PatternImageDrawPresentationModel::create(
        ImageDrawPresentationModel::convert(kept), patternSameUnit());
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKPatternImageDrawViewModel>(item);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->alpha(), 128);
    EXPECT_EQ(vm->rotate(), 1);
    EXPECT_EQ(vm->zIndex(), 7);
    ASSERT_TRUE(vm->dstRect());
    // The destination goes through the unit transform and is read as doubles, while the source
    // rectangle keeps whole numbers.
    EXPECT_DOUBLE_EQ(vm->dstRect()->left(), 100.0);
    EXPECT_DOUBLE_EQ(vm->dstRect()->height(), 400.0);
    ASSERT_TRUE(vm->srcRect());
    EXPECT_EQ(vm->srcRect()->width(), 10);
    // A drawing without image data gives an empty value instead of failing.
    EXPECT_FALSE(vm->imageData());

    // Two keys that do not change are listened to as well, so an update that announced everything
    // would be noticed.
    AnnouncedKeys heard(*vm, {"imageData", "alpha", "zIndex"});
    kept->setAlpha(255);
    EXPECT_EQ(vm->alpha(), 255);
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"alpha"}));
}

// ---- the window ----

class PatternWindowViewModels : public colortest::ColorAreaTest {
protected:
    // The view models are registered before the base fixture sets up its main model, and the
    // window is made from that model last.
    void SetUp() override {
        installPatternPrintViewModels();
        ColorAreaTest::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone. Without this
        // check the code would go on and use a main model that may not be there.
        if (HasFatalFailure()) {
            return;
        }
        window = PatternPrintWindowPresentationModel::create(nullptr, mainModel);
        vm = QMKViewModelUtils::viewModelFrom<QMKPatternPrintWindowViewModel>(window);
        ASSERT_TRUE(vm);
    }
    // Reverse order of creation: the view model, then its window, then the main model and the rest
    // in the base class.
    void TearDown() override {
        vm.reset();
        window.reset();
        ColorAreaTest::TearDown();
    }

    std::shared_ptr<PatternPrintWindowPresentationModel> window;
    std::shared_ptr<QMKPatternPrintWindowViewModel> vm;
};

TEST_F(PatternWindowViewModels, TheKeysHoldTheViewModelsOfTheWindowsPanelsAndAreas) {
    EXPECT_EQ(vm->patternPrintSettingsPanel(),
              QMKViewModelUtils::viewModelFrom<QMKPatternPrintSettingsPanelViewModel>(
                  window->getPatternPrintSettingsPanel()));
    // The comparison above would also hold for two null pointers, so the panel's existence is
    // asserted separately.
    ASSERT_TRUE(vm->patternPrintSettingsPanel());
    EXPECT_EQ(vm->colorSettingsPanel(),
              QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(
                  window->getColorSettingsPanel()));
    ASSERT_TRUE(vm->colorSettingsPanel());
    ASSERT_TRUE(vm->displayArea_gunit());
    // Checked from the other end: the view model's own presentation model has to be the area
    // object the window holds.
    EXPECT_EQ(vm->displayArea_gunit()->presentationModel(), window->getDisplayArea_gunit());
    ASSERT_TRUE(vm->drawArea_gunit());
    // The child windows are empty until a command opens them, and no task runs in a newly made
    // window.
    EXPECT_FALSE(vm->printConfirmWindow());
    EXPECT_FALSE(vm->printProgressWindow());
    EXPECT_FALSE(vm->isLoading());
    EXPECT_FALSE(vm->taskState());
    // Read by name as the window controller's bindings read them.
    EXPECT_TRUE(vm->valueForKey("patternPrintSettingsPanel").has_value());
    EXPECT_TRUE(vm->valueForKey("colorSettingsPanel").has_value());
}

TEST_F(PatternWindowViewModels, TheViewOnlyKeysChangeOnlyTheViewModel) {
    AnnouncedKeys heard(
        *vm, {"patternImageDraws_mm", "patternTextDraws_mm", "affine_MtoV", "taskState"});
    // These three are made directly and belong to no presentation model; if the setters tried to
    // push them, they could only deliver something empty.
    const auto image = std::make_shared<QMKPatternImageDrawViewModel>();
    const auto text = std::make_shared<QMKPatternTextDrawViewModel>();
    const auto transform = std::make_shared<QMKAffineTransformViewModel>();
    // The window's values are recorded before the writes, so the test can show that they stayed as
    // they were without assuming what they are.
    const auto before = window->getAffine_MtoV();
    // The window's own draws, made from the document's pattern page.
    const auto imageDrawsBefore = window->getPatternImageDraws_mm();
    const auto textDrawsBefore = window->getPatternTextDraws_mm();
    vm->setPatternImageDraws_mm(std::vector<std::shared_ptr<QMKPatternImageDrawViewModel>>{image});
    vm->setPatternTextDraws_mm(std::vector<std::shared_ptr<QMKPatternTextDrawViewModel>>{text});
    vm->setAffine_MtoV(transform);
    vm->setTaskState(true);
    // Each key is announced once, in the order of the writes, even though nothing is passed on to
    // the presentation model.
    EXPECT_EQ(heard.heard, (std::vector<std::string>{"patternImageDraws_mm", "patternTextDraws_mm",
                                                     "affine_MtoV", "taskState"}));
    ASSERT_TRUE(vm->patternImageDraws_mm());
    EXPECT_EQ(vm->patternImageDraws_mm()->front(), image);
    EXPECT_EQ(vm->affine_MtoV(), transform);
    EXPECT_TRUE(vm->taskState());
    EXPECT_EQ(window->getPatternImageDraws_mm(), imageDrawsBefore);
    EXPECT_EQ(window->getPatternTextDraws_mm(), textDrawsBefore);
    EXPECT_EQ(window->getAffine_MtoV(), before);
    EXPECT_FALSE(window->getTaskState());

    // The presentation model's own changes come through its callback.
    window->setTaskState(true);
    // The window holds false while the view model holds true. Going through true first makes this
    // false a real change in the window, and its announcement brings the view model back in line.
    window->setTaskState(false);
    EXPECT_FALSE(vm->taskState());
}

TEST_F(PatternWindowViewModels, TheConfirmationRunsInsideItsKeysChangeAndItsResultStopsThePrint) {
    const auto delegate = std::make_shared<WindowKeyDelegate>();
    std::shared_ptr<QMKPrintConfirmWindowViewModel> shown;
    // Runs while openPrintConfirmWindow is still on the stack and plays the user. It captures
    // locals by reference, which is fine because the command returns before they go. The ASSERT
    // leaves just this function, not the test.
    delegate->answer = [&](const std::shared_ptr<QMKWindowViewModel>& child) {
        shown = std::dynamic_pointer_cast<QMKPrintConfirmWindowViewModel>(child);
        ASSERT_TRUE(shown);
        // The key must hold the child by the time the delegate is told, because a real window
        // controller would read it at that moment.
        EXPECT_EQ(vm->printConfirmWindow(), shown);
        // Cancelling from inside the call is what lets the command finish; the window is then
        // closed and its key cleared.
        shown->cancel();
    };
    vm->setDelegate(delegate);
    vm->openPrintConfirmWindow();
    // One change with a window and one without it, both recorded by the time the command has
    // returned.
    EXPECT_EQ(delegate->changes, (std::vector<WindowKeyDelegate::Change>{
                                     {"printConfirmWindow", true}, {"printConfirmWindow", false}}));
    EXPECT_FALSE(vm->printConfirmWindow());
    EXPECT_FALSE(window->getPrintConfirmWindow());
    ASSERT_TRUE(shown);
    // The test's own reference keeps the child's view model alive, but not the presentation model
    // behind it, which goes with the closed window.
    EXPECT_EQ(shown->presentationModel(), nullptr);
}

TEST_F(PatternWindowViewModels, CommandsAfterThePresentationModelWentDoNothing) {
    // Fetched while the window still exists. The reference keeps the panel's view model usable
    // after its presentation model is gone.
    const auto panel = vm->patternPrintSettingsPanel();
    ASSERT_TRUE(panel);
    window.reset();
    // Confirms that the fixture held the last reference to the window, so the commands below
    // really run without a presentation model.
    EXPECT_EQ(vm->presentationModel(), nullptr);
    vm->startPrint();
    vm->ok();
    vm->cancel();
    vm->cancelImageTask();
    vm->checkTaskState();
    vm->openPrintConfirmWindow();
    vm->openPrintProgressWindow();
    // Setters differ from commands here: the value is still stored in the view model, with nobody
    // to push it to.
    vm->setTaskState(true);
    EXPECT_TRUE(vm->taskState());
    // The arrow calls the panel's own reset command. It does not release the shared pointer, which
    // is used again in the next lines.
    panel->reset();
    panel->selectedPaperSize();
    panel->setIsContrast(true);
    EXPECT_TRUE(panel->isContrast());
}

// ---- the settings panel ----

class PatternSettingsPanelViewModels : public colortest::ColorAreaTest {
protected:
    void SetUp() override {
        installPatternPrintViewModels();
        ColorAreaTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The window is kept as a member too, because the panel under test is taken from it and
        // not created on its own.
        window = PatternPrintWindowPresentationModel::create(nullptr, mainModel);
        settingsPanel = window->getPatternPrintSettingsPanel();
        ASSERT_TRUE(settingsPanel);
        vm = QMKViewModelUtils::viewModelFrom<QMKPatternPrintSettingsPanelViewModel>(settingsPanel);
        ASSERT_TRUE(vm);
    }
    // The references to the panel's view model and the panel are dropped before the window they
    // came from, and the main model goes last.
    void TearDown() override {
        vm.reset();
        settingsPanel.reset();
        window.reset();
        ColorAreaTest::TearDown();
    }

    std::shared_ptr<PatternPrintWindowPresentationModel> window;
    std::shared_ptr<PatternPrintSettingsPanelPresentationModel> settingsPanel;
    std::shared_ptr<QMKPatternPrintSettingsPanelViewModel> vm;
};

TEST_F(PatternSettingsPanelViewModels, TheListsAndTheirChosenEntriesAreTheEntriesViewModels) {
    // A missing list counts as 0 instead of being dereferenced, so it shows up below as a plain
    // mismatch with the held number.
    const auto countOf = [](const auto& list) { return list ? list->size() : size_t{0}; };
    struct List {
        const char* name;
        size_t shown;
        size_t held;
    };
    const List lists[] = {
        {"colour balance types", countOf(vm->colorBalanceTypes()),
         settingsPanel->getColorBalanceTypes().size()},
        {"pattern sizes", countOf(vm->patternSizes()), settingsPanel->getPatternSizes().size()},
        {"parameter sizes", countOf(vm->parameterSizes()),
         settingsPanel->getParameterSizes().size()},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        // Needed next to the comparison: with empty lists on both sides, 0 would equal 0 and the
        // test would pass without showing anything.
        EXPECT_GT(list.held, 0u);
        EXPECT_EQ(list.shown, list.held);
    }
    ASSERT_TRUE(vm->colorBalanceTypes());
    const auto& first = vm->colorBalanceTypes()->front();
    EXPECT_EQ(first->presentationModel(), settingsPanel->getColorBalanceTypes().front());
    EXPECT_EQ(first->getDescription(), first->name());
    EXPECT_EQ(vm->currentPatternSize(),
              QMKViewModelUtils::viewModelFrom<QMKPatternPrintPatternSizeViewModel>(
                  settingsPanel->getCurrentPatternSize()));
    // The expected name is the string's resource identifier, not a translated text.
    EXPECT_EQ(vm->colorBalanceName(), "IDS_PATTERNPRINT_COLOR_RADIOBUTTON");
    EXPECT_TRUE(vm->colorBalanceEnabled());

    // A chosen entry reaches the pattern print settings; the same object
    // again does nothing.
    ASSERT_TRUE(vm->patternSizes());
    // Taken from the view model's list, so writing it back is what choosing an entry in the user
    // interface does. The check after it follows the choice down to the settings of the main
    // model.
    const auto size = vm->patternSizes()->back();
    vm->setCurrentPatternSize(size);
    EXPECT_EQ(
        mainModel->getPatternPrintSettings()->getPatternSize(),
        PatternPrintPatternSizePresentationModel::convert(settingsPanel->getPatternSizes().back()));
    // Listening begins after the first write. An empty record therefore means that the second
    // write of the same object was dropped.
    AnnouncedKeys heard(*vm, {"currentPatternSize"});
    vm->setCurrentPatternSize(size);
    EXPECT_TRUE(heard.heard.empty());
}

TEST_F(PatternSettingsPanelViewModels, TheRadioPairClearsTheOtherFlagAndTheDirectionList) {
    AnnouncedKeys heard(*vm, {"isColorBalance", "isContrast", "isColorBalanceTypeEnable"});
    // Turning colour balance on also enables the list of directions and sets the correction type
    // in the settings, so the test has a state that contrast can undo.
    vm->setIsColorBalance(true);
    ASSERT_TRUE(vm->isColorBalance());
    EXPECT_TRUE(vm->isColorBalanceTypeEnable());
    EXPECT_EQ(mainModel->getPatternPrintSettings()->getCorrectionType(),
              model::PatternPrintCorrectionColorBalance);
    heard.heard.clear();
    // Only the contrast flag is written. The presentation model clears colour balance, and the
    // view model has to follow with that flag and with the enabled state of the list.
    vm->setIsContrast(true);
    EXPECT_TRUE(vm->isContrast());
    EXPECT_FALSE(vm->isColorBalance());
    EXPECT_FALSE(vm->isColorBalanceTypeEnable());
    EXPECT_EQ(mainModel->getPatternPrintSettings()->getCorrectionType(),
              model::PatternPrintCorrectionBrightnessContrast);
    // Asked of the presentation model as well, to show that the flag was cleared there and not
    // merely in the view model.
    EXPECT_EQ(settingsPanel->getIsColorBalance(), false);
    // The user's own flag first, then what the presentation model cleared.
    ASSERT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.front(), "isContrast");
    // The position after the first key is left open; what matters is that the cleared flag is
    // announced at all.
    EXPECT_NE(std::find(heard.heard.begin(), heard.heard.end(), "isColorBalance"),
              heard.heard.end());
}

TEST_F(PatternSettingsPanelViewModels, APaperIsPushedByIdentityAndNilPushesAnEmptyReference) {
    // The paper is made for this test and not taken from the panel's own list. It can still be
    // chosen, because the push hands over the presentation model behind the view model without a
    // search by value.
    const auto paper = PaperSizeDataPresentationModel::convert(model::PaperSizeData::create());
    const auto same = QMKViewModelUtils::viewModelFrom<QMKPaperSizeDataViewModel>(paper);
    ASSERT_TRUE(same);
    AnnouncedKeys heard(*vm, {"currentPaperSize"});
    vm->setCurrentPaperSize(same);
    EXPECT_EQ(vm->currentPaperSize(), same);
    EXPECT_EQ(settingsPanel->getCurrentPaperSize(), paper);
    vm->setCurrentPaperSize(same);
    // Still 1 after two writes: the second one brought the same object and was dropped.
    EXPECT_EQ(heard.heard.size(), 1u);
    // Nil is a change from the held paper, so it is announced as the second entry and leaves both
    // sides without a paper.
    vm->setCurrentPaperSize(nullptr);
    EXPECT_EQ(heard.heard.size(), 2u);
    EXPECT_FALSE(vm->currentPaperSize());
    EXPECT_EQ(settingsPanel->getCurrentPaperSize(), nullptr);
}

} // namespace
} // namespace qmk::ui

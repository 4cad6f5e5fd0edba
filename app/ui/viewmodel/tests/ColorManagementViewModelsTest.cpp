// The colour management area's view models and those of the correction
// setting window with its rows and previews, in the harness: the area on a
// plain main model with host images that can take HDR print (the colour
// presentation's fixture), the windows over correction and preview settings
// the test makes. Refused edits come back through the follow-up command,
// the selection's -1 is dropped, and the window keys reach the delegate.
#include "AnnouncedKeys.h"
#include "ColorAreaFixture.h"
#include "CorrectionTestSupport.h"
#include "WindowKeyDelegate.h"

#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionImageDataViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKHrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKLrpPreviewWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"
#include "qmk/ui/viewmodel/QMKViewModelImages.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using namespace view_model;
using dialogtest::WindowKeyDelegate;
using presentationtest::ConfirmAnswer;
using viewmodeltest::AnnouncedKeys;
using Keys = std::vector<std::string>;
using KeyChange = WindowKeyDelegate::Change;

// Answers a confirm window with its second button, which these tests use as the user's refusal.
const ConfirmAnswer kDeclined{ConfirmAnswer::Press::SecondButton, false, std::nullopt};

// Shared by the three fixtures below. Each calls it in SetUp, before its tests look up a view
// model.
void installColorViewModels() {
    QMKColorManagementSettingsAreaViewModel::installCallbacks();
    QMKColorModeViewModel::installCallbacks();
    QMKProfileDataViewModel::installCallbacks();
    QMKCorrectionSettingWindowViewModelBase::installCallbacks();
    QMKCorrectionImageDataViewModel::installCallbacks();
    QMKHrpPreviewWindowViewModel::installCallbacks();
    QMKLrpPreviewWindowViewModel::installCallbacks();
}

// ---- the area on the plain main model ----

class ColorAreaViewModels : public colortest::ColorAreaTest {
protected:
    // The order matters: callbacks first, then the base fixture that makes the area, then the view
    // model over that area. If the assertion fails, the test body is not run, so the tests use vm
    // without checking it.
    void SetUp() override {
        installColorViewModels();
        ColorAreaTest::SetUp();
        vm = QMKViewModelUtils::viewModelFrom<QMKColorManagementSettingsAreaViewModel>(area);
        ASSERT_TRUE(vm);
    }
    // Lets go of the view model before the base fixture takes down the area beneath it.
    void TearDown() override {
        vm.reset();
        ColorAreaTest::TearDown();
    }

    // Looks up the entry of a mode through the fixture's item. The tests compare the result by
    // pointer, which works because the same presentation model gives the same view model.
    std::shared_ptr<QMKColorModeViewModel> modeEntry(model::ColorModeID id) const {
        return QMKViewModelUtils::viewModelFrom<QMKColorModeViewModel>(item(id));
    }

    std::shared_ptr<QMKColorManagementSettingsAreaViewModel> vm;
};

TEST_F(ColorAreaViewModels, TheKeysAreTheAreasEntriesAndValues) {
    ASSERT_TRUE(vm->colorModes());
    ASSERT_EQ(vm->colorModes()->size(), area->getColorModes().size());
    // Entries are compared position by position, so the view model's list must keep the area's
    // order as well as its length.
    for (size_t i = 0; i < area->getColorModes().size(); ++i) {
        const auto& entry = (*vm->colorModes())[i];
        EXPECT_EQ(entry->presentationModel(), area->getColorModes()[i]);
        EXPECT_EQ(entry->getDescription(), entry->name());
    }
    ASSERT_TRUE(vm->currentColorMode());
    // A pointer comparison: the current mode is the very entry of the ICC profile mode, not a copy
    // with the same name.
    EXPECT_EQ(vm->currentColorMode(), modeEntry(model::ColorModeID::ICCProfile));
    // The view model gives the state as a plain number, so the area's enum value is cast before
    // the two are compared.
    EXPECT_EQ(vm->usingHRPStateID(), static_cast<int32_t>(area->getUsingHRPStateID()));
    // The hidden keys are the negation of the area's visibility flags.
    EXPECT_EQ(vm->isHRPHidden(), !area->getIsHRPVisibility());
    EXPECT_EQ(vm->isHRPSettingHidden(), !area->getIsHRPSettingVisibility());
    ASSERT_TRUE(vm->matchingMethods());
    EXPECT_EQ(vm->matchingMethods()->size(), area->getMatchingMethods().size());
    EXPECT_EQ(vm->currentMatchingMethodIndex(), area->getCurrentMatchingMethodIndex());
}

TEST_F(ColorAreaViewModels, ARefusedHrpSwitchKeepsTheUsersStateUntilTheCheckCommand) {
    // The gallery-wrap category on its other preview refuses HRP.
    showOtherGalleryWrapPreview();
    colorManagement->updateUsingHRPStateID();
    // The state has to start at 0, otherwise the write of 1 below would not be a change and its
    // return could not be seen.
    ASSERT_EQ(vm->usingHRPStateID(), 0);
    AnnouncedKeys announced(*vm, {"usingHRPStateID"});
    // The answer is prepared before the calls that can raise the message box.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    vm->setUsingHRPStateID(1);
    // For now the two sides differ on purpose: the view model keeps the user's 1 while the area
    // has stayed Off. The check command then settles it in the area's favour.
    EXPECT_EQ(vm->usingHRPStateID(), 1);
    EXPECT_EQ(area->getUsingHRPStateID(), model::SelectionStateID::Off);
    vm->changedCheck();
    EXPECT_EQ(vm->usingHRPStateID(), 0);
    // Heard twice: once for the user's step from 0 to 1 and once for the return to 0. Without the
    // second announcement a bound control would go on showing 1.
    EXPECT_EQ(announced.heard, (Keys{"usingHRPStateID", "usingHRPStateID"}));
    // The refusal also has to leave the image itself without HRP.
    EXPECT_FALSE(root->isHRPImage(*root->mainImages().at(0)->getId()));
}

TEST_F(ColorAreaViewModels, ARefusedColourModeComesBackWithTheSelectionCommand) {
    // The images are switched first, and the colour management then updates its state from them.
    root->updateAllImageIsHRP(true);
    colorManagement->updateUsingHRPStateID();
    const auto icc = modeEntry(model::ColorModeID::ICCProfile);
    const auto driver = modeEntry(model::ColorModeID::DriverMatching);
    ASSERT_TRUE(icc && driver);
    harness.answerConfirmWindow(kDeclined);
    // The write alone changes only what the view model shows. The selection command that follows
    // puts the question to the user and, when it is declined, brings the old mode back.
    vm->setCurrentColorMode(driver);
    EXPECT_EQ(vm->currentColorMode(), driver);
    vm->colorModeSelectionChanged();
    EXPECT_EQ(vm->currentColorMode(), icc);
    // The colour management never took the refused mode, so what came back is its own value.
    EXPECT_EQ(colorManagement->getCurrentColorMode(), mode(model::ColorModeID::ICCProfile));

    // Accepted, it reaches the colour management.
    switchImportQuestionOff();
    // The same two steps as before, now with the question off and no answer prepared.
    vm->setCurrentColorMode(driver);
    vm->colorModeSelectionChanged();
    EXPECT_EQ(colorManagement->getCurrentColorMode(), mode(model::ColorModeID::DriverMatching));
    EXPECT_EQ(vm->currentColorMode(), driver);
}

TEST_F(ColorAreaViewModels, TheCorrectionWindowReachesTheDelegateAndClosesInsideTheCommand) {
    const auto delegate = std::make_shared<WindowKeyDelegate>();
    std::shared_ptr<QMKCorrectionSettingWindowViewModel> shown;
    // Called with the new window while openCorrectionSettingWindow is still running. It captures
    // by reference, so shown stays usable after the command has returned.
    delegate->answer = [&](const std::shared_ptr<QMKWindowViewModel>& window) {
        shown = std::dynamic_pointer_cast<QMKCorrectionSettingWindowViewModel>(window);
        // An assertion that fails here leaves only this lambda, not the test; the check of shown
        // further down stops the test itself.
        ASSERT_TRUE(shown);
        EXPECT_EQ(vm->correctionSettingWindow(), shown);
        // Cancels from within the opening command, so the window closes before that command has
        // finished.
        shown->cancelCorrectionSetting();
    };
    vm->setDelegate(delegate);
    vm->openCorrectionSettingWindow();
    // Both changes are recorded by the time the command returns: true for the window appearing and
    // false for it going away.
    EXPECT_EQ(delegate->changes, (std::vector<KeyChange>{{"correctionSettingWindow", true},
                                                         {"correctionSettingWindow", false}}));
    EXPECT_EQ(vm->correctionSettingWindow(), nullptr);
    ASSERT_TRUE(shown);
    // The test still holds the view model, but its presentation model went with the closing. The
    // two commands after this run against nothing and only have to return.
    EXPECT_EQ(shown->presentationModel(), nullptr);
    // Its commands do nothing now.
    shown->setCorrectionSetting();
    shown->openHrpPreviewWindow();
}

// ---- the area standing alone ----

class ColorAreaAlone : public presentationtest::PresentationTest {
protected:
    void SetUp() override { installColorViewModels(); }
};

TEST_F(ColorAreaAlone, EmptyListsAndHiddenControlsOfAnAreaWithoutOwner) {
    const auto area = ColorManagementSettingsAreaPresentationModel::create(nullptr);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKColorManagementSettingsAreaViewModel>(area);
    ASSERT_TRUE(vm);
    // Without an owner there are no matching methods at all, so the optional is missing, whereas
    // the colour modes below are a present but empty list.
    EXPECT_EQ(vm->matchingMethods(), std::nullopt);
    EXPECT_EQ(vm->matchingMethodItems(), std::nullopt);
    ASSERT_TRUE(vm->colorModes());
    EXPECT_TRUE(vm->colorModes()->empty());
    EXPECT_EQ(vm->currentColorMode(), nullptr);
    EXPECT_TRUE(vm->isHRPHidden());
    EXPECT_TRUE(vm->isHRPSettingHidden());
    // Writing false to the hidden key turns the area's visibility on, since the value is negated
    // on its way.
    vm->setIsHRPSettingHidden(false);
    EXPECT_TRUE(area->getIsHRPSettingVisibility());

    // An equal list posts and pushes nothing.
    AnnouncedKeys announced(*vm, {"matchingMethods", "currentColorMode"});
    // Each number becomes the rendering intent of that value, in the same order.
    vm->setMatchingMethods(std::vector<int>{2, 0});
    EXPECT_EQ(area->getMatchingMethods(),
              (MatchingMethodList{static_cast<model::RenderingIntent>(2),
                                  static_cast<model::RenderingIntent>(0)}));
    // Empties the area's list behind the view model, which still holds 2 and 0. Writing 2 and 0
    // again then counts as equal, and the area staying empty proves that nothing was pushed.
    area->setFromViewModelMatchingMethods({});
    vm->setMatchingMethods(std::vector<int>{2, 0});
    EXPECT_TRUE(area->getMatchingMethods().empty());
    // One announcement for three steps: the first write was heard, the emptying and the equal
    // write were not.
    EXPECT_EQ(announced.heard, Keys{"matchingMethods"});

    // Through key-value coding a missing element is written as 0
    // (perceptual); a list of another type is refused.
    using LooseList = std::optional<std::vector<std::optional<int>>>;
    // The 3 is kept and the missing second element becomes 0, so the area receives 3 and 0. The
    // true result says that the write was taken.
    EXPECT_TRUE(vm->setValueForKey(
        "matchingMethods", std::any(LooseList(std::vector<std::optional<int>>{3, std::nullopt}))));
    EXPECT_EQ(area->getMatchingMethods(),
              (MatchingMethodList{static_cast<model::RenderingIntent>(3),
                                  static_cast<model::RenderingIntent>(0)}));
    EXPECT_EQ(vm->matchingMethods(), (std::optional<std::vector<int>>(std::vector<int>{3, 0})));
    // A list of doubles is turned down with false, and the check after it shows that no
    // announcement was made for it.
    EXPECT_FALSE(vm->setValueForKey("matchingMethods", std::any(std::vector<double>{1.0})));
    EXPECT_EQ(announced.heard, (Keys{"matchingMethods", "matchingMethods"}));

    // No colour mode over none posts nothing.
    vm->setCurrentColorMode(nullptr);
    EXPECT_EQ(announced.heard, (Keys{"matchingMethods", "matchingMethods"}));
    // Both commands also have to return quietly with no owner and no current mode.
    vm->colorModeSelectionChanged();
    vm->changedCheck();
}

// ---- the correction setting window and its previews ----

class CorrectionViewModels : public presentationtest::PresentationTest {
protected:
    // Keeps the address of the registered preferences so that a test can change a value later. The
    // confirm window for importing starts switched on.
    void SetUp() override {
        store =
            &harness.registerStandardPreferences({{"ShowConfirmImportingFromRWLWindow", "true"}});
        installColorViewModels();
        // Any image converts to the one shared handle and no image to null. Comparing with handle
        // therefore tells whether a picture is there, not which one it is.
        QMKViewModelImages::installConversion(
            [this](const std::shared_ptr<model::ImageData>& i) { return i ? handle : nullptr; });
    }
    // The conversion captures this, so it is replaced before the fixture is destroyed; otherwise a
    // later call would reach a dead object.
    void TearDown() override { QMKViewModelImages::installConversion({}); }

    std::shared_ptr<CorrectionSettingWindowPresentationModel>
    windowOver(const std::shared_ptr<model::CorrectionImageSetting>& setting) {
        // The opener is passed as a raw pointer. The fixture owns it, so it outlives the windows
        // that the tests hold as locals.
        return CorrectionSettingWindowPresentationModel::create(
            opener.get(), model::ImageCacheSystemID{}, setting, nullptr);
    }
    static std::shared_ptr<QMKCorrectionSettingWindowViewModel>
    viewModelOf(const std::shared_ptr<CorrectionSettingWindowPresentationModel>& window) {
        return QMKViewModelUtils::viewModelFrom<QMKCorrectionSettingWindowViewModel>(window);
    }

    common::Preferences* store = nullptr;
    const std::shared_ptr<colortest::CorrectionWindowOpener> opener =
        colortest::CorrectionWindowOpener::create();
    // A handle the tests compare and never open.
    const std::shared_ptr<int> standIn = std::make_shared<int>(0);
    // The aliasing constructor shares ownership of the int while carrying its address under the
    // other type. When the last owner goes, the int is deleted as an int. The int has to be
    // declared first, since members are initialised in order of declaration.
    const std::shared_ptr<OSImageData> handle{standIn,
                                              reinterpret_cast<OSImageData*>(standIn.get())};
};

TEST_F(CorrectionViewModels, TheSelectionDropsMinusOneAndPassesEveryOtherIndex) {
    const auto setting =
        colortest::correctionSetting({true, false}, false, model::LRPSettingID::None);
    const auto window = windowOver(setting);
    const auto vm = viewModelOf(window);
    ASSERT_TRUE(vm);
    ASSERT_TRUE(vm->correctionDataList());
    EXPECT_EQ(vm->correctionDataList()->size(), 2u);
    AnnouncedKeys announced(*vm, {"currentCorrectionDataIndex"});
    struct Case {
        const char* name;
        int32_t written;
        bool byName;
        int32_t held;
        Keys heard;
    };
    // The cases build on one another, so their order counts. Index 1 is taken, -1 is dropped twice
    // and leaves 1, then -2 is taken, and writing -2 again is equal and stays silent.
    const std::vector<Case> cases{
        {"a row", 1, false, 1, {"currentCorrectionDataIndex"}},
        {"no row selected", -1, false, 1, {}},
        {"no row selected, by name", -1, true, 1, {}},
        {"another negative index", -2, false, -2, {"currentCorrectionDataIndex"}},
        {"the same index", -2, true, -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case so that only its own announcements are compared.
        announced.heard.clear();
        if (c.byName) {
            // The write by name reports true even when the index is -1 and the value is then
            // dropped: the key and the type were accepted.
            EXPECT_TRUE(vm->setValueForKey("currentCorrectionDataIndex", std::any(c.written)));
        } else {
            vm->setCurrentCorrectionDataIndex(c.written);
        }
        EXPECT_EQ(vm->currentCorrectionDataIndex(), c.held);
        EXPECT_EQ(window->getCurrentCorrectionDataIndex(), c.held);
        EXPECT_EQ(announced.heard, c.heard);
    }
    // A -1 from the presentation model is shown.
    window->setCurrentCorrectionDataIndex(-1);
    EXPECT_EQ(vm->currentCorrectionDataIndex(), -1);
}

TEST_F(CorrectionViewModels, TheRowsAndTheLrpControlsFollowTheWindow) {
    const auto setting =
        colortest::correctionSetting({true, false}, true, model::LRPSettingID::Normal);
    // Only the first row gets a picture, and it gets it before the window is made, so the rows
    // start with one handle and one null.
    setting->getCorrectionDataList().at(0)->setImage(colortest::picture());
    const auto window = windowOver(setting);
    const auto vm = viewModelOf(window);
    ASSERT_TRUE(vm->correctionDataList());
    // A copy of the list, so the checks further down use the same row objects and show that these
    // follow later changes.
    const auto rows = *vm->correctionDataList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->image(), handle);
    EXPECT_EQ(rows[1]->image(), nullptr);
    EXPECT_TRUE(vm->isLRP());
    EXPECT_FALSE(vm->isLRPHidden());
    EXPECT_TRUE(vm->isNormalLrpSettingID());
    EXPECT_TRUE(vm->detailLRPLabel());
    EXPECT_TRUE(vm->isLRPPreviewEnabled());
    EXPECT_FALSE(vm->isUpdateSettingEnabled());

    // The selected row's HRP off, then the check: no LRP comparison.
    rows[0]->setIsHRP(false);
    EXPECT_FALSE(setting->getCorrectionDataList().at(0)->getIsHRP());
    // The row's switch reaches the setting at once, but the preview's availability is read only
    // after this command has worked it out again.
    vm->updateCheck();
    EXPECT_FALSE(vm->isLRPPreviewEnabled());
    vm->openLrpPreviewWindow();
    // With the comparison unavailable the command opens nothing and does not leave the window
    // busy.
    EXPECT_EQ(vm->lrpPreviewWindow(), nullptr);
    EXPECT_FALSE(vm->taskState());

    // A level chosen clears the other two.
    vm->setIsHighLrpSettingID(true);
    EXPECT_TRUE(vm->isHighLrpSettingID());
    EXPECT_FALSE(vm->isNormalLrpSettingID());
    EXPECT_EQ(setting->getCurrentLRPSettingID(), model::LRPSettingID::High);

    // The thumbnail taken away.
    setting->getCorrectionDataList().at(0)->setImage(nullptr);
    EXPECT_EQ(rows[0]->image(), nullptr);

    // LRP off hides its level controls.
    vm->setIsLRP(false);
    EXPECT_TRUE(vm->isLRPHidden());
    EXPECT_FALSE(setting->getIsLRP());
}

TEST_F(CorrectionViewModels, APreviewOpensBusyAndOnlyForASelectedRow) {
    const auto setting = colortest::correctionSetting({true}, false, model::LRPSettingID::None);
    const auto window = windowOver(setting);
    const auto vm = viewModelOf(window);
    const auto delegate = std::make_shared<WindowKeyDelegate>();
    vm->setDelegate(delegate);
    std::vector<std::string> order;
    AnnouncedKeys announced(*vm, {"taskState", "hrpPreviewWindow"});
    // Runs inside the opening command. It checks that the window is already busy when the preview
    // appears, then closes the preview at once.
    delegate->answer = [&](const std::shared_ptr<QMKWindowViewModel>& opened) {
        const auto preview = std::dynamic_pointer_cast<QMKHrpPreviewWindowViewModel>(opened);
        ASSERT_TRUE(preview);
        EXPECT_TRUE(vm->taskState());
        EXPECT_TRUE(preview->isHRP());
        preview->closingWindow();
    };

    // The list has a single row, so index 4 is accepted as a selection but matches no row. Opening
    // must then neither turn busy nor reach the delegate.
    vm->setCurrentCorrectionDataIndex(4);
    vm->openHrpPreviewWindow();
    EXPECT_TRUE(announced.heard.empty());
    EXPECT_TRUE(delegate->changes.empty());

    vm->setCurrentCorrectionDataIndex(0);
    harness.answerConfirmWindow({});
    vm->openHrpPreviewWindow();
    // Only the first two announcements are fixed: busy comes before the window. More may follow,
    // since the preview also closes within the command.
    ASSERT_GE(announced.heard.size(), 2u);
    EXPECT_EQ(announced.heard[0], "taskState");
    EXPECT_EQ(announced.heard[1], "hrpPreviewWindow");
    EXPECT_EQ(delegate->changes,
              (std::vector<KeyChange>{{"hrpPreviewWindow", true}, {"hrpPreviewWindow", false}}));
    EXPECT_EQ(vm->hrpPreviewWindow(), nullptr);
    // Busy is left to this command to clear; the test expects false only after it.
    vm->checkTaskState();
    EXPECT_FALSE(vm->taskState());
}

TEST_F(CorrectionViewModels, ARefusedHrpSwitchOfThePreviewComesBackWithTheCheck) {
    const auto setting = colortest::RecordingHrpSetting::create();
    harness.answerConfirmWindow({});
    const auto preview = HrpPreviewWindowPresentationModel::create(opener.get(), true, setting);
    // Making the preview can give null, so this is checked before anything is built on it.
    ASSERT_NE(preview, nullptr);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKHrpPreviewWindowViewModel>(preview);
    ASSERT_TRUE(vm);
    EXPECT_EQ(vm->currentImage(), nullptr);
    // The HRP rendering arrives. As the preview shows HRP, it becomes both the HRP image and the
    // current one, while the normal image stays missing.
    setting->deliver(true, colortest::picture());
    EXPECT_EQ(vm->currentImage(), handle);
    EXPECT_EQ(vm->hrpImage(), handle);
    EXPECT_EQ(vm->normalImage(), nullptr);
    EXPECT_TRUE(vm->isLoadedImage());

    // The normal rendering is missing and the user declines to make it.
    harness.answerConfirmWindow(kDeclined);
    // The view model takes the user's false although the preview stays at true; updateCheck then
    // brings true back.
    vm->setIsHRP(false);
    EXPECT_FALSE(vm->isHRP());
    EXPECT_TRUE(preview->getIsHRP());
    vm->updateCheck();
    EXPECT_TRUE(vm->isHRP());
    // The only request was the one for the HRP rendering. Declining therefore asked for no normal
    // rendering.
    EXPECT_EQ(setting->asked, std::vector<bool>{true});

    // Equal loaded flag: nothing.
    AnnouncedKeys announced(*vm, {"isLoadedImage"});
    // The flag became true with the delivery, so this write changes nothing and is not announced.
    vm->setIsLoadedImage(true);
    EXPECT_TRUE(announced.heard.empty());
}

TEST_F(CorrectionViewModels, AMonitorProfileChangeEmptiesTheLrpComparison) {
    // The fixture registers this preference as true; with it off, the preview is made here without
    // preparing an answer.
    store->setValue("ShowConfirmImportingFromRWLWindow", false);
    const auto setting = colortest::RecordingLrpSetting::create();
    auto preview = LrpPreviewWindowPresentationModel::create(opener.get(), setting);
    ASSERT_NE(preview, nullptr);
    const auto vm = QMKViewModelUtils::viewModelFrom<QMKLrpPreviewWindowViewModel>(preview);
    ASSERT_TRUE(vm);
    setting->setNormalImage(colortest::picture());
    setting->setMiddleImage(colortest::picture());
    setting->setHighImage(colortest::picture());
    EXPECT_EQ(vm->normalImage(), handle);
    EXPECT_EQ(vm->highImage(), handle);
    EXPECT_TRUE(vm->isLoadedImage());
    // Taken as a starting point, so that the checks below count only what the profile change adds.
    const int requests = setting->requests;

    vm->systemDidChangeMonitorProfile();
    EXPECT_EQ(vm->normalImage(), nullptr);
    EXPECT_EQ(vm->middleImage(), nullptr);
    EXPECT_EQ(vm->highImage(), nullptr);
    EXPECT_FALSE(vm->isLoadedImage());
    // One new request, not one for each of the three emptied images.
    EXPECT_EQ(setting->requests, requests + 1);

    // Gone: the commands do nothing.
    preview.reset();
    vm->closingWindow();
    vm->systemDidChangeMonitorProfile();
    EXPECT_EQ(setting->requests, requests + 1);
}

} // namespace
} // namespace qmk::ui

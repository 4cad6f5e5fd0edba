// A pattern sheet printed on the started application through the view
// models alone, as the window controllers will drive them: the colour panel
// opens the pattern print window, the preview's drawings arrive, the print
// asks the confirmation (its summary text shown), OK opens the progress
// window, whose page counter reaches the page count while the real print job
// manager and the Qt band renderer send the sheet to the emulator's printer.
#include "JpegFixture.h"
#include "ProgramViewModelClasses.h"
#include "QtTestApplication.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/color/PatternImageDrawPresentationModel.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::patternprintapptest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;

// The window controllers: each window shown is loaded, shown and answered by
// the script for its key inside the key's change, as a modal window runs.
class PatternWindowControllers : public ViewModelDelegate,
                                 public std::enable_shared_from_this<PatternWindowControllers> {
public:
    using Script = std::function<void(const std::shared_ptr<QMKWindowViewModel>&)>;
    // Called with a window when a key is set and with null when it is cleared, so each dialog
    // leaves a "shown" and a "closed" entry in keys. Calls nest: the pattern window's script
    // starts a print, which brings the confirmation and progress keys here before the outer call
    // has returned.
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        keys.emplace_back(std::string(key) + (window ? " shown" : " closed"));
        if (!window) {
            return;
        }
        // The shown window gets this same delegate, so the keys it changes itself, such as
        // printConfirmWindow, are recorded and scripted here too. shared_from_this needs an object
        // owned by a shared_ptr, which is why the fixture creates the controllers with
        // make_shared.
        window->setDelegate(std::weak_ptr<ViewModelDelegate>(shared_from_this()));
        window->windowLoaded();
        window->windowShowedFirstTime();
        // A key with no script is still loaded, shown and closed, just with nothing done in
        // between.
        if (const auto found = scripts.find(std::string(key)); found != scripts.end()) {
            found->second(window);
        }
        window->windowClosed();
    }
    std::map<std::string, Script> scripts;
    std::vector<std::string> keys;
};

// The page numbers the progress window's view model announced.
class PatternPageCounter : public ViewModelObserver {
public:
    // The cast is unchecked, so this observer may only be added to a progress window's view model.
    void valueDidChange(QMKObjectViewModel& viewModel, std::string_view) override {
        pages.push_back(
            static_cast<QMKPrintProgressWindowViewModel&>(viewModel).currentPageNumber());
    }
    std::vector<int32_t> pages;
};

// Every image of the sheet made, on the window's presentation model (the
// view models' image keys need the user interface's image conversion), and
// a view model for each.
bool patternImagesShown(const QMKPatternPrintWindowViewModel& window) {
    const auto pm = window.presentationModel();
    const auto& items = window.patternImageDraws_mm();
    // An empty sheet counts as not shown, and the two lists must match in length: with 3 drawings
    // in the presentation model and 2 view models, the wait goes on.
    if (!pm || !items || items->empty() || window.isLoading() ||
        items->size() != pm->getPatternImageDraws_mm().size()) {
        return false;
    }
    for (const auto& item : pm->getPatternImageDraws_mm()) {
        if (!item->getImageData()) {
            return false;
        }
    }
    return true;
}

class PatternPrintViewModelsPrint : public presentationtest::PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it has to be
        // checked here before the window is used.
        if (HasFatalFailure()) {
            return;
        }
        importPhotoToFirstSlot(files.writeFile("photo.jpg", files.plainJpeg()));
        panel = QMKViewModelUtils::viewModelFrom<QMKColorSettingsPanelUserControlViewModel>(
            window->getColorSettingsPanelUserControlViewModel());
        ASSERT_TRUE(panel);
        panel->setDelegate(controllers);
    }
    void beforeApplicationStarts() override { apptest::installProgramViewModelClasses(); }
    // The view models are let go before the base class takes down the application they belong to.
    void TearDown() override {
        progress.reset();
        patternWindow.reset();
        panel.reset();
        PrintingApplicationTest::TearDown();
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
    std::shared_ptr<PatternWindowControllers> controllers =
        std::make_shared<PatternWindowControllers>();
    std::shared_ptr<QMKColorSettingsPanelUserControlViewModel> panel;
    // Kept in the fixture because the progress window's script, registered apart from the pattern
    // window's, watches this window's printProgressWindow key.
    std::shared_ptr<QMKPatternPrintWindowViewModel> patternWindow;
    std::shared_ptr<QMKPrintProgressWindowViewModel> progress;
};

TEST_F(PatternPrintViewModelsPrint, APatternSheetPrintsThroughTheConfirmationAndProgressKeys) {
    common::Preferences* store = common::Preferences::getStandard();
    ASSERT_NE(store, nullptr);
    store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
    ASSERT_TRUE(panel->patternPrintEnabled());

    std::optional<std::string> summary;
    PatternPageCounter counter;
    // The scripts are all registered before the panel opens the window, since everything they
    // answer happens inside that one call. An ASSERT in a script leaves only the script; summary
    // then stays unset and the check after the call stops the test.
    controllers->scripts["printConfirmWindow"] = [&](const auto& shown) {
        const auto confirm = std::dynamic_pointer_cast<QMKPrintConfirmWindowViewModel>(shown);
        ASSERT_TRUE(confirm);
        summary = confirm->printInfoString();
        confirm->ok();
    };
    controllers->scripts["printProgressWindow"] = [&](const auto& shown) {
        progress = std::dynamic_pointer_cast<QMKPrintProgressWindowViewModel>(shown);
        ASSERT_TRUE(progress);
        progress->addObserver(counter, "currentPageNumber");
        // Holds the script open until the end of the print clears the key, or 180 seconds pass.
        // The clearing arrives as a nested windowKeyChanged with null, so "closed" is recorded
        // while this script is still running.
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return patternWindow->printProgressWindow() == nullptr; }, 180s));
        // The counter is local to the test body while progress lives on until TearDown, so the
        // observer is taken off here.
        progress->removeObserver(counter, "currentPageNumber");
    };
    controllers->scripts["patternPrintWindow"] = [&](const auto& shown) {
        patternWindow = std::dynamic_pointer_cast<QMKPatternPrintWindowViewModel>(shown);
        ASSERT_TRUE(patternWindow);
        EXPECT_EQ(panel->patternPrintWindow(), shown);
        ASSERT_TRUE(patternWindow->patternPrintSettingsPanel());
        ASSERT_TRUE(patternWindow->colorSettingsPanel());
        // The pattern window works with a colour panel view model of its own, not the one that
        // opened it.
        EXPECT_NE(patternWindow->colorSettingsPanel(), panel);
        // The preview reports its size; the sheet's images arrive.
        ASSERT_TRUE(patternWindow->displayArea_gunit());
        patternWindow->displayArea_gunit()->setWidth(640);
        patternWindow->displayArea_gunit()->setHeight(480);
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return patternImagesShown(*patternWindow); }, 120s));
        ASSERT_TRUE(patternWindow->affine_MtoV());
        ASSERT_TRUE(patternWindow->auxiliaryDraws_gunit());
        EXPECT_FALSE(patternWindow->auxiliaryDraws_gunit()->empty());

        // Both dialogs are answered inside this call, so their keys are already empty again when
        // it returns.
        patternWindow->startPrint();
        EXPECT_FALSE(patternWindow->printConfirmWindow());
        EXPECT_FALSE(patternWindow->printProgressWindow());
        patternWindow->cancel();
    };
    panel->openPatternPrintWindow();

    EXPECT_FALSE(panel->patternPrintWindow());
    ASSERT_TRUE(summary);
    EXPECT_FALSE(summary->empty());
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->maxPageNumber(), 1u);
    EXPECT_EQ(progress->currentPageNumber(), static_cast<int32_t>(progress->maxPageNumber()));
    // Only the last announced number is checked: for this one-page sheet it must be 1, whatever
    // was announced before it.
    ASSERT_FALSE(counter.pages.empty());
    EXPECT_EQ(counter.pages.back(), 1);
    // The order shows the nesting: the confirmation closes before the progress window opens, and
    // the pattern window's pair encloses both.
    EXPECT_EQ(controllers->keys, (std::vector<std::string>{
                                     "patternPrintWindow shown", "printConfirmWindow shown",
                                     "printConfirmWindow closed", "printProgressWindow shown",
                                     "printProgressWindow closed", "patternPrintWindow closed"}));
    // The emulator's record is waited for separately from the progress window's closing, and
    // front() needs at least one job in it.
    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto job = emulator()->record().jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
}

} // namespace
} // namespace qmk::ui::patternprintapptest

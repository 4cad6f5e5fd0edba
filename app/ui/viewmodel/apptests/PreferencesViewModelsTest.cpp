// The preferences window's view model and its configuration and other
// settings pages on the started application's real settings and the
// emulator's printer: refused choices put back, the paper information's
// progress window through the page's delegate, the saved-data name check,
// the page rebuild and the unit stored after OK.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "../tests/AnnouncedKeys.h"
#include "../tests/WindowKeyDelegate.h"
#include "ProgramViewModelClasses.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/color/DisplayColorMatchingInfo.h"
#include "qmk/common/Environment.h"
#include "qmk/common/Preferences.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/presentation/viewmodelapptest/PreferencesHostBase.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::view_model {

// The main window as far as the preferences window needs one: it holds the
// window in a window property (run modally under the harness) and prepares
// it as the main window does.
class PreferencesHost : public PreferencesHostBase {
public:
    PreferencesHost()
        : PreferencesHostBase(nullptr) {}

    // Goes through qmk::createInstance with the base class named, so the host comes back as a
    // shared pointer, which the fixture keeps in host_ and resets before the application is torn
    // down.
    static std::shared_ptr<PreferencesHost> create() {
        return qmk::createInstance<PreferencesHost, PreferencesHostBase>();
    }
    // The window gets the model first and then a clone of its other settings. Choices made in the
    // pages land in that clone, so a cancelled window leaves the model's own settings alone; a
    // confirmed one takes effect when the caller passes the clone to updateOtherSetting.
    std::shared_ptr<OtherSettingsWindowPresentationModel>
    prepare(const std::shared_ptr<model::MainModel>& mainModel) {
        const auto window = OtherSettingsWindowPresentationModel::create(this);
        window->setModel(mainModel);
        window->setCopyOtherSettingData(mainModel->getOtherSettingData()->cloneOtherSettingData());
        // One flag drives both calls: if all confirmation dialogs are already shown, the box is
        // ticked and locked, otherwise it is clear and can be changed.
        const bool all = model::PreferencesSetup::showsAllConfirmDialogs();
        window->getConfigurationInfo()->setShowAllConfirmDialogs(all);
        window->getConfigurationInfo()->setCanChangeShowAllConfirmDialogs(!all);
        window->getLayoutSettingsInfo()->initializeAtShowWindow(mainModel,
                                                                model::Environment::unitType());
        return window;
    }
};

} // namespace qmk::view_model

namespace qmk::ui {
namespace {

using namespace std::chrono_literals;
using namespace view_model;
using dialogtest::WindowKeyDelegate;
using Change = WindowKeyDelegate::Change;
using Text = std::optional<std::string>;

using HeardKeys = viewmodeltest::AnnouncedKeys;

// Gives the position in the list, not the type's value, because the view model's index key counts
// positions. Without a monitor profile entry it gives -1, which the caller has to rule out before
// using it as an index.
int32_t monitorProfileIndex(const model::DisplayColorMatchings& matchings) {
    for (size_t i = 0; i < matchings.size(); ++i) {
        if (matchings[i]->getId() == model::DisplayColorMatchingType::MonitorProfile) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Starts the application once per test and keeps a host ready for the preferences window. A test
// passes its user actions to run() as a script, and checks the returned window for what remains
// after it has closed.
class PreferencesViewModels : public presentationtest::ApplicationPresentationTest {
protected:
    // The view model classes are installed before the application starts and the main window
    // opens, so run() can later ask the preferences window for its concrete view model. The fatal
    // checks stop the set-up before a missing window is dereferenced for its model.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        apptest::installProgramViewModelClasses();
        ASSERT_TRUE(startApplication());
        mainWindow_ = openMainWindow();
        ASSERT_NE(mainWindow_, nullptr);
        model_ = mainWindow_->getModel();
        host_ = PreferencesHost::create();
        delegate_ = std::make_shared<WindowKeyDelegate>();
    }
    // The fixture lets go of its host, window and model before the base class tears the
    // application down, so these pointers don't keep them alive past it.
    void TearDown() override {
        host_.reset();
        mainWindow_.reset();
        model_.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Shows the window as its controller would (loaded, first shown, through
    // the view model) while its host holds it; the script acts as the user.
    std::shared_ptr<OtherSettingsWindowPresentationModel>
    run(const std::function<void(QMKOtherSettingsWindowViewModel&)>& script) {
        // The script has to close the window itself, with cancel() or an accepted oK(), because
        // the host must hold no window once it returns. The window is handed back so that its
        // results can be read after closing.
        const auto window = host_->prepare(model_);
        const auto vm = QMKViewModelUtils::viewModelFrom<QMKOtherSettingsWindowViewModel>(window);
        EXPECT_TRUE(vm);
        // A fatal gtest assertion can't be used in a function that returns a value, so the check
        // is a plain expectation followed by a return by hand.
        if (!vm) {
            return window;
        }
        // The host must hold the window before the loaded and first-shown calls, as those stand
        // for a controller acting on a window already on display.
        host_->setForSelfOtherSettingsWindow(window);
        vm->windowLoaded();
        vm->windowShowedFirstTime();
        EXPECT_TRUE(vm->configurationInfo());
        EXPECT_TRUE(vm->otherSettingsInfo());
        EXPECT_TRUE(vm->layoutSettingsInfo());
        if (vm->configurationInfo() && vm->otherSettingsInfo() && vm->layoutSettingsInfo()) {
            script(*vm);
        }
        EXPECT_EQ(host_->getOtherSettingsWindow(), nullptr);
        return window;
    }

    // The progress window's controller: runs it until its tasks close it.
    void runProgressWindows() {
        // This only stores the callback; nothing runs until a page opens a progress window, so
        // call it before updatePaperInfo(). The main loop is then turned inside the callback until
        // the presentation model reports the window closed, or the check fails after 120 seconds.
        delegate_->answer = [](const std::shared_ptr<QMKWindowViewModel>& window) {
            const auto progress = std::dynamic_pointer_cast<QMKProgressWindowViewModel>(window);
            ASSERT_TRUE(progress);
            const auto pm = progress->presentationModel();
            progress->windowLoaded();
            progress->windowShowedFirstTime();
            ASSERT_TRUE(
                platform::MainLoop::instance().runUntil([&] { return !pm->isWindowOpen(); }, 120s));
        };
    }

    std::shared_ptr<MainWindowPresentationModel> mainWindow_;
    std::shared_ptr<model::MainModel> model_;
    std::shared_ptr<PreferencesHost> host_;
    // Given to the configuration page by the tests that expect a progress window. Its change list
    // holds the key with true for an opening and false for a closing.
    std::shared_ptr<WindowKeyDelegate> delegate_;
};

TEST_F(PreferencesViewModels, ARefusedMonitorProfileChoiceIsPutBackOnceAndAnEmptyLanguageIsNil) {
    run([&](QMKOtherSettingsWindowViewModel& w) {
        const auto page = w.otherSettingsInfo();
        const auto pm = page->presentationModel();
        const int32_t monitor =
            monitorProfileIndex(pm->getCopyOtherSettings()->getPSEColorMatchings());
        ASSERT_GE(monitor, 0);
        const int32_t before = page->currentMatchingTypeIndexPSE();
        // The choice has to differ from the current one, or putting it back could not be told from
        // leaving it.
        ASSERT_NE(before, monitor);

        HeardKeys heard(*page, {"currentMatchingTypeIndexPSE", "selectedPSEMonitorProfileName"});
        // The cancelled file dialog is queued first because the setter below opens the dialog
        // within its own call.
        harness.answerOpenFileDialog(false);
        page->setCurrentMatchingTypeIndexPSE(monitor);
        // The refused index stays in the key until the view's next action.
        EXPECT_EQ(page->currentMatchingTypeIndexPSE(), monitor);
        EXPECT_EQ(pm->getCopyOtherSettings()->getCurrentMatchingTypeIndexPSE(), before);
        // Drops what the setter announced, so that the list holds just the announcements of
        // putting the index back.
        heard.heard.clear();
        page->colorMatchingChanged();
        EXPECT_EQ(heard.heard, std::vector<std::string>{"currentMatchingTypeIndexPSE"});
        EXPECT_EQ(page->currentMatchingTypeIndexPSE(), before);
        // Nothing is left to put back, so the second call adds no announcement and the count stays
        // at 1.
        page->colorMatchingChanged();
        EXPECT_EQ(heard.heard.size(), 1u);

        // No host of that number: the dialog's file is stored for none.
        harness.answerOpenFileDialog(true, {harness.folder() + "/display.icc"});
        // Reads the five names afresh at each call, so that a change to a single one shows up in
        // the comparison.
        const auto names = [&] {
            return std::vector<Text>{
                page->selectedRWLMonitorProfileName(), page->selectedPSMonitorProfileName(),
                page->selectedPSEMonitorProfileName(), page->selectedPSLRMonitorProfileName(),
                page->selectedMQTMonitorProfileName()};
        };
        const auto namesBefore = names();
        heard.heard.clear();
        page->showReferenceDialog(5);
        EXPECT_EQ(names(), namesBefore);
        EXPECT_TRUE(heard.heard.empty());

        // The blank entry becomes an empty optional but keeps its place: three languages in, three
        // out, and Deutsch is still at index 2.
        pm->setLanguages({"English", "", "Deutsch"});
        EXPECT_EQ(page->languages(), (std::optional<std::vector<Text>>{
                                         {Text("English"), std::nullopt, Text("Deutsch")}}));
        w.cancel();
    });
}

TEST_F(PreferencesViewModels, ThePaperInformationCheckShowsItsProgressWindowThroughTheDelegate) {
    harness.setString("IDS_PROGRESS_MESSAGE_CHECK", "Checking the paper information...");
    runProgressWindows();
    run([&](QMKOtherSettingsWindowViewModel& w) {
        const auto page = w.configurationInfo();
        page->setDelegate(delegate_);
        page->updatePaperInfo();
        // Both changes are already recorded when updatePaperInfo() returns, so the call lasts
        // until the progress window has closed.
        EXPECT_EQ(delegate_->changes,
                  (std::vector<Change>{{"progressWindow", true}, {"progressWindow", false}}));
        EXPECT_EQ(page->progressWindow(), nullptr);

        // Forwarded, and nothing comes of it.
        delegate_->changes.clear();
        page->openProgressWindow();
        EXPECT_TRUE(delegate_->changes.empty());
        EXPECT_EQ(page->progressWindow(), nullptr);

        // Cleared first, so that the true read after restoring the defaults must come from
        // setDefaultConfiguration().
        page->setShowAllConfirmDialogs(false);
        page->setDefaultConfiguration();
        EXPECT_TRUE(page->showAllConfirmDialogs());
        w.cancel();
    });
}

TEST_F(PreferencesViewModels, AnAgreedPaperUpdateShowsTheSameProgressWindowOnceMore) {
    // The printer lists its first paper type last now, so an update is offered.
    std::string popHeader = emulator()->profile().documents.at("popheader");
    const std::string open = "<ravo:papertype_info ";
    const std::string close = "</ravo:papertype_info>";
    const size_t first = popHeader.find(open);
    ASSERT_NE(first, std::string::npos);
    // find() gives the start of the closing tag, so its length is added to take the tag in. With
    // the entry at 100 and its 22-character closing tag at 300, firstEnd is 322 and 222 characters
    // are moved.
    const size_t firstEnd = popHeader.find(close, first) + close.size();
    const size_t last = popHeader.rfind(close) + close.size();
    // With a single entry last would equal firstEnd and the move would change nothing.
    ASSERT_GT(last, firstEnd);
    const std::string moved = popHeader.substr(first, firstEnd - first);
    // Insert before erasing: the insertion point lies behind the first entry, so first and
    // firstEnd stay valid, whereas erasing first would shift last.
    popHeader.insert(last, moved);
    popHeader.erase(first, firstEnd - first);
    emulator()->setDocument("popheader", popHeader);

    std::vector<std::shared_ptr<QMKWindowViewModel>> shown;
    // Keeping the shared pointers also keeps the first window alive, so equal pointers at the end
    // mean one window shown twice and not a reused address. The callback refers to this test's
    // local list and must not run after the test body.
    delegate_->answer = [&](const std::shared_ptr<QMKWindowViewModel>& window) {
        shown.push_back(window);
        window->windowLoaded();
        window->windowShowedFirstTime();
        const auto pm =
            std::static_pointer_cast<QMKProgressWindowViewModel>(window)->presentationModel();
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return !pm->isWindowOpen(); }, 120s));
    };
    const auto window = run([&](QMKOtherSettingsWindowViewModel& w) {
        w.configurationInfo()->setDelegate(delegate_);
        // The answer is queued before the check starts, as the question comes up inside
        // updatePaperInfo(). Yes leads to the second opening and closing of the window.
        harness.answerMessageBox(common::MessageBoxResult::Yes);
        w.configurationInfo()->updatePaperInfo();
        w.cancel();
    });
    EXPECT_EQ(delegate_->changes, (std::vector<Change>{{"progressWindow", true},
                                                       {"progressWindow", false},
                                                       {"progressWindow", true},
                                                       {"progressWindow", false}}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_TRUE(window->paperInfoUpdated());
}

TEST_F(PreferencesViewModels, APrinterRefusingTheCheckGivesOneMessageAndUpdatesNothing) {
    harness.setString("IDS_MESSAGE_WARNING_PRINTER_COMN", "The printer does not answer.");
    runProgressWindows();
    stopEmulator();
    // Counted as a difference, so messages shown earlier don't matter.
    const size_t boxesBefore = harness.messageBoxes().size();
    const auto window = run([&](QMKOtherSettingsWindowViewModel& w) {
        w.configurationInfo()->setDelegate(delegate_);
        harness.answerMessageBox(common::MessageBoxResult::OK);
        w.configurationInfo()->updatePaperInfo();
        EXPECT_EQ(w.configurationInfo()->progressWindow(), nullptr);
        w.cancel();
    });
    EXPECT_EQ(harness.messageBoxes().size(), boxesBefore + 1);
    EXPECT_FALSE(window->paperInfoUpdated());
}

TEST_F(PreferencesViewModels, OkWithABlankSavedDataNameKeepsTheWindowOpenWithOneMessage) {
    harness.setString("IDS_MESSAGE_WARNING_FAVORITES_NAME", "Enter a name.");
    for (const std::string name : {"", "   "}) {
        SCOPED_TRACE("'" + name + "'");
        // Taken anew for each name because the boxes add up: if the first pass goes from n to n +
        // 1, the second starts at n + 1.
        const size_t boxesBefore = harness.messageBoxes().size();
        const auto window = run([&](QMKOtherSettingsWindowViewModel& w) {
            const auto page = w.configurationInfo();
            page->setUseSaveBox(true);
            page->setSavedDataName(Text(name));
            harness.answerMessageBox(common::MessageBoxResult::OK);
            w.oK();
            // The refused oK() leaves the window open, so the script still has to cancel it to
            // meet run()'s final check.
            EXPECT_TRUE(w.presentationModel()->isWindowOpen());
            EXPECT_EQ(harness.messageBoxes().size(), boxesBefore + 1);
            w.cancel();
        });
        EXPECT_FALSE(window->getIsSettingSuccess());
    }
}

TEST_F(PreferencesViewModels, ANewCopyOfTheSettingsRebuildsEachPageOnce) {
    run([&](QMKOtherSettingsWindowViewModel& w) {
        // Holding the old pages keeps their addresses in use, so the later inequality checks prove
        // that new objects were made.
        const auto before = std::vector<std::shared_ptr<QMKObjectViewModel>>{
            w.configurationInfo(), w.otherSettingsInfo(), w.layoutSettingsInfo()};
        HeardKeys heard(w, {"configurationInfo", "otherSettingsInfo", "layoutSettingsInfo"});
        w.presentationModel()->setCopyOtherSettingData(
            model_->getOtherSettingData()->cloneOtherSettingData());
        // Comparing the whole list checks the order too, and a page announced twice would fail.
        EXPECT_EQ(heard.heard, (std::vector<std::string>{"configurationInfo", "otherSettingsInfo",
                                                         "layoutSettingsInfo"}));
        EXPECT_NE(w.configurationInfo(), before[0]);
        EXPECT_NE(w.otherSettingsInfo(), before[1]);
        EXPECT_NE(w.layoutSettingsInfo(), before[2]);
        w.cancel();
    });
}

TEST_F(PreferencesViewModels, InchesChosenAndConfirmedAreStoredAsUnitTypeTwo) {
    const auto window = run([&](QMKOtherSettingsWindowViewModel& w) {
        // The two units exclude each other: choosing inches switches millimetres off without a
        // call of its own.
        w.configurationInfo()->setUseInch(true);
        EXPECT_FALSE(w.configurationInfo()->useMilimeter());
        w.oK();
    });
    ASSERT_TRUE(window->getIsSettingSuccess());
    // What the main window does with a confirmed window.
    model_->getMediator()->updateOtherSetting(*window->getCopyOtherSettingData(), {}, *model_);
    // The standard store in the test's own configuration folder.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // store's path begins with the configuration folder. This guards against reading a store
    // elsewhere.
    EXPECT_EQ(standardStoreFile().rfind(config, 0), 0u) << standardStoreFile();
    std::ifstream in(standardStoreFile());
    // Stream buffer iterators keep the white space as it is. A file that can't be opened gives an
    // empty text, and the search below then fails.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("<UnitType>2</UnitType>"), std::string::npos);
}

} // namespace
} // namespace qmk::ui

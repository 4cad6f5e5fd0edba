// The print command of the main window's view model on the started
// application, with the window controllers played by a delegate that answers
// each dialog inside its key's change, as a modal run does: without the
// confirmation the progress window's view model is shown and cleared while
// the real print job manager and the Qt band renderer send the page to the
// emulator, and the history window lists the print; a cancelled confirmation
// prints nothing and keeps the preference; a window with nothing to print
// opens no dialog; copying a slot tells whether a slot can be pasted, changed
// or not; a damaged history index reads as an empty history, is kept aside
// and named once, and the next print keeps every entry file; a damaged entry
// a print finds is named once after it.
#include "JpegFixture.h"
#include "ProgramViewModelClasses.h"
#include "QtTestApplication.h"

#include "printeremu/PrinterEmulator.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintHistoryWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"
#include "qmk/ui/viewmodel/ViewModelDelegate.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmk::ui::mainwindowprintapptest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;

// The main window's controller: each dialog shown is loaded, shown and
// answered by the script for its key inside the key's change.
class MainWindowControllers : public ViewModelDelegate {
public:
    using Script = std::function<void(const std::shared_ptr<QMKWindowViewModel>&)>;
    void windowKeyChanged(QMKObjectViewModel&, std::string_view key,
                          const std::shared_ptr<QMKWindowViewModel>& window) override {
        keys.emplace_back(std::string(key) + (window ? " shown" : " closed"));
        if (!window) {
            return;
        }
        window->windowLoaded();
        window->windowShowedFirstTime();
        if (const auto found = scripts.find(std::string(key)); found != scripts.end()) {
            found->second(window);
        }
        window->windowClosed();
    }
    std::map<std::string, Script> scripts;
    std::vector<std::string> keys;
};

// The "did" announcements of one key.
class KeyCount : public ViewModelObserver {
public:
    void valueDidChange(QMKObjectViewModel&, std::string_view) override { ++count; }
    int count = 0;
};

// The names of the files in a folder.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

class MainWindowPrintViewModels : public presentationtest::PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        view = QMKViewModelUtils::viewModelFrom<QMKMainWindowViewModel>(window);
        ASSERT_TRUE(view);
        view->setDelegate(controllers);
        store = common::Preferences::getStandard();
        ASSERT_NE(store, nullptr);
        // The texts that name what the history could not read.
        harness.setString("IDS_ANY_DELIMITER", "%@;");
        harness.setString("IDS_MESSAGE_WARNING_PRINTHISTORY_UNREADABLE", "Entries: %1$@.");
        harness.setString("IDS_MESSAGE_WARNING_PRINTHISTORY_LIST_UNREADABLE", "List: %1$@.");
    }
    void beforeApplicationStarts() override { apptest::installProgramViewModelClasses(); }
    void TearDown() override {
        if (view) {
            view->setDelegate({});
        }
        view.reset();
        PrintingApplicationTest::TearDown();
    }

    // A print without the confirmation, its progress window run until the
    // print's end closed it.
    void printOnce() {
        store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
        controllers->scripts["printProgressWindow"] = [&](const auto&) {
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return view->printProgressWindow() == nullptr; }, 180s));
        };
        view->startPrint();
    }
    // The history window's entries as it lists them when opened.
    std::optional<std::size_t> listedHistories() {
        std::optional<std::size_t> listed;
        controllers->scripts["printHistoryWindow"] = [&](const auto& shown) {
            const auto history = std::dynamic_pointer_cast<QMKPrintHistoryWindowViewModel>(shown);
            ASSERT_TRUE(history);
            ASSERT_TRUE(history->printHistories());
            listed = history->printHistories()->size();
            history->cancel();
        };
        view->openPrintHistoryWindow();
        return listed;
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
    std::shared_ptr<QMKMainWindowViewModel> view;
    std::shared_ptr<MainWindowControllers> controllers = std::make_shared<MainWindowControllers>();
    common::Preferences* store = nullptr;
};

TEST_F(MainWindowPrintViewModels, WithoutTheConfirmationThePrintRunsInItsProgressWindow) {
    importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    ASSERT_TRUE(view->isPrintEnable());

    std::shared_ptr<QMKPrintProgressWindowViewModel> progress;
    controllers->scripts["printProgressWindow"] = [&](const auto& shown) {
        progress = std::dynamic_pointer_cast<QMKPrintProgressWindowViewModel>(shown);
        ASSERT_TRUE(progress);
        EXPECT_EQ(view->printProgressWindow(), progress);
        // The print's end closes the window while it runs.
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return view->printProgressWindow() == nullptr; }, 180s));
    };
    view->startPrint();

    EXPECT_EQ(controllers->keys, (std::vector<std::string>{"printProgressWindow shown",
                                                           "printProgressWindow closed"}));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->currentPageNumber(), static_cast<int32_t>(progress->maxPageNumber()));
    EXPECT_FALSE(view->printProgressWindow());
    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto job = emulator()->record().jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_FALSE(store->getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));

    // The history window lists the print with its name and time.
    controllers->keys.clear();
    std::shared_ptr<QMKPrintHistoryWindowViewModel> history;
    controllers->scripts["printHistoryWindow"] = [&](const auto& shown) {
        history = std::dynamic_pointer_cast<QMKPrintHistoryWindowViewModel>(shown);
        ASSERT_TRUE(history);
        ASSERT_TRUE(history->printHistories());
        ASSERT_EQ(history->printHistories()->size(), 1u);
        const auto& entry = history->printHistories()->front();
        ASSERT_TRUE(entry);
        EXPECT_TRUE(entry->name());
        EXPECT_FALSE(entry->name().value_or("").empty());
        EXPECT_TRUE(entry->printTime());
        history->cancel();
    };
    view->openPrintHistoryWindow();
    EXPECT_TRUE(history);
    EXPECT_EQ(controllers->keys,
              (std::vector<std::string>{"printHistoryWindow shown", "printHistoryWindow closed"}));
    EXPECT_FALSE(view->printHistoryWindow());
}

TEST_F(MainWindowPrintViewModels, ACancelledConfirmationPrintsNothingAndKeepsThePreference) {
    importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
    controllers->scripts["printConfirmWindow"] = [&](const auto& shown) {
        const auto confirm = std::dynamic_pointer_cast<QMKPrintConfirmWindowViewModel>(shown);
        ASSERT_TRUE(confirm);
        EXPECT_FALSE(confirm->printInfoString().value_or("").empty());
        // Ticked, but not confirmed: the box is not kept.
        confirm->setIsNotShowPrintConfirmWindow(true);
        confirm->cancel();
    };
    view->startPrint();

    EXPECT_EQ(controllers->keys,
              (std::vector<std::string>{"printConfirmWindow shown", "printConfirmWindow closed"}));
    EXPECT_FALSE(view->printConfirmWindow());
    EXPECT_TRUE(store->getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));
    ASSERT_TRUE(emulator());
    EXPECT_TRUE(emulator()->record().jobs.empty());
}

TEST_F(MainWindowPrintViewModels, AWindowThatCannotPrintOpensNoDialog) {
    // Nothing laid out: the window cannot print.
    store->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, true);
    EXPECT_FALSE(view->isPrintEnable());
    view->startPrint();
    EXPECT_TRUE(controllers->keys.empty());
    EXPECT_FALSE(view->printConfirmWindow());
    EXPECT_FALSE(view->printProgressWindow());
    ASSERT_TRUE(emulator());
    EXPECT_TRUE(emulator()->record().jobs.empty());
}

TEST_F(MainWindowPrintViewModels, CopyingASlotTellsWhetherOneCanBePastedEachTime) {
    importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    ASSERT_TRUE(view->canCopySlot());
    KeyCount told;
    view->addObserver(told, "canPasteSlot");
    view->copySlot();
    EXPECT_EQ(told.count, 1);
    EXPECT_EQ(view->canPasteSlot(), window->getCanPasteSlot());
    // Unchanged, and told all the same.
    const bool before = view->canPasteSlot();
    view->copySlot();
    EXPECT_EQ(told.count, 2);
    EXPECT_EQ(view->canPasteSlot(), before);
    view->removeObserver(told, "canPasteSlot");
}

TEST_F(MainWindowPrintViewModels, ADamagedHistoryIndexListsNothingAndTheNextPrintKeepsItAside) {
    importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    printOnce();
    ASSERT_TRUE(waitForCompletedJobs(1));
    ASSERT_EQ(listedHistories(), std::optional<std::size_t>(1));
    const std::filesystem::path folder = model::UserDataPath::getPrintHistoryDirPath();
    const std::filesystem::path index = model::UserDataPath::getPrintHistoriesFilePath();
    ASSERT_TRUE(std::filesystem::exists(index));
    const std::vector<std::string> before = filesIn(folder);

    // The index cut in half.
    std::string whole;
    {
        std::ifstream in(index, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(whole.empty());
    std::ofstream(index, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    EXPECT_EQ(listedHistories(), std::optional<std::size_t>(0));

    printOnce();
    ASSERT_TRUE(waitForCompletedJobs(2));
    const std::vector<std::string> after = filesIn(folder);
    for (const auto& name : before) {
        if (name != index.filename().string()) {
            EXPECT_NE(std::find(after.begin(), after.end(), name), after.end()) << name;
        }
    }
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const std::string& name) {
        return name.rfind("PrintHistories.xml.unreadable-", 0) == 0;
    }));
    // The only message is the one naming the kept-aside index, said once
    // when the window read it.
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_NE(harness.messageBoxes()[0].text.find("PrintHistories.xml.unreadable-"),
              std::string::npos)
        << harness.messageBoxes()[0].text;
}

// An earlier print's entry that no longer reads is found by the next print,
// which keeps it aside and names it once, when the print has ended.
TEST_F(MainWindowPrintViewModels, ADamagedEntryTheNextPrintFindsIsNamedOnceAfterIt) {
    importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
    printOnce();
    ASSERT_TRUE(waitForCompletedJobs(1));
    const std::filesystem::path folder = model::UserDataPath::getPrintHistoryDirPath();
    std::vector<std::string> entries;
    for (const auto& name : filesIn(folder)) {
        if (name.rfind("PrintHistory_", 0) == 0) {
            entries.push_back(name);
        }
    }
    ASSERT_EQ(entries.size(), 1u);
    // "PrintHistory_<name>.xml"
    const std::string name = entries[0].substr(13, entries[0].size() - 13 - 4);
    std::ofstream(folder / entries[0], std::ios::binary | std::ios::trunc) << "<PrintHistory";

    harness.answerMessageBox(common::MessageBoxResult::OK);
    printOnce();
    ASSERT_TRUE(waitForCompletedJobs(2));
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_NE(harness.messageBoxes()[0].text.find(name), std::string::npos)
        << harness.messageBoxes()[0].text;
    EXPECT_EQ(listedHistories(), std::optional<std::size_t>(1));
    EXPECT_EQ(harness.messageBoxes().size(), 1u);
    const std::vector<std::string> after = filesIn(folder);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const std::string& file) {
        return file.rfind(entries[0] + ".unreadable-", 0) == 0;
    }));
}

} // namespace
} // namespace qmk::ui::mainwindowprintapptest

// The started application on a full disk: its data folder and its
// preferences folder each on a small tmpfs of their own (mounted by the
// test in its private home; the test is skipped where it may not mount),
// filled to the last byte. The quit tells every save it could not make in
// one answer and Try Again makes them all; Save Favorite says the disk
// refused it and keeps its dialog open with the name, and lists nothing
// that is not on disk; Register Layout does the same for a layout; a
// favourite added from a print in the history window is told as refused
// and not listed.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "UserDataTree.h"

#include "qmk/common/ApplicationDataPath.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/layout/LayoutRegisterWindowPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

namespace fs = std::filesystem;
using Answer = common::MessageBoxResult;

// Whether a disk message is the disk's refusal naming a file in the folder
// and the reason: the full disk.
::testing::AssertionResult refusedInto(const std::string& text, const fs::path& folder) {
    const std::string head = "The disk is full.\n\n" + folder.string() + "/";
    const std::string tail = ": No space left on device";
    if (text.rfind(head, 0) == 0 && text.size() > head.size() + tail.size() &&
        text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << text;
}

// The names of a folder's files, recursively, relative to it.
std::set<std::string> filesUnder(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            names.insert(fs::relative(entry.path(), folder).string());
        }
    }
    return names;
}

class FullDisk : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        harness.setString("IDS_MAIN_MYSETTINGS_PRESET_SAVE", "Save...");
        harness.setString("IDS_MESSAGE_ERR_DISK_WRITE", "The disk is full.");
        harness.setString("IDS_MESSAGE_ERR_DISK_WRITE_FILE", "%1$@: %2$@");
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        const std::string data = model::UserDataPath::getConfigDataDirPath();
        const std::string preferences = ApplicationDataPath::getPreferencesFolderPath();
        ASSERT_FALSE(data.empty());
        ASSERT_FALSE(preferences.empty());
        for (const std::string& folder : {data, preferences}) {
            if (!mountSmallDisk(folder)) {
                GTEST_SKIP() << "this process may not mount a tmpfs";
            }
        }
    }
    void TearDown() override {
        window.reset();
        makeRoom();
        exitApplication();
        for (auto it = disks_.rbegin(); it != disks_.rend(); ++it) {
            ::umount2(it->c_str(), MNT_DETACH);
        }
        ApplicationPresentationTest::TearDown();
    }

    // A tmpfs of its own over the folder, holding what the folder held.
    bool mountSmallDisk(const fs::path& folder) {
        fs::create_directories(folder);
        const fs::path staging = folder.string() + ".disk";
        fs::create_directories(staging);
        if (::mount("tmpfs", staging.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0700") !=
            0) {
            return false;
        }
        fs::copy(folder, staging, fs::copy_options::recursive);
        if (::mount(staging.c_str(), folder.c_str(), nullptr, MS_MOVE, nullptr) != 0) {
            ::umount2(staging.c_str(), MNT_DETACH);
            return false;
        }
        fs::remove(staging);
        disks_.push_back(folder);
        return true;
    }
    // Each disk filled to its last byte.
    void fill() {
        for (const auto& disk : disks_) {
            std::FILE* file = std::fopen((disk / "filler").c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::setvbuf(file, nullptr, _IONBF, 0);
            const std::vector<char> block(1 << 16, 'x');
            while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
            }
            while (std::fwrite("x", 1, 1, file) == 1) {
            }
            std::fclose(file);
        }
    }
    void makeRoom() {
        for (const auto& disk : disks_) {
            fs::remove(disk / "filler");
        }
    }

    std::shared_ptr<view_model::FavoriteInfoPresentationModel> saveEntry() const {
        for (const auto& item : window->getFavoriteItems()) {
            if (!item->getIsSeparator() && item->getTypeId() == 5) {
                return item;
            }
        }
        return nullptr;
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::vector<fs::path> disks_;
};

TEST_F(FullDisk, TheQuitTellsEverySaveItCouldNotMakeInOneAnswerAndTryAgainMakesThemAll) {
    common::Preferences::getStandard()->setValue(
        common::preferences_keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION, "9.9.9");
    fill();
    window.reset();
    app->closeMainWindow();
    app->cancelImageTaskAll();
    platform::MainLoop::instance().runUntil([&] { return !app->isBusy(); },
                                            std::chrono::seconds(60));
    std::vector<std::vector<std::string>> told;
    const auto left = app->onExit([&](const auto& failures) {
        std::vector<std::string> names;
        for (const auto& failure : failures) {
            names.push_back(failure.name);
            EXPECT_NE(failure.reason.find(failure.path), std::string::npos) << failure.reason;
        }
        told.push_back(names);
        makeRoom();
        return true;
    });
    EXPECT_TRUE(left.empty());
    ASSERT_EQ(told.size(), 1u);
    const std::set<std::string> names(told[0].begin(), told[0].end());
    for (const char* name : {"LastSlotSizeSetting.xml", "Favorites.xml", "PaperSizeHistory.xml",
                             "SlotSizeHistory.xml", "Preferences"}) {
        EXPECT_EQ(names.count(name), 1u) << name << " in " << ::testing::PrintToString(told[0]);
    }
    EXPECT_TRUE(fs::exists(model::UserDataPath::getFavoritesFilePath()));
    EXPECT_TRUE(fs::exists(model::UserDataPath::getLastSlotSizeSettingFilePath()));
    EXPECT_TRUE(fs::exists(model::UserDataPath::getPaperSizeHistoryUserDataFilePath()));
    EXPECT_FALSE(common::Preferences::getStandard()->isModified());
}

TEST_F(FullDisk, SaveFavoriteSaysTheDiskRefusedItAndKeepsItsDialogOpenWithTheName) {
    const fs::path favorites = model::UserDataPath::getFavoriteDirPath();
    const std::set<std::string> before = filesUnder(favorites);
    const size_t listed = window->getFavorites().size();
    fill();
    harness.answerMessageBox(Answer::OK);
    int tries = 0;
    harness.onWindow("FavoriteRegisterWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<view_model::FavoriteRegisterWindowPresentationModel>();
        dialog->setFromViewModelName("Evening");
        dialog->ok();
        ++tries;
        // Refused: told, still open with the name, nothing listed or left.
        ASSERT_EQ(harness.messageBoxes().size(), 1u);
        EXPECT_TRUE(refusedInto(harness.messageBoxes()[0].text, favorites));
        EXPECT_EQ(window->getFavoriteRegisterWindow(), dialog);
        EXPECT_EQ(dialog->getName(), "Evening");
        EXPECT_EQ(window->getFavorites().size(), listed);
        EXPECT_EQ(filesUnder(favorites), before);
        makeRoom();
        dialog->ok();
        ++tries;
    });
    window->setFromViewModelCurrentFavorite(saveEntry());
    window->favoriteSelectChanged();
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(window->getFavoriteRegisterWindow(), nullptr);
    EXPECT_EQ(window->getFavorites().size(), listed + 1);
    // The favourite's file and the list that names it are on disk now.
    const std::set<std::string> after = filesUnder(favorites);
    EXPECT_EQ(after.size(), before.size() + (before.count("Favorites.xml") ? 1 : 2));
}

TEST_F(FullDisk, RegisterLayoutSaysTheDiskRefusedItAndListsNothingUnwritten) {
    const auto area =
        window->getBasicSettingsPanelUserControlViewModel()->getLayoutSettingsAreaViewModel();
    ASSERT_NE(area, nullptr);
    const fs::path layouts = model::UserDataPath::getRegisteredLayoutDirPath();
    const std::set<std::string> before = filesUnder(layouts);
    fill();
    harness.answerMessageBox(Answer::OK);
    int tries = 0;
    harness.onWindow("LayoutRegisterWindowPresentationModel", [&](WindowRun& run) {
        auto& dialog = *run.as<view_model::LayoutRegisterWindowPresentationModel>();
        dialog.setFromViewModelRegisterlayoutName("Calendar");
        dialog.registerLayout(dialog.getRegisterlayoutName());
        dialog.ok();
        ++tries;
        ASSERT_EQ(harness.messageBoxes().size(), 1u);
        EXPECT_TRUE(refusedInto(harness.messageBoxes()[0].text, layouts));
        EXPECT_EQ(dialog.getEditingRegisterLayoutItems(), (std::vector<std::string>{"Calendar"}));
        EXPECT_TRUE(
            window->getModel()->getLayoutAccessor()->cloneRegisteredCustomLayoutTypes().empty());
        EXPECT_EQ(filesUnder(layouts), before);
        makeRoom();
        dialog.ok();
        ++tries;
    });
    area->setFromViewModelCurrentLayoutTypeInfo(area->getRegisteredLayoutTypeItems().back());
    area->selectLayout();
    EXPECT_EQ(tries, 2);
    const auto registered =
        window->getModel()->getLayoutAccessor()->cloneRegisteredCustomLayoutTypes();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0]->getName(), "Calendar");
    EXPECT_EQ(filesUnder(layouts).size(), before.size() + 2);
}

// A print's entry added to the favourites in the history window, then OK,
// on the full disk: the favourite's file cannot be written, so the disk's
// refusal is told once the window has gone and the favourite is not listed;
// with room again the same steps list it.
TEST_F(FullDisk, AFavoriteAddedFromThePrintHistoryThatCannotBeWrittenIsToldAndNotListed) {
    const auto histories = window->getModel()->getPrintHistory()->createPrintHistoryInfoManager();
    histories->loadPrintHistoriesFile();
    ASSERT_TRUE(histories->addHistory(0, std::time_t{1706693415}, "IMG_0001.JPG",
                                      qmk::testing::validFavorite()));
    ASSERT_TRUE(histories->savePrintHistoriesFile());
    const fs::path favorites = model::UserDataPath::getFavoriteDirPath();
    const auto addInTheHistoryWindow = [&](const std::string& name) {
        bool added = false;
        const size_t told = harness.messageBoxes().size();
        harness.onWindow("PrintHistoryWindowPresentationModel", [&](WindowRun& run) {
            const auto dialog = run.as<view_model::PrintHistoryWindowPresentationModel>();
            ASSERT_EQ(dialog->getPrintHistories().size(), 1u);
            dialog->setFromViewModelCurrentPrintHistoryIndex(0);
            harness.onWindow("AddFavoriteSettingWindowPresentationModel", [&](WindowRun& child) {
                const auto add = child.as<view_model::AddFavoriteSettingWindowPresentationModel>();
                add->setFromViewModelName(name);
                add->oK();
            });
            dialog->openAddFavoriteSettingWindow();
            added = dialog->getFavorites().back()->getName() == name;
            // Nothing is told while the window is open.
            EXPECT_EQ(harness.messageBoxes().size(), told);
            dialog->oK();
        });
        window->openPrintHistoryWindow();
        EXPECT_TRUE(added);
        EXPECT_EQ(window->getPrintHistoryWindow(), nullptr);
    };
    const auto listed = [&](const std::string& name) {
        const auto shown = window->getFavorites();
        return std::any_of(shown.begin(), shown.end(),
                           [&](const auto& entry) { return entry->getName() == name; });
    };
    const std::set<std::string> before = filesUnder(favorites);
    fill();
    harness.answerMessageBox(Answer::OK);
    addInTheHistoryWindow("Evening");
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    // The favourite's file is named, not the history's written after it.
    EXPECT_TRUE(refusedInto(harness.messageBoxes()[0].text, favorites));
    EXPECT_FALSE(listed("Evening"));
    EXPECT_EQ(filesUnder(favorites), before);

    makeRoom();
    addInTheHistoryWindow("Evening");
    EXPECT_EQ(harness.messageBoxes().size(), 1u) << "nothing more is told";
    EXPECT_TRUE(listed("Evening"));
    EXPECT_EQ(filesUnder(favorites).size(),
              before.size() + (before.count("Favorites.xml") ? 1 : 2));
}

} // namespace
} // namespace qmk::presentationtest

// What the started application tells the user of the saved data it could not
// read: print history entries and a history index that do not read are kept
// aside and named in one message when the history window opens, once; a
// favourite or a favourites list that does not read is kept aside and named
// once when the main window first shows; a later start with nothing newly
// damaged says nothing, and no file the user saved is deleted. A monitor
// profile file that no longer holds a profile is named at each start.
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "UserDataTree.h"

#include "qmk/common/Preferences.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

namespace fs = std::filesystem;

class UnreadableUserData : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        harness.setString("IDS_ANY_DELIMITER", "%@;");
        harness.setString("IDS_MESSAGE_WARNING_PRINTHISTORY_UNREADABLE", "Entries: %1$@.");
        harness.setString("IDS_MESSAGE_WARNING_PRINTHISTORY_LIST_UNREADABLE", "List: %1$@.");
        harness.setString("IDS_MESSAGE_WARNING_FAVORITE_UNREADABLE", "Favorites: %1$@.");
        harness.setString("IDS_MESSAGE_WARNING_FAVORITE_LIST_UNREADABLE", "Favorite list: %1$@.");
    }
    // The message texts shown since the last call. Each tells of something
    // kept aside or kept as it was: the plain alert, not the critical one.
    std::vector<std::string> newMessages() {
        std::vector<std::string> texts;
        const auto& boxes = harness.messageBoxes();
        for (size_t i = seenMessages_; i < boxes.size(); ++i) {
            texts.push_back(boxes[i].text);
            EXPECT_EQ(boxes[i].image, common::MessageBoxImage::None) << boxes[i].text;
        }
        seenMessages_ = boxes.size();
        return texts;
    }
    // A start, the history window opened and cancelled, and the exit: the
    // number of entries the window listed and the messages shown meanwhile
    // (a message nobody expects fails the test).
    struct Run {
        size_t listed = 0;
        std::vector<std::string> messages;
    };
    Run startAndOpenHistory(bool messageExpected) {
        Run run;
        EXPECT_TRUE(startApplication());
        const auto window = openMainWindow();
        EXPECT_NE(window, nullptr);
        if (!window) {
            return run;
        }
        newMessages();
        bool opened = false;
        harness.onWindow("PrintHistoryWindowPresentationModel", [&](WindowRun& shown) {
            const auto history = shown.as<view_model::PrintHistoryWindowPresentationModel>();
            ASSERT_NE(history, nullptr);
            run.listed = history->getPrintHistories().size();
            opened = true;
            history->cancel();
        });
        if (messageExpected) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        window->openPrintHistoryWindow();
        EXPECT_TRUE(opened);
        run.messages = newMessages();
        exitApplication();
        return run;
    }
    // Three prints' entries written by the running application's history
    // with settings every reader takes; their names and files, newest first.
    std::vector<std::string> entryFiles;
    std::vector<std::string> writeThreeEntries() {
        EXPECT_TRUE(startApplication());
        const auto window = openMainWindow();
        EXPECT_NE(window, nullptr);
        std::vector<std::string> names;
        if (!window) {
            return names;
        }
        const auto mainModel = window->getModel();
        const model::favorite::FavoriteInfoData settings = qmk::testing::validFavorite();
        const auto manager = mainModel->getPrintHistory()->createPrintHistoryInfoManager();
        manager->loadPrintHistoriesFile();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(manager->addHistory(0, std::time_t{1706693415} + i,
                                            "IMG_000" + std::to_string(i) + ".JPG", settings));
        }
        EXPECT_TRUE(manager->savePrintHistoriesFile());
        for (const auto& entry : manager->getPrintHistories()) {
            names.push_back(entry->getName());
            entryFiles.push_back(entry->getFileName());
        }
        exitApplication();
        return names;
    }
    static std::vector<std::string> filesInHistory() {
        std::vector<std::string> names;
        for (const auto& item :
             fs::directory_iterator(model::UserDataPath::getPrintHistoryDirPath())) {
            names.push_back(item.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static void cutInHalf(const std::string& path) {
        std::string whole;
        {
            std::ifstream in(path, std::ios::binary);
            whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_FALSE(whole.empty()) << path;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << whole.substr(0, whole.size() / 2);
    }
    static bool startsWith(const std::string& text, const std::string& prefix) {
        return text.rfind(prefix, 0) == 0;
    }

private:
    size_t seenMessages_ = 0;
};

TEST_F(UnreadableUserData, AnUnreadableHistoryEntryOrIndexIsNamedOnceAndNothingIsDeleted) {
    const std::vector<std::string> names = writeThreeEntries();
    ASSERT_EQ(names.size(), 3u);
    const std::string folder = model::UserDataPath::getPrintHistoryDirPath();
    const std::string index = model::UserDataPath::getPrintHistoriesFilePath();
    const std::string entryFile = folder + "/" + entryFiles[1];
    ASSERT_TRUE(fs::exists(entryFile));
    const std::vector<std::string> saved = filesInHistory();

    // Nothing damaged: nothing said.
    Run run = startAndOpenHistory(false);
    EXPECT_EQ(run.listed, 3u);
    EXPECT_TRUE(run.messages.empty());

    // An entry cut in half: one message naming it, the others listed.
    cutInHalf(entryFile);
    run = startAndOpenHistory(true);
    EXPECT_EQ(run.listed, 2u);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find(names[1]), std::string::npos) << run.messages[0];
    EXPECT_EQ(run.messages[0].find(names[0]), std::string::npos) << run.messages[0];
    EXPECT_EQ(run.messages[0].find(names[2]), std::string::npos) << run.messages[0];
    EXPECT_FALSE(fs::exists(entryFile));
    const std::vector<std::string> afterEntry = filesInHistory();
    EXPECT_EQ(std::count_if(afterEntry.begin(), afterEntry.end(),
                            [&](const std::string& name) {
                                return startsWith(name, fs::path(entryFile).filename().string() +
                                                            ".unreadable-");
                            }),
              1);

    // A second start with nothing newly damaged says nothing.
    run = startAndOpenHistory(false);
    EXPECT_EQ(run.listed, 2u);
    EXPECT_TRUE(run.messages.empty());

    // The index cut in half: one message naming where it is kept.
    cutInHalf(index);
    run = startAndOpenHistory(true);
    EXPECT_EQ(run.listed, 0u);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find("PrintHistories.xml.unreadable-"), std::string::npos)
        << run.messages[0];
    run = startAndOpenHistory(false);
    EXPECT_TRUE(run.messages.empty());

    // Every file saved is still there, in place or kept aside.
    const std::vector<std::string> now = filesInHistory();
    for (const auto& name : saved) {
        EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](const std::string& present) {
            return startsWith(present, name);
        })) << name;
    }
}

TEST_F(UnreadableUserData, ADamagedFavoriteOrListIsNamedOnceAtStartUpAndKeptAside) {
    struct Case {
        const char* what;
        bool list;
        const char* named;
    };
    const Case cases[] = {
        {"the favourite's file", false, "Favorites: Mine."},
        {"the list", true, "Favorite list: Favorites.xml.unreadable-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearHome();
        // A favourite registered and current when the program ends.
        std::string fileName;
        {
            ASSERT_TRUE(startApplication());
            const auto window = openMainWindow();
            ASSERT_NE(window, nullptr);
            const auto favorite = window->getFavorite();
            ASSERT_NE(favorite, nullptr);
            ASSERT_EQ(favorite->registerCurrentSetting("Mine"), MQTResult::Success);
            fileName = favorite->getCurrentFavorite()->getFileName();
            exitApplication();
        }
        const std::string folder = model::UserDataPath::getFavoriteDirPath();
        const std::string damaged =
            c.list ? model::UserDataPath::getFavoritesFilePath() : folder + "/" + fileName;
        cutInHalf(damaged);

        // Said once, as the main window first shows.
        newMessages();
        harness.answerMessageBox(common::MessageBoxResult::OK);
        ASSERT_TRUE(startApplication());
        ASSERT_NE(openMainWindow(), nullptr);
        const std::vector<std::string> told = newMessages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.named), std::string::npos) << told[0];
        exitApplication();
        // Nothing newly damaged: nothing said (an unexpected message fails).
        ASSERT_TRUE(startApplication());
        ASSERT_NE(openMainWindow(), nullptr);
        EXPECT_TRUE(newMessages().empty());
        exitApplication();

        // The damaged file is kept aside, and the favourite's file in its
        // place or aside.
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(folder)) {
            names.push_back(item.path().filename().string());
        }
        const std::string keptName = fs::path(damaged).filename().string() + ".unreadable-";
        EXPECT_EQ(
            std::count_if(names.begin(), names.end(),
                          [&](const std::string& name) { return startsWith(name, keptName); }),
            1);
        EXPECT_EQ(
            std::count_if(names.begin(), names.end(),
                          [&](const std::string& name) { return startsWith(name, fileName); }),
            1);
    }
}

// A monitor profile chosen for this program that holds no RGB profile at the
// next start (the file changed since it was chosen) is named as the main
// window first shows, and the setting kept; a profile file that is gone,
// or one that still serves, says nothing.
TEST_F(UnreadableUserData, AStoredMonitorProfileThatHoldsNoRGBProfileIsNamedAtStartUp) {
    harness.setString("IDS_MESSAGE_ERR_MONITOR_PROFILE_UNUSABLE", "%1$@ is no monitor profile.");
    const struct {
        const char* name;
        const char* content; // null: the file is gone; empty: a copy of sRGB
        bool told;
    } cases[] = {
        {"bad.icc", "not a profile\n", true},
        {"display.icc", "", false},
        {"gone.icc", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearHome();
        const std::string path = harness.folder() + "/" + c.name;
        if (c.content != nullptr && *c.content == '\0') {
            fs::copy_file(model::ColorProfileUtils::sRGBProfilePath(), path,
                          fs::copy_options::overwrite_existing);
        } else if (c.content != nullptr) {
            std::ofstream(path) << c.content;
        }
        {
            ASSERT_TRUE(startApplication());
            const auto window = openMainWindow();
            ASSERT_NE(window, nullptr);
            const auto settings = window->getModel()->getOtherSettingData()->getOtherSettings();
            settings->setCurrentMatchingTypeMQT(model::DisplayColorMatchingType::MonitorProfile);
            settings->setSelectedMQTMonitorProfilePath(path);
            EXPECT_EQ(settings->save(), MQTResult::Success);
            common::Preferences::saveAll();
            exitApplication();
        }
        newMessages();
        if (c.told) {
            harness.answerMessageBox(common::MessageBoxResult::OK);
        }
        ASSERT_TRUE(startApplication());
        const auto window = openMainWindow();
        ASSERT_NE(window, nullptr);
        const std::vector<std::string> told = newMessages();
        EXPECT_EQ(told,
                  c.told ? std::vector<std::string>{std::string(c.name) + " is no monitor profile."}
                         : std::vector<std::string>{});
        EXPECT_EQ(window->getModel()
                      ->getOtherSettingData()
                      ->getOtherSettings()
                      ->getSelectedMQTMonitorProfilePath(),
                  path);
        exitApplication();
    }
}

} // namespace
} // namespace qmk::presentationtest

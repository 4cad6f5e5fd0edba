// The program on a private Xvfb with a damaged favourite (the current one of
// the favourites list) and a damaged print history list in its XDG tree,
// driven by the pointer and the keys only: the favourite is named in a
// message as the main window first shows, the history list in one when the
// print history window is opened from the menu, each once; both damaged
// files are kept aside, the history entry stays, and a second start with
// nothing newly damaged shows no message.
#include "EmulatorPrinterHome.h"
#include "XvfbRegisteredProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/FavoriteSerializer.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kFavoriteFile = "Favorite_1.xml";
constexpr const char* kEntryFile = "PrintHistory_20240131-001.xml";

class DamagedUserDataTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    // The home with the emulator's printer registered and the first steps
    // not to be asked; a favourites list whose current favourite's file is
    // cut short, and a history list cut short beside the entry it named.
    void SetUp() override {
        XvfbRegisteredProgramFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        favorites_ = qmk::model::UserDataPath::getFavoriteDirPath();
        history_ = qmk::model::UserDataPath::getPrintHistoryDirPath();
        fs::create_directories(favorites_);
        fs::create_directories(history_);
        qmk::model::favorite::FavoritesData list;
        list.version = "1.3.6";
        list.favorites.emplace_back("Mine", kFavoriteFile);
        list.currentFavorite = kFavoriteFile;
        ASSERT_EQ(qmk::model::FavoriteSerializer::saveToFavoritesFile(
                      qmk::model::UserDataPath::getFavoritesFilePath(), list),
                  qmk::MQTResult::Success);
        std::ofstream(favorites_ / kFavoriteFile) << "<FavoriteInfo><Na";
        std::ofstream(history_ / kEntryFile) << "<PrintHistoryInfo/>";
        std::ofstream(qmk::model::UserDataPath::getPrintHistoriesFilePath())
            << "<PrintHistories><FileInfoList><FileInfo><Na";
    }

    // The main window and the privacy policy bear the program's name; a
    // message box, which has no title of its own, its program name.
    std::vector<std::string> namedWindows() { return windowsNamed("^Marquetta$"); }
    // The message boxes (titled with the program's name, as its main window
    // is): the windows of that title but the largest, the main window.
    std::vector<std::string> messages() {
        std::vector<std::string> found = namedWindows();
        long largest = -1;
        auto main = found.end();
        for (auto it = found.begin(); it != found.end(); ++it) {
            const auto at = geometry(*it);
            if (at && at->width * at->height > largest) {
                largest = at->width * at->height;
                main = it;
            }
        }
        if (main != found.end()) {
            found.erase(main);
        }
        return found;
    }
    // A click on the message's OK button, the last of its bottom row.
    bool clickOk(const std::string& message) { return pressLastButton(message); }
    bool historyWindowShown() { return !windowsNamed("^Print History and Favorites$").empty(); }
    // The main window's application menu, then the Printer menu (seven to
    // the right) and its last item, the print history window.
    bool openPrintHistoryFromTheMenu() {
        if (!focus(true) || !clickControlOpening("menu item", "Marquetta", "^Marquetta$")) {
            return false;
        }
        return tool({"xdotool", "key", "--delay", "100", "Right", "Right", "Right", "Right",
                     "Right", "Right", "Right", "Up", "Return"})
            .has_value();
    }
    static std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    static long countStartingWith(const std::vector<std::string>& names,
                                  const std::string& prefix) {
        return std::count_if(names.begin(), names.end(),
                             [&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
    }

    fs::path favorites_;
    fs::path history_;
};

TEST_F(DamagedUserDataTest, DamagedFavoriteAndHistoryListAreNamedOnceAndKeptAside) {
    const auto shots = screenshots();
    {
        const auto program = startProgram("first");
        ASSERT_TRUE(waitShown(*program)) << program->errors();
        // The privacy policy of a first start, then the message.
        ASSERT_TRUE(waitUntil([&] { return namedWindows().size() >= 2; }, 60s))
            << "no privacy policy window";
        // The main window and the privacy policy: no message yet.
        EXPECT_EQ(namedWindows().size(), 2U);
        ASSERT_TRUE(keys({"Return"}));
        ASSERT_TRUE(waitUntil([&] { return messages().size() == 1; }, 60s))
            << "no message naming the favourite";
        grab(shots / "damaged-favorite-message.png", {});
        ASSERT_TRUE(clickOk(messages().front()));
        ASSERT_TRUE(
            waitUntil([&] { return messages().empty() && namedWindows().size() == 1; }, 30s));
        const std::optional<qmk::testing::ScreenRect> main = geometry(namedWindows().front());
        ASSERT_TRUE(main);
        // Kept aside at the start, not deleted.
        EXPECT_FALSE(fs::exists(favorites_ / kFavoriteFile));
        EXPECT_EQ(
            countStartingWith(namesIn(favorites_), std::string(kFavoriteFile) + ".unreadable-"), 1);

        // The history window from the menu: first the message naming the
        // kept-aside list, then the window.
        ASSERT_TRUE(openPrintHistoryFromTheMenu());
        ASSERT_TRUE(waitUntil([&] { return messages().size() == 1; }, 60s))
            << "no message naming the history list";
        grab(shots / "damaged-history-message.png", {});
        EXPECT_FALSE(historyWindowShown());
        ASSERT_TRUE(clickOk(messages().front()));
        ASSERT_TRUE(waitUntil([&] { return historyWindowShown(); }, 60s))
            << "no print history window";
        EXPECT_TRUE(messages().empty());
        ASSERT_TRUE(keys({"Escape"}));
        ASSERT_TRUE(waitUntil([&] { return !historyWindowShown(); }, 30s));
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    }
    const std::vector<std::string> kept = namesIn(history_);
    EXPECT_EQ(countStartingWith(kept, "PrintHistories.xml.unreadable-"), 1);
    EXPECT_EQ(countStartingWith(kept, kEntryFile), 1);

    // Nothing newly damaged: the history window opens with no message before it.
    {
        const auto program = startProgram("second");
        ASSERT_TRUE(waitShown(*program)) << program->errors();
        std::vector<std::string> mains;
        ASSERT_TRUE(waitUntil(
            [&] {
                mains = namedWindows();
                return mains.size() == 1;
            },
            30s));
        const std::optional<qmk::testing::ScreenRect> main = geometry(mains.front());
        ASSERT_TRUE(main);
        ASSERT_TRUE(openPrintHistoryFromTheMenu());
        ASSERT_TRUE(waitUntil([&] { return historyWindowShown(); }, 60s))
            << "no print history window";
        EXPECT_TRUE(messages().empty()) << "a message was shown";
        grab(shots / "history-window-after-restart.png", {});
        ASSERT_TRUE(keys({"Escape"}));
        ASSERT_TRUE(waitUntil([&] { return !historyWindowShown(); }, 30s));
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    }
    EXPECT_EQ(countStartingWith(namesIn(favorites_), std::string(kFavoriteFile) + ".unreadable-"),
              1);
    const std::vector<std::string> after = namesIn(history_);
    EXPECT_EQ(countStartingWith(after, "PrintHistories.xml.unreadable-"), 1);
    EXPECT_EQ(countStartingWith(after, kEntryFile), 1);
}

} // namespace

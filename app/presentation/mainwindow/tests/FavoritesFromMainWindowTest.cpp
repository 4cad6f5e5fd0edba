// The main window's favourite pop-up over the started application: its
// entries for none, one and several favourites, the save entry opening the
// register dialog, the edit entry opening the history and favourites dialog,
// and a favourite that cannot be applied.
#include "qmk/core/favorite/FavoriteDoor.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteRegisterWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintHistoryWindowPresentationModel.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/FavoriteInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using Answer = common::MessageBoxResult;
using view_model::FavoriteInfoPresentationModel;

class FavoritesFromMainWindow : public ApplicationPresentationTest {
protected:
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        // Both captions are set before the application starts, so the entries built for the window
        // carry them.
        harness.setString("IDS_MAIN_MYSETTINGS_PRESET_SAVE", "Save...");
        harness.setString("IDS_MAIN_FAVORITESETTINGS_EDIT", "Edit...");
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        window.reset();
        ApplicationPresentationTest::TearDown();
    }

    // Registers the current settings through the service, without the dialog. A failed ASSERT
    // leaves only this helper, so the calling test would go on.
    void registerFavorite(const std::string& name) {
        const auto operations = door::favoriteAreaOperationService(*window->getMediator());
        ASSERT_NE(operations, nullptr);
        ASSERT_EQ(operations->registerCurrentSettingInFavorite(name), MQTResult::Success);
    }
    // The pop-up as letters: F a favourite, - a separator, S save, E edit.
    std::string popUp() const {
        std::string shape;
        for (const auto& item : window->getFavoriteItems()) {
            // Separators are recognised before any type is looked at. Type 5 is the save entry and
            // 6 the edit entry; whatever else is listed counts as a favourite, the printer default
            // included.
            if (item->getIsSeparator()) {
                shape += '-';
            } else if (item->getTypeId() == 5) {
                shape += 'S';
            } else if (item->getTypeId() == 6) {
                shape += 'E';
            } else {
                shape += 'F';
            }
        }
        return shape;
    }
    // Returns the first match in the pop-up, or null if there is none. Separators are passed over
    // whatever type they carry.
    std::shared_ptr<FavoriteInfoPresentationModel> entryOfType(int type) const {
        for (const auto& item : window->getFavoriteItems()) {
            if (!item->getIsSeparator() && item->getTypeId() == type) {
                return item;
            }
        }
        return nullptr;
    }
    // Searches the favourites themselves, not the pop-up, so the fixed entries are never found.
    // Null means that no favourite has this name.
    std::shared_ptr<FavoriteInfoPresentationModel> favoriteNamed(const std::string& name) const {
        for (const auto& item : window->getFavorites()) {
            if (item->getName() == name) {
                return item;
            }
        }
        return nullptr;
    }
    // A pick in the pop-up as the user interface sends it.
    void pick(const std::shared_ptr<FavoriteInfoPresentationModel>& entry) {
        // The entry is set before the change is announced, because the handler works on the new
        // pick. Any dialog or message box it leads to is over when pick returns.
        window->setFromViewModelCurrentFavorite(entry);
        window->favoriteSelectChanged();
    }
    // The texts in the order shown, from the start of the test: a later check sees the earlier
    // boxes as well.
    std::vector<std::string> asked() const {
        std::vector<std::string> texts;
        for (const auto& box : harness.messageBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }

    std::shared_ptr<view_model::MainWindowPresentationModel> window;
};

TEST_F(FavoritesFromMainWindow, ThePopUpListsTheFavoritesWithTheFixedEntries) {
    // The started application holds the printer default only.
    ASSERT_EQ(window->getFavorites().size(), 1u);
    EXPECT_EQ(popUp(), "F-S-E");
    EXPECT_EQ(entryOfType(5)->getName(), "Save...");
    EXPECT_EQ(entryOfType(6)->getName(), "Edit...");
    registerFavorite("Portrait");
    registerFavorite("Landscape");
    ASSERT_EQ(window->getFavorites().size(), 3u);
    // The printer default stands alone before the first separator, and the registered favourites
    // follow in the order they were registered.
    EXPECT_EQ(popUp(), "F-FF-S-E");
    // Index 2, since the printer default and the separator take 0 and 1.
    EXPECT_EQ(window->getFavoriteItems()[2]->getName(), "Portrait");

    // Without favourites only the fixed entries are left.
    window->setFavorites({});
    EXPECT_EQ(popUp(), "-S-E");
}

TEST_F(FavoritesFromMainWindow, TheSaveEntryRegistersTheNameGivenInTheRegisterDialog) {
    const auto before = window->getCurrentFavorite();
    ASSERT_NE(before, nullptr);
    // Registered before the pick, because the dialog opens and closes inside it. The handler
    // refers to local variables of the test, which are still alive at that point.
    harness.onWindow("FavoriteRegisterWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<view_model::FavoriteRegisterWindowPresentationModel>();
        // The pop-up already shows the previous favourite again.
        EXPECT_EQ(window->getCurrentFavorite(), before);
        dialog->setFromViewModelName("Evening");
        dialog->ok();
    });
    pick(entryOfType(5));
    // The window lets go of the dialog once it has closed.
    EXPECT_EQ(window->getFavoriteRegisterWindow(), nullptr);
    EXPECT_NE(favoriteNamed("Evening"), nullptr);

    // Cancel registers nothing.
    harness.onWindow("FavoriteRegisterWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<view_model::FavoriteRegisterWindowPresentationModel>();
        dialog->setFromViewModelName("Night");
        dialog->cancel();
    });
    pick(entryOfType(5));
    EXPECT_EQ(favoriteNamed("Night"), nullptr);
    // The printer default and Evening.
    EXPECT_EQ(window->getFavorites().size(), 2u);
}

TEST_F(FavoritesFromMainWindow, TheEditEntryOpensTheHistoryDialogOverTheFavorites) {
    registerFavorite("Portrait");
    const auto before = window->getCurrentFavorite();
    // Proves that the dialog ran. Without it the checks inside the handler would be skipped
    // unnoticed if no dialog opened.
    bool opened = false;
    harness.onWindow("PrintHistoryWindowPresentationModel", [&](WindowRun& run) {
        opened = true;
        const auto dialog = run.as<view_model::PrintHistoryWindowPresentationModel>();
        // The printer default and Portrait.
        EXPECT_EQ(dialog->getFavorites().size(), 2u);
        EXPECT_EQ(window->getCurrentFavorite(), before);
        dialog->cancel();
    });
    // Drops the screens reported so far, so the list compared below holds just what this pick
    // reports.
    analytics.clear();
    pick(entryOfType(6));
    EXPECT_TRUE(opened);
    EXPECT_EQ(window->getPrintHistoryWindow(), nullptr);
    EXPECT_EQ(window->getCurrentFavorite(), before);
    EXPECT_EQ(analytics.screens, std::vector<std::string>{"FromPrintHistory"});
    EXPECT_EQ(window->getFavorites().size(), 2u);

    // OK hands the edited copies back: the deleted favourite leaves the model.
    harness.onWindow("PrintHistoryWindowPresentationModel", [&](WindowRun& run) {
        const auto dialog = run.as<view_model::PrintHistoryWindowPresentationModel>();
        // Index 0 is the printer default, so 1 is Portrait.
        dialog->setFromViewModelCurrentFavoriteIndex(1);
        dialog->deleteFavorite();
        // On failure this leaves only the handler, and the dialog is then not confirmed with OK.
        ASSERT_EQ(dialog->getFavorites().size(), 1u);
        dialog->oK();
    });
    pick(entryOfType(6));
    EXPECT_EQ(window->getPrintHistoryWindow(), nullptr);
    EXPECT_EQ(favoriteNamed("Portrait"), nullptr);
    EXPECT_EQ(window->getFavorites().size(), 1u);
    EXPECT_EQ(popUp(), "F-S-E");
}

TEST_F(FavoritesFromMainWindow, AFavoriteThatCannotBeAppliedIsRemovedOnYesAndKeptOnNo) {
    harness.setString("IDS_MESSAGE_WARNING_TEMPLATE_NOT_SETTING", "cannot apply");
    registerFavorite("Portrait");
    registerFavorite("Landscape");
    const auto portrait = favoriteNamed("Portrait");
    const auto landscape = favoriteNamed("Landscape");
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(landscape, nullptr);
    // Landscape applies.
    pick(landscape);
    // Gives the window a known favourite to return to when the next pick fails.
    ASSERT_EQ(window->getCurrentFavorite(), landscape);
    EXPECT_TRUE(asked().empty());

    // Portrait's file is gone: it cannot be applied. No keeps it and the
    // previous favourite.
    const auto info = FavoriteInfoPresentationModel::convert(portrait);
    // remove returns false when there was no file, so this also proves that registering had
    // written one.
    ASSERT_TRUE(std::filesystem::remove(info->getDataFilePath()));
    // The answer has to be waiting before the pick, which shows the question and acts on the
    // reply.
    harness.answerMessageBox(Answer::No);
    pick(portrait);
    EXPECT_EQ(asked(), std::vector<std::string>{"cannot apply"});
    // Portrait had already been set as the pick, so the window has gone back to the previous
    // favourite.
    EXPECT_EQ(window->getCurrentFavorite(), landscape);
    EXPECT_NE(favoriteNamed("Portrait"), nullptr);

    // Yes removes it.
    harness.answerMessageBox(Answer::Yes);
    // Looked up again by name, which also shows that the entry kept by No can still be picked.
    pick(favoriteNamed("Portrait"));
    // Two in all, one for each failed pick, as the record is not cleared in between.
    EXPECT_EQ(asked().size(), 2u);
    EXPECT_EQ(favoriteNamed("Portrait"), nullptr);
    // Only the favourite that failed is removed.
    EXPECT_NE(favoriteNamed("Landscape"), nullptr);
}

} // namespace
} // namespace qmk::presentationtest

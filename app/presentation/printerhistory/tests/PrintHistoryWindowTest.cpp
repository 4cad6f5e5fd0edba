// The print history and favourites window over copies of lists the test
// hands it: the command states and detail lists after opening, selection,
// focus and deletion, reordering, Apply with OK or Cancel, and adding a
// history entry as a favourite through the child window.
#include "HistorySnapshots.h"
#include "PrintDialogOwner.h"

#include "qmk/presentation/framework/ItemContentPresentationModel.h"
#include "qmk/presentation/printerhistory/AddFavoriteSettingWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/PrintHistoryInfoManagerBase.h"
#include "qmk/userdata/PrintHistoryWindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using presentationtest::WindowRun;
using testing::historySnapshot;

// The media name serves as the marker by which shownMedia() later tells the snapshots apart, so a
// test should give each entry a different one.
std::shared_ptr<model::PrintHistoryInfo> printed(const std::string& name,
                                                 const std::string& media) {
    auto data = historySnapshot(name);
    data.printSetting.currentMediaType.name = media;
    return model::PrintHistoryInfo::create(data);
}

// Built from the same kind of snapshot as printed(), so a history entry and a favourite differ in
// name and media but feed the same detail lists. The registered type makes it a user's favourite,
// in contrast to printerDefault.
std::shared_ptr<model::FavoriteInfo> favorite(const std::string& name, const std::string& media) {
    model::favorite::FavoriteInfoData data = historySnapshot(name);
    data.printSetting.currentMediaType.name = media;
    return model::FavoriteInfo::create(model::FavoriteTypeRegistered, name, name + ".xml", &data);
}

class PrintHistoryWindow : public PresentationTest {
protected:
    std::shared_ptr<PrintHistoryWindowPresentationModel>
    make(const model::FavoriteInfoList& favorites, const model::PrintHistoryInfoList& histories) {
        return PrintHistoryWindowPresentationModel::create(owner.get(), *accessor, favorites,
                                                           histories);
    }
    // The media row of the basic details: which snapshot they show.
    static std::string shownMedia(const PrintHistoryWindowPresentationModel& window) {
        // Without a media row the result is an empty string, so a comparison with a media name
        // also fails when the details are empty.
        for (const auto& item : window.getCurrentBasicSettingsItems()) {
            if (item->getItem() == "IDS_MYSETTINGS_MEDIATYPE") {
                return item->getContent();
            }
        }
        return {};
    }
    // Reads the window's own list. The list in the window manager is a second one, which tests
    // check separately because the two can differ after a reorder.
    static std::vector<std::string> names(const PrintHistoryWindowPresentationModel& window) {
        std::vector<std::string> shown;
        for (const auto& entry : window.getFavorites()) {
            shown.push_back(entry->getName());
        }
        return shown;
    }
    // Registers the script first, as setting the property runs the window until it closes.
    // Afterwards the owner must have let go of it, while the caller's pointer still gives access
    // to the results.
    void run(const std::shared_ptr<PrintHistoryWindowPresentationModel>& window,
             const std::function<void(WindowRun&)>& script) {
        harness.onWindow("PrintHistoryWindowPresentationModel", script);
        owner->setHistoryWindow(window);
        EXPECT_EQ(owner->getHistoryWindow(), nullptr);
    }

    std::shared_ptr<PrintDialogOwner> owner = PrintDialogOwner::create();
    std::shared_ptr<model::Favorite> accessor = model::Favorite::create();
    // Stands first in the lists the tests pass, so index 0 is this entry and the user's favourites
    // start at 1. Its name is empty, which is the "" at the head of the expected name lists.
    std::shared_ptr<model::FavoriteInfo> printerDefault = model::FavoriteInfo::create();
};

TEST_F(PrintHistoryWindow, OpensWithTheCommandsAndDetailsOfItsLists) {
    const auto empty = make({printerDefault}, {});
    // The printer default alone is not selected on opening: both indices are -1, and none of the
    // commands checked here is available.
    EXPECT_EQ(empty->getCurrentPrintHistoryIndex(), -1);
    EXPECT_EQ(empty->getCurrentFavoriteIndex(), -1);
    EXPECT_FALSE(empty->getIsPrintHistoryDeleteEnabled());
    EXPECT_FALSE(empty->getIsApplyEnabled());
    EXPECT_FALSE(empty->getIsAddFavoriteSettingsEnabled());
    EXPECT_FALSE(empty->getIsFavoriteDeleteEnabled());
    EXPECT_TRUE(empty->getCurrentBasicSettingsItems().empty());
    EXPECT_TRUE(empty->getCurrentColorSettingsItems().empty());

    const auto filled = make({printerDefault, favorite("Fav", "Matte")},
                             {printed("P1", "Glossy"), printed("P2", "Canvas")});
    // The first user favourite is selected, past the printer default at 0. Both lists then have a
    // selection, and the details come from the history entry.
    EXPECT_EQ(filled->getCurrentFavoriteIndex(), 1);
    EXPECT_EQ(filled->getCurrentPrintHistoryIndex(), 0);
    EXPECT_TRUE(filled->getIsFavoriteDeleteEnabled());
    EXPECT_TRUE(filled->getIsApplyEnabled());
    EXPECT_EQ(shownMedia(*filled), "Glossy");
    EXPECT_FALSE(filled->getCurrentColorSettingsItems().empty());
    // The printer default is the disabled entry.
    EXPECT_FALSE(filled->getFavorites()[0]->getIsEnabled());

    // The details follow the list that takes the focus, and the selection.
    filled->setFromViewModelIsFavoriteFocused(true);
    // A change of focus arrives as two separate calls, one list gaining it and the other losing
    // it. After both, the details must show the favourite.
    filled->setFromViewModelIsPrintHistoryFocused(false);
    EXPECT_EQ(shownMedia(*filled), "Matte");
    // Selecting in the history brings the details back to it, although the favourites were the
    // last to take the focus. The index must reach the manager too, since Apply works from there.
    filled->setFromViewModelCurrentPrintHistoryIndex(1);
    EXPECT_EQ(shownMedia(*filled), "Canvas");
    EXPECT_EQ(filled->getPrintHistoryWindowManager()->getCurrentPrintHistoryIndex(), 1);
    // The printer default shows nothing and keeps the delete state.
    filled->setFromViewModelCurrentFavoriteIndex(0);
    EXPECT_TRUE(filled->getCurrentBasicSettingsItems().empty());
    EXPECT_TRUE(filled->getIsFavoriteDeleteEnabled());
}

TEST_F(PrintHistoryWindow, DeletingMovesTheSelectionOnOrBackToTheOtherList) {
    const auto window = make({printerDefault, favorite("A", "Matte"), favorite("B", "Satin")},
                             {printed("P1", "Glossy"), printed("P2", "Canvas")});
    // The second entry is chosen so that the deletion below removes the end of the list and the
    // selection has to move back.
    window->setFromViewModelCurrentPrintHistoryIndex(1);
    window->apply();
    EXPECT_NE(window->getPrintHistoryWindowManager()->getApplyPrintHistory(), nullptr);
    window->deletePrintHistory();
    // The entry marked for applying was the one deleted, so the mark must go with it; otherwise
    // the owner could apply an entry that is no longer in the list.
    EXPECT_EQ(window->getPrintHistoryWindowManager()->getApplyPrintHistory(), nullptr);
    // Index 1 no longer exists after the deletion, so the selection falls back to 0 and the
    // details change from "Canvas" to "Glossy".
    EXPECT_EQ(window->getCurrentPrintHistoryIndex(), 0);
    EXPECT_EQ(shownMedia(*window), "Glossy");
    window->deletePrintHistory();
    EXPECT_TRUE(window->getPrintHistories().empty());
    EXPECT_EQ(window->getCurrentPrintHistoryIndex(), -1);
    EXPECT_FALSE(window->getIsApplyEnabled());
    // With the history empty the details pass to the favourite that has been selected since
    // opening, "A" at index 1.
    EXPECT_EQ(shownMedia(*window), "Matte");
    // Deleting with index -1 must do nothing; the favourites checked below are unaffected by it.
    window->deletePrintHistory();

    window->setFromViewModelCurrentFavoriteIndex(2);
    // Removing "B" at the end, index 2, moves the selection back to "A" at 1.
    window->deleteFavorite();
    EXPECT_EQ(names(*window), (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(window->getCurrentFavoriteIndex(), 1);
    EXPECT_EQ(shownMedia(*window), "Matte");
    window->deleteFavorite();
    EXPECT_EQ(names(*window), (std::vector<std::string>{""}));
    // The printer default remains at index 0, but the selection goes to -1 instead of landing on
    // it, and that switches the delete command off.
    EXPECT_EQ(window->getCurrentFavoriteIndex(), -1);
    EXPECT_FALSE(window->getIsFavoriteDeleteEnabled());
    // The printer default also stays in the manager's list.
    EXPECT_EQ(window->getPrintHistoryWindowManager()->getFavorites().size(), 1u);
}

TEST_F(PrintHistoryWindow, KeepsTheDraggedFavoriteSelectedAtItsNewPlace) {
    const auto window =
        make({printerDefault, favorite("A", "Matte"), favorite("B", "Satin"), favorite("C", "Rag")},
             {printed("P1", "Glossy")});
    // A copy of the list, so entries[1] still means "A" while the window's own order changes
    // below.
    auto entries = window->getFavorites();
    // Before any selection from the user interface a new order is ignored.
    window->setFromViewModelFavorites({entries[0], entries[2], entries[1], entries[3]});
    EXPECT_EQ(names(*window), (std::vector<std::string>{"", "A", "B", "C"}));

    // "A" (selected, 1) is dragged behind "C": the table selects the drop
    // place first, then sends the new order.
    window->setFromViewModelCurrentFavoriteIndex(3);
    // The drop place 3 was selected just before, yet the selection belongs to the entry that was
    // selected earlier. In the new order "A" comes last, so the expected index is 3.
    window->setFromViewModelFavorites({entries[0], entries[2], entries[3], entries[1]});
    EXPECT_EQ(names(*window), (std::vector<std::string>{"", "B", "C", "A"}));
    EXPECT_EQ(window->getCurrentFavoriteIndex(), 3);
    std::vector<std::string> stored;
    // The manager's list is compared as well, because a new order seen only in the window would
    // not be stored.
    for (const auto& info : window->getPrintHistoryWindowManager()->getFavorites()) {
        stored.push_back(info->getName());
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"", "B", "C", "A"}));

    // Entries the model does not know, and repeats, stay out of its list.
    entries = window->getFavorites();
    // An entry with valid content whose favourite was never given to the window.
    auto stranger = FavoriteInfoPresentationModel::create(*favorite("X", "Matte"));
    window->setFromViewModelCurrentFavoriteIndex(1);
    // The list sent is the default, "X", "B" and "B" again. The manager drops the stranger and the
    // repeat and keeps two. "C" and "A" are absent from the list sent and so are gone as well.
    window->setFromViewModelFavorites({entries[0], stranger, entries[1], entries[1]});
    EXPECT_EQ(window->getPrintHistoryWindowManager()->getFavorites().size(), 2u);

    // After deletions the last selection may lie past the list: the
    // selection stays and nothing past the end is read.
    window->correctFavorite();
    EXPECT_EQ(names(*window), (std::vector<std::string>{"", "B"}));
    // Index 7 becomes the previous selection and 1 the current one. The reorder that follows must
    // cope with a previous index outside the two entries and leave the selection at 1.
    window->setFromViewModelCurrentFavoriteIndex(7);
    window->setFromViewModelCurrentFavoriteIndex(1);
    entries = window->getFavorites();
    window->setFromViewModelFavorites({entries[1], entries[0]});
    EXPECT_EQ(window->getCurrentFavoriteIndex(), 1);
}

TEST_F(PrintHistoryWindow, AppliesTheChosenEntryOnlyWithOk) {
    // Each round selects and applies the same entry; only the way the window is closed differs.
    for (const std::string press : {"cancel", "close", "ok"}) {
        const auto window = make({printerDefault}, {printed("P1", "Glossy"), printed("P2", "C")});
        run(window, [&](WindowRun& r) {
            window->setFromViewModelCurrentPrintHistoryIndex(1);
            window->apply();
            // Apply marks the entry but leaves the window open, so OK or Cancel still decides.
            EXPECT_TRUE(window->isWindowOpen());
            if (press == "ok") {
                window->oK();
            } else if (press == "cancel") {
                window->cancel();
            } else {
                EXPECT_TRUE(r.pressCloseButton());
            }
        });
        // The owner takes the entry to apply only after OK.
        EXPECT_EQ(window->getIsSuccess(), press == "ok") << press;
        // The mark stays in the manager after Cancel and the close box too. Its presence is no
        // sign of confirmation: getIsSuccess() has to be checked first.
        const auto applied = window->getPrintHistoryWindowManager()->getApplyPrintHistory();
        ASSERT_NE(applied, nullptr);
        EXPECT_EQ(applied->getName(), "P2");
    }
}

TEST_F(PrintHistoryWindow, AddsTheSelectedEntryAsTheLastFavorite) {
    // The first round starts with a favourite selected at index 1, the second with no selection,
    // index -1. This decides whether the new favourite takes the selection.
    for (const bool selected : {true, false}) {
        const auto window =
            selected ? make({printerDefault, favorite("A", "Matte")}, {printed("P1", "Glossy")})
                     : make({printerDefault}, {printed("P1", "Glossy")});
        const int before = window->getCurrentFavoriteIndex();
        harness.onWindow("AddFavoriteSettingWindowPresentationModel", [&](WindowRun& r) {
            const auto child = r.as<AddFavoriteSettingWindowPresentationModel>();
            // The spaces around the name must be removed before it is stored, as the expected
            // "Portrait" shows.
            child->setFromViewModelName("  Portrait  ");
            child->oK();
        });
        window->openAddFavoriteSettingWindow();
        EXPECT_EQ(window->getAddFavoriteSettingWindow(), nullptr);
        const auto list = names(*window);
        // Calling back() on an empty vector is undefined, hence the assertion.
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.back(), "Portrait");
        // An existing selection stays at 1 although the list grows to three. Without one the new
        // entry is selected: two entries give index 1.
        EXPECT_EQ(window->getCurrentFavoriteIndex(),
                  selected ? before : static_cast<int>(list.size()) - 1);
        EXPECT_TRUE(window->getFavorites().back()->getIsEnabled());
    }

    // A cancelled child adds nothing.
    const auto window = make({printerDefault}, {printed("P1", "Glossy")});
    // Closing by the box counts as cancelling, so the list still holds just the printer default.
    harness.onWindow("AddFavoriteSettingWindowPresentationModel",
                     [&](WindowRun& r) { EXPECT_TRUE(r.pressCloseButton()); });
    window->openAddFavoriteSettingWindow();
    EXPECT_EQ(names(*window), (std::vector<std::string>{""}));
}

TEST_F(PrintHistoryWindow, RefusesToAddBeyondTwoHundredUserFavorites) {
    model::FavoriteInfoList list{printerDefault};
    for (int i = 0; i < 200; ++i) {
        // Only the number of entries matters here, so they have neither a file name nor snapshot
        // data.
        list.push_back(model::FavoriteInfo::create(model::FavoriteTypeRegistered,
                                                   "F" + std::to_string(i), "", nullptr));
    }
    const auto window = make(list, {printed("P1", "Glossy")});
    // The answer must be ready beforehand, because the message box appears inside the next call.
    // No script is registered for the child window: the refusal comes before it would open.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    window->openAddFavoriteSettingWindow();
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes()[0].text, "IDS_MESSAGE_WARNING_FAVORITES_COUNT");
    // The 200 user favourites plus the printer default, which does not count towards the limit.
    EXPECT_EQ(window->getFavorites().size(), 201u);
}

} // namespace
} // namespace qmk::view_model

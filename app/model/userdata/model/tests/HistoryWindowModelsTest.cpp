// The models of the print history window and of the window that adds a
// printed entry to the favourites: the working lists and selections, what
// deleting and applying change, the data read at an index, and the
// favourite prepared from an entry.
#include "qmk/userdata/AddFavoriteWindowManager.h"
#include "qmk/userdata/PrintHistoryWindowManager.h"

#include "qmk/common/Rect.h"
#include "qmk/printsettings/PrinterInfoUtility.h"
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/userdata/PrintHistoryInfo.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

using print_history::PrintHistoryInfoData;

// Every property id announced, in order.
class AnnouncementsOfWindowModel : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

// The file name is derived from the name, so "A" is stored under "A.xml". The settings come from
// testing::validFavorite(), which is why these entries count as valid while a plain
// FavoriteInfo::create() does not.
std::shared_ptr<FavoriteInfo> registeredFavorite(const std::string& name) {
    auto data = testing::validFavorite();
    data.name = name;
    return FavoriteInfo::create(FavoriteTypeRegistered, name, name + ".xml", &data);
}

// Only the favourite part of the data is filled from testing::validFavorite(); members that
// PrintHistoryInfoData adds keep their defaults. That assignment has to come first, since it
// overwrites the whole base part and would undo the name set after it.
std::shared_ptr<PrintHistoryInfo> printedEntry(const std::string& name) {
    PrintHistoryInfoData data;
    static_cast<favorite::FavoriteInfoData&>(data) = testing::validFavorite();
    data.kind = favorite::FavoriteInfoData::TypePrintHistory;
    data.name = name;
    data.fileName = name + ".xml";
    return PrintHistoryInfo::create(data);
}

TEST(PrintHistoryWindowManager, StartsOnTheFirstDeletableFavoriteAndTheNewestEntry) {
    struct Case {
        const char* name;
        FavoriteInfoList favorites;
        PrintHistoryInfoList histories;
        // In both index fields, -1 means that nothing is selected.
        int32_t favoriteIndex;
        int32_t historyIndex;
    };
    // The printer default cannot be deleted, so it is skipped as a starting point: alone it gives
    // -1, and with "A" behind it the selection starts at 1. Histories have no such entry, so any
    // non-empty list starts at 0.
    const std::vector<Case> cases = {
        {"only the printer default, no history", {FavoriteInfo::create()}, {}, -1, -1},
        {"a registered favourite and two entries",
         {FavoriteInfo::create(), registeredFavorite("A")},
         {printedEntry("P1"), printedEntry("P2")},
         1,
         0},
        {"nothing at all", {}, {}, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto manager = PrintHistoryWindowManager::create(c.favorites, c.histories);
        EXPECT_EQ(manager->getCurrentFavoriteIndex(), c.favoriteIndex);
        EXPECT_EQ(manager->getCurrentPrintHistoryIndex(), c.historyIndex);
        EXPECT_EQ(manager->getFavorites(), c.favorites);
        EXPECT_EQ(manager->getPrintHistories(), c.histories);
    }
}

TEST(PrintHistoryWindowManager, DeletesOnlyAFavoriteTheUserCanDeleteAndKeepsTheIndex) {
    const auto printerDefault = FavoriteInfo::create();
    const auto a = registeredFavorite("A");
    const auto b = registeredFavorite("B");
    {
        // With no deletable favourite the index starts at -1, so the first delete has no target.
        // Index 0 then names the printer default explicitly, and the delete must still leave it in
        // the list.
        const auto manager = PrintHistoryWindowManager::create({printerDefault}, {});
        manager->deleteFavorite();
        EXPECT_EQ(manager->getFavorites(), FavoriteInfoList{printerDefault});
        manager->setCurrentFavoriteIndex(0);
        manager->deleteFavorite();
        EXPECT_EQ(manager->getFavorites(), FavoriteInfoList{printerDefault});
    }
    const auto manager = PrintHistoryWindowManager::create({printerDefault, a, b}, {});
    // The selection starts at 1, which is a. Once a is gone, b moves from 2 to 1, so the unchanged
    // index now selects b and a second delete would remove it.
    manager->deleteFavorite();
    EXPECT_EQ(manager->getFavorites(), (FavoriteInfoList{printerDefault, b}));
    EXPECT_EQ(manager->getCurrentFavoriteIndex(), 1);
    // Index 5 lies past the two remaining entries. Were it clamped to the last one, b would be
    // deleted and the size would drop to 1.
    manager->setCurrentFavoriteIndex(5);
    manager->deleteFavorite();
    EXPECT_EQ(manager->getFavorites().size(), 2u);
}

TEST(PrintHistoryWindowManager, DeletingTheEntryChosenForApplyingClearsTheChoice) {
    const auto p1 = printedEntry("P1");
    const auto p2 = printedEntry("P2");
    const auto manager = PrintHistoryWindowManager::create({FavoriteInfo::create()}, {p1, p2});
    // apply() takes the entry at the current history index, which is 0 at the start, hence p1. The
    // remaining steps depend on that choice, so a mismatch ends the test here.
    manager->apply();
    ASSERT_EQ(manager->getApplyPrintHistory(), p1);
    // Another entry goes: the choice stays.
    manager->setCurrentPrintHistoryIndex(1);
    manager->deletePrintHistory();
    EXPECT_EQ(manager->getPrintHistories(), PrintHistoryInfoList{p1});
    EXPECT_EQ(manager->getApplyPrintHistory(), p1);
    // The index is not pulled back when the list shrinks: it stays 1 although only index 0 exists.
    // That is why the index is set to 0 before p1 can be deleted.
    EXPECT_EQ(manager->getCurrentPrintHistoryIndex(), 1);
    // The chosen one goes: the choice is cleared.
    manager->setCurrentPrintHistoryIndex(0);
    manager->deletePrintHistory();
    EXPECT_TRUE(manager->getPrintHistories().empty());
    EXPECT_EQ(manager->getApplyPrintHistory(), nullptr);
    // Nothing left to choose.
    manager->setCurrentPrintHistoryIndex(-1);
    manager->apply();
    manager->deletePrintHistory();
    EXPECT_EQ(manager->getApplyPrintHistory(), nullptr);
}

TEST(PrintHistoryWindowManager, ReadsDefaultDataAtAnIndexOutsideTheLists) {
    const auto manager = PrintHistoryWindowManager::create(
        {FavoriteInfo::create(), registeredFavorite("A")}, {printedEntry("P1")});
    EXPECT_EQ(manager->getCurrentPrintHistoryInfoData(0).getName(), "P1");
    EXPECT_EQ(manager->getCurrentFavoriteInfoData(1).getName(), "A");
    // The history list holds one entry, so 1 is the first index past its end. The default data has
    // no name and is not valid, yet it still reports itself as print history.
    for (const int32_t index : {-1, 1, 7}) {
        SCOPED_TRACE(index);
        const auto history = manager->getCurrentPrintHistoryInfoData(index);
        EXPECT_TRUE(history.getName().empty());
        EXPECT_FALSE(history.isValid());
        EXPECT_TRUE(history.isPrintHistory());
    }
    // The favourites list holds two entries, so -1 and 2 are outside it, while 0 is inside.
    for (const int32_t index : {-1, 0, 2}) {
        SCOPED_TRACE(index);
        // The printer default holds no settings.
        EXPECT_FALSE(manager->getCurrentFavoriteInfoData(index).isValid());
    }
}

TEST(PrintHistoryWindowManager, NotifyingTheFavoritesAnnouncesTheListAndTheIndexUnchanged) {
    const auto manager =
        PrintHistoryWindowManager::create({FavoriteInfo::create(), registeredFavorite("A")}, {});
    AnnouncementsOfWindowModel recorder;
    manager->addObserver(&recorder);
    manager->notifyFavorite();
    // The manager was given the address of a local object, so the recorder is taken off before it
    // goes out of scope.
    manager->removeObserver(&recorder);
    // Comparing whole vectors fixes the order, list before index, and also fails on an additional
    // or repeated announcement. The index is announced even though its value stays 1.
    EXPECT_EQ(recorder.ids,
              (std::vector<PropertyId>{pid::PrintHistoryWindowManager_Favorites,
                                       pid::PrintHistoryWindowManager_CurrentFavoriteIndex}));
    EXPECT_EQ(manager->getCurrentFavoriteIndex(), 1);
}

TEST(AddFavoriteWindowManager, ShowsTheEntryAndANestingPrintsPaperAsTheRollByEighteenMetres) {
    struct Case {
        const char* name;
        bool nesting;
    };
    for (const Case c : {Case{"standard", false}, Case{"nesting", true}}) {
        SCOPED_TRACE(c.name);
        // This is a copy, so the nesting changes below reach the manager only through the new
        // entry created from it.
        auto data = printedEntry("P1")->printHistoryInfoData();
        if (c.nesting) {
            data.layoutCategoryType = {kCategoryNesting, "Nesting"};
            data.printSetting.isSupportedRollPaper = true;
            auto& roll = data.printSetting.rollPaperOption;
            // The width is in hundredths of a millimetre: 610 mm is 61000. On the same scale the
            // 1800000 expected below is 18000 mm, or 18 metres.
            roll.currentRollPaperInfo = {3, "610 mm", 61000};
            roll.currentRollPaperCuttingTypeInfo = {0, "Auto cut"};
            roll.currentPaperSave = 0;
        }
        const auto manager = AddFavoriteWindowManager::create(*PrintHistoryInfo::create(data));
        const auto favorite = manager->getFavoriteInfo();
        ASSERT_NE(favorite, nullptr);
        // The entry is of the print history kind, but the favourite prepared from it is a
        // registered one that keeps the entry's file name.
        EXPECT_TRUE(favorite->isRegisteredFavorite());
        EXPECT_EQ(favorite->getFileName(), "P1.xml");
        EXPECT_EQ(manager->getName(), "P1");
        EXPECT_EQ(manager->getImgeFileName(), "IMG_0001.JPG");
        ASSERT_NE(manager->getPrintTime(), nullptr);
        EXPECT_EQ(manager->getPrintTime()->getTime(), 1706693415);
        EXPECT_EQ(manager->getComment(), "first");
        const std::string paper = favorite->favoriteInfoData()->printSetting.currentPaperSize.name;
        if (c.nesting) {
            // The expected text comes from the same utility, so the check pins the dimensions and
            // not the wording of the paper name.
            EXPECT_EQ(paper, common::PrinterInfoUtility::makePaperRectText(
                                 *Rect::create(0, 0, 61000, 1800000)));
        } else {
            EXPECT_EQ(paper, "A4");
        }
    }
}

TEST(AddFavoriteWindowManager, HandsBackTheSameFavoriteWithTheLatestNameAndComment) {
    const auto manager = AddFavoriteWindowManager::create(*printedEntry("P1"));
    manager->setName("Gallery");
    manager->setComment("matte, warm");
    const auto first = manager->getAddFavoriteInfo();
    manager->setName("Gallery 2");
    manager->setComment("glossy");
    const auto second = manager->getAddFavoriteInfo();
    // Both calls return the same object, so the later name and comment are also visible through
    // first.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->getName(), "Gallery 2");
    EXPECT_EQ(second->favoriteInfoData()->printHistory.comment, "glossy");
    // Renaming changes only the displayed name; the file name still comes from the entry.
    EXPECT_EQ(second->getFileName(), "P1.xml");
}

TEST(AddFavoriteWindowManager, AnEntryWithoutSettingsShowsItsNameAlone) {
    // An entry created from just a name and a file name carries no settings data, so the getters
    // have to fall back to empty or null results.
    const auto manager =
        AddFavoriteWindowManager::create(*PrintHistoryInfo::create("P9", "P9.xml"));
    EXPECT_EQ(manager->getName(), "P9");
    EXPECT_TRUE(manager->getImgeFileName().empty());
    EXPECT_EQ(manager->getPrintTime(), nullptr);
    EXPECT_TRUE(manager->getComment().empty());
    // There is no data to hold a comment, so the call must neither fail nor create any.
    manager->setComment("ignored");
    const auto favorite = manager->getAddFavoriteInfo();
    EXPECT_EQ(favorite->favoriteInfoData(), nullptr);
    // Without an entry there is no favourite at all, so the result is null rather than an empty
    // favourite.
    EXPECT_EQ(AddFavoriteWindowManager::create()->getAddFavoriteInfo(), nullptr);
}

} // namespace
} // namespace qmk::model

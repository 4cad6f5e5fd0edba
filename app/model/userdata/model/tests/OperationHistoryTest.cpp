// The undo history: how many snapshots it keeps, the walk through them for
// Undo and Redo, continuous mode, the two properties and the usage events.
#include "qmk/userdata/OperationHistory.h"
#include "qmk/analytics/IOperationHistoryEventRecorder.h"
#include "qmk/layout/Memento.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

// Counts the usage events the history sends.
struct EventCounts {
    int startUndo = 0;
    int undoAll = 0;
    int cleared = 0;
};

// The history takes ownership of its recorder, so the numbers live outside it and a test can read
// them at any time without reaching the recorder again.
class CountingRecorder : public IOperationHistoryEventRecorder {
public:
    explicit CountingRecorder(EventCounts& counts)
        : counts_(counts) {}
    void startUndo() override { ++counts_.startUndo; }
    void undoAllOperation() override { ++counts_.undoAll; }
    void clearOperationHistory() override { ++counts_.cleared; }

private:
    EventCounts& counts_;
};

// A snapshot told apart by its favourite's file name.
std::unique_ptr<Memento> snapshot(const std::string& name) {
    // The same text serves as name and file name, and no settings data is attached, since the
    // tests tell snapshots apart by file name alone.
    return std::make_unique<Memento>(FavoriteInfo::create(FavoriteTypeCustom, name, name, nullptr));
}

// Maps a null memento to "none", so that an undo or redo that gives nothing can be compared like
// any other result.
std::string nameOf(const std::shared_ptr<Memento>& memento) {
    return memento ? memento->fileName() : "none";
}

class OperationHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        history->initializeAtStartup(std::make_unique<CountingRecorder>(counts));
    }
    void pushAll(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            history->push(snapshot(name));
        }
    }
    std::string undo(const std::string& current) {
        // Undo is given a snapshot of the state being left; that is what a later redo hands back.
        return nameOf(history->undo(std::shared_ptr<Memento>(snapshot(current))));
    }
    std::string redo() { return nameOf(history->redo()); }

    std::shared_ptr<OperationHistory> history = OperationHistory::create();
    EventCounts counts;
};

// The tenth entry is the limit: the eleventh push drops S1, leaving S2 to S11.
TEST_F(OperationHistoryTest, ElevenPushesKeepTheNewestTenAndTenUndosReachTheOldest) {
    // Names appended rather than `"S" + number`: gcc 12 at -O3 takes that insert for a copy of
    // unbounded length (-Wstringop-overflow).
    for (int i = 1; i <= 11; ++i) {
        history->push(snapshot(std::string("S").append(std::to_string(i))));
    }
    EXPECT_EQ(history->size(), 10u);
    EXPECT_TRUE(history->getCanUndo());
    EXPECT_FALSE(history->getCanRedo());
    std::vector<std::string> restored;
    for (int i = 0; i < 10; ++i) {
        restored.push_back(undo(std::string("U").append(std::to_string(i))));
        // The undo-all event belongs to the step that reaches the oldest entry, here the tenth
        // undo at i == 9, and not to the earlier ones.
        EXPECT_EQ(counts.undoAll, i == 9 ? 1 : 0);
    }
    // Undo starts at the newest entry, so the first result is S11 and the tenth is S2.
    EXPECT_EQ(restored.front(), "S11");
    EXPECT_EQ(restored.back(), "S2");
    EXPECT_EQ(history->position(), 0);
    // Ten undos in a row count as one started undo.
    EXPECT_EQ(counts.startUndo, 1);
    EXPECT_FALSE(history->getCanUndo());
    EXPECT_TRUE(history->getCanRedo());
}

TEST_F(OperationHistoryTest, UndoAndRedoWalkTheWorkedSequence) {
    pushAll({"S1", "S2", "S3"});
    // With S1, S2, S3 at indexes 0 to 2, the first undo gives S3 and sets the position to 2; the
    // second gives S2 at position 1. The position is the index of the entry last restored.
    EXPECT_EQ(undo("T"), "S3");
    EXPECT_EQ(history->position(), 2);
    EXPECT_EQ(undo("U"), "S2");
    EXPECT_EQ(history->position(), 1);
    EXPECT_EQ(history->undoStackSize(), 2u);
    EXPECT_TRUE(history->getCanUndo());
    EXPECT_TRUE(history->getCanRedo());
    // Redo returns the states handed to undo, last one first: U, then T. The S entries themselves
    // do not come back.
    EXPECT_EQ(redo(), "U");
    EXPECT_EQ(history->position(), 2);
    EXPECT_EQ(redo(), "T");
    // Position -1 means no undo is under way; the redo that returns the first state left ends the
    // undo.
    EXPECT_EQ(history->position(), -1);
    EXPECT_FALSE(history->isUndoStatus());
    EXPECT_FALSE(history->getCanRedo());
    EXPECT_TRUE(history->getCanUndo());
    // A redo with nothing left to give returns null.
    EXPECT_EQ(redo(), "none");
    EXPECT_EQ(counts.startUndo, 1);
}

TEST_F(OperationHistoryTest, RedoRightAfterTheOnlyUndoGivesBackTheStateItLeft) {
    // One entry is both newest and oldest, so a single undo lands on position 0, where undo is
    // refused but redo still has T to give.
    history->push(snapshot("S1"));
    EXPECT_EQ(undo("T"), "S1");
    EXPECT_FALSE(history->getCanUndo()); // at the oldest entry
    EXPECT_EQ(redo(), "T");
    EXPECT_EQ(history->position(), -1);
    EXPECT_FALSE(history->getCanRedo());
}

TEST_F(OperationHistoryTest, APushDuringAnUndoDropsTheNewerSnapshots) {
    pushAll({"S1", "S2", "S3", "S4"});
    undo("T");
    undo("U");
    // Two undos from S1 to S4 restored S4 and then S3, leaving the position at 2. The push removes
    // the entries from that index on, S3 and S4, and appends S5, which leaves S1, S2, S5.
    history->push(snapshot("S5"));
    EXPECT_EQ(history->size(), 3u);
    EXPECT_EQ(history->position(), -1);
    EXPECT_FALSE(history->isUndoStatus());
    EXPECT_FALSE(history->getCanRedo());
    EXPECT_EQ(undo("V"), "S5");
    EXPECT_EQ(undo("W"), "S2");
    EXPECT_EQ(undo("X"), "S1");
}

TEST_F(OperationHistoryTest, UndoOnAnEmptyHistoryGivesNothingButStillStartsTheUndo) {
    // The start event is sent even though there is nothing to restore, and the history does not
    // enter the undo state.
    EXPECT_EQ(undo("T"), "none");
    EXPECT_EQ(history->position(), -1);
    EXPECT_FALSE(history->isUndoStatus());
    EXPECT_EQ(counts.startUndo, 1);
    EXPECT_EQ(redo(), "none");
    // A null snapshot is ignored, so it cannot become an entry that undo would restore as nothing.
    history->push(nullptr);
    EXPECT_EQ(history->size(), 0u);
    EXPECT_FALSE(history->getCanUndo());
}

TEST_F(OperationHistoryTest, ContinuousModeKeepsTheFirstSnapshotOnly) {
    history->push(snapshot("S0"));
    history->startContinuousMode();
    pushAll({"S1", "S2", "S3"});
    // Pushes made during the mode do not show in the size until it ends; then just the first, S1,
    // joins S0. One undo therefore reverts the whole run of changes.
    EXPECT_EQ(history->size(), 1u);
    history->endContinuousMode();
    EXPECT_FALSE(history->isContinuousMode());
    EXPECT_EQ(history->size(), 2u);
    EXPECT_EQ(undo("T"), "S1");
    // A mode without pushes adds nothing.
    history->startContinuousMode();
    history->endContinuousMode();
    EXPECT_EQ(history->size(), 2u);
}

TEST_F(OperationHistoryTest, ClearTellsTheRecorderOnlyWhenThereWasSomethingToClear) {
    history->clear();
    // Clearing an empty history sends no event.
    EXPECT_EQ(counts.cleared, 0);
    pushAll({"S1", "S2"});
    undo("T");
    // Cleared in the middle of an undo, so the undo state has to go together with the entries.
    history->clear();
    EXPECT_EQ(counts.cleared, 1);
    EXPECT_EQ(history->size(), 0u);
    EXPECT_FALSE(history->isUndoStatus());
    EXPECT_FALSE(history->getCanUndo());
    EXPECT_FALSE(history->getCanRedo());
}

TEST_F(OperationHistoryTest, AbortingTheUndoKeepsTheHistory) {
    pushAll({"S1", "S2"});
    undo("T");
    // Aborting ends the undo but, unlike a push, drops no entry: both S1 and S2 stay.
    history->abortUndoMode();
    EXPECT_EQ(history->position(), -1);
    EXPECT_FALSE(history->isUndoStatus());
    EXPECT_EQ(history->size(), 2u);
    EXPECT_EQ(nameOf(history->getCurrentMemento()), "none");
}

TEST(OperationHistoryWithoutRecorder, SendsNoEventsAndStillWorks) {
    // The startup call that hands over a recorder is left out on purpose; push, undo and clear
    // have to cope without one.
    const auto history = OperationHistory::create();
    history->push(snapshot("S1"));
    // A null current state is accepted, and the entry is restored all the same.
    EXPECT_EQ(nameOf(history->undo(nullptr)), "S1");
    history->clear();
    EXPECT_EQ(history->size(), 0u);
}

TEST(UndoSnapshot, CarriesTheFavoriteAndItsLayoutMementoOnRequest) {
    auto info = FavoriteInfo::create(FavoriteTypeRegistered, "Summer", "Favorite_1.xml", nullptr);
    Memento memento(info);
    // Shared pointers compare by address, so this asks for the very same favourite, not an equal
    // copy.
    EXPECT_EQ(memento.favoriteInfo(), info);
    EXPECT_EQ(memento.typeId(), FavoriteTypeRegistered);
    EXPECT_EQ(memento.fileName(), "Favorite_1.xml");
    EXPECT_FALSE(memento.layoutMemento());
    LayoutMemento* layout = memento.createLayoutMemento();
    ASSERT_TRUE(layout);
    // The layout memento is null until first requested; a second request returns the existing one,
    // so what a caller has stored in it is not lost.
    EXPECT_EQ(memento.createLayoutMemento(), layout);
    // A new layout memento holds no pages, with -1 as the page index.
    EXPECT_EQ(layout->currentLayoutInfoMemento().currentPageIndex, -1);
    EXPECT_EQ(layout->currentLayoutInfoMemento().numOfPages(), 0u);
    EXPECT_FALSE(layout->customLayoutSetting());
}

} // namespace
} // namespace qmk::model

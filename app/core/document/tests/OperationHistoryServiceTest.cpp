// The undo history's service over a favourite model double: when snapshots
// are taken, how a gesture makes one entry, when the history is emptied, and
// Undo and Redo applying snapshots inside one model operation.
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/document/OperationWrapper.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/Memento.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/userdata/IFavoriteModifier.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::service {
namespace {

// Counts the model operations and how deep they nest.
class CountingRelationManager : public model::IModelRelationManager {
public:
    // An empty operation is refused before anything is counted, so operations holds just the calls
    // that really ran. The depth is raised only around the callback, which lets a double called
    // from inside it see depth > 0. A nested call would count as a second operation at depth 2.
    // The callback's own result is passed on unchanged.
    MQTResult operateModel(const model::ModelOperation& operation) override {
        if (!operation) {
            return MQTResult::InvalidParameter;
        }
        ++operations;
        ++depth;
        const MQTResult result = operation();
        --depth;
        return result;
    }
    int operations = 0;
    int depth = 0;
};

// The category is a plain public field, so a test can switch it between two calls without building
// a new accessor.
class FixedCategory : public model::ILayoutCategoryAccessor {
public:
    model::TypeID getCurrentLayoutCategoryTypeID() const override { return category; }
    model::TypeID category = model::kCategoryStandard;
};

// Snapshots named after a counter of the "document"; applying one records
// its name, whether it ran inside a model operation and whether update
// notifications were ignored meanwhile.
class SnapshotFavorite : public model::IFavoriteModifier {
public:
    // The relation manager is kept by reference and read later in applyMemento, so it must outlive
    // this double.
    explicit SnapshotFavorite(const CountingRelationManager& relations)
        : relations_(relations) {}
    void setIgnoreUpdateNotifications(bool ignore) override { ignoring = ignore; }
    MQTResult registerCurrentSetting(const std::string&) override { return MQTResult::Nothing; }
    MQTResult changeCurrentFavorite(model::FavoriteTypeID, const std::string&) override {
        return MQTResult::Nothing;
    }
    std::pair<bool, bool> updateFavorites(const std::vector<std::shared_ptr<model::FavoriteInfo>>&,
                                          model::favorite::FavoriteInfoData*, MQTResult*) override {
        return {false, false};
    }
    void updateOnModelRelation() override {}
    // Answers a flag that the tests set by hand. applyMemento does not raise it, so a test decides
    // by itself when an application counts as under way.
    bool isApplyingMemento() const override { return applying; }
    // A null result stands for a state that cannot be captured now. Otherwise the name carries the
    // counter at the moment of the call: with document at 3 the snapshot is "D3", which lets a
    // test tell from the name whether it was taken before or after an edit.
    std::unique_ptr<model::Memento> createMemento() const override {
        if (refuseSnapshots) {
            return nullptr;
        }
        return std::make_unique<model::Memento>(model::FavoriteInfo::create(
            snapshotType, "state", std::string("D").append(std::to_string(document)), nullptr));
    }
    // Just records the call and leaves document as it is. The counter therefore does not go back
    // on Undo, and a snapshot taken afterwards is still named after the latest edit. The depth and
    // the ignoring flag must be read here, since both may have changed again by the time the test
    // looks.
    void applyMemento(const model::Memento& memento) override {
        applied.push_back(memento.fileName());
        appliedInsideOperation = relations_.depth > 0;
        appliedIgnoring = ignoring;
    }

    int document = 0;
    bool applying = false;
    bool refuseSnapshots = false;
    bool ignoring = false;
    model::FavoriteTypeID snapshotType = model::FavoriteTypeCustom;
    std::vector<std::string> applied;
    bool appliedInsideOperation = false;
    bool appliedIgnoring = false;

private:
    const CountingRelationManager& relations_;
};

// A use-case service whose changes edit the favourite double's document.
class EditingService {
public:
    explicit EditingService(SnapshotFavorite& favorite)
        : favorite_(favorite) {}
    // The three edits return void, int and MQTResult, so a wrapper around them has to cope with
    // each of these kinds of answer.
    void touch() { ++favorite_.document; }
    int bump(int by) { return favorite_.document += by; }
    // The document changes although the answer is a refusal, which makes it visible that the edit
    // ran.
    MQTResult refuse() {
        ++favorite_.document;
        return MQTResult::FavoriteNotApplied;
    }

private:
    SnapshotFavorite& favorite_;
};

// The policy is a template argument, so the same three edits can be run under recording, clearing
// and continuous treatment. Each method hands a lambda to the base's run, which decides whether
// and how the service is called. The lambda captures the arguments by reference, so it is valid
// only during that call. The base depends on a template parameter, hence the this-> before run.
template <application_service::UndoPolicy Policy>
class EditingOperations : public application_service::OperationWrapper<EditingService, Policy> {
public:
    using application_service::OperationWrapper<EditingService, Policy>::OperationWrapper;
    template <class... Args> auto touch(Args&&... args) {
        return this->run([&](auto& service) { return service.touch(std::forward<Args>(args)...); });
    }
    template <class... Args> auto bump(Args&&... args) {
        return this->run([&](auto& service) { return service.bump(std::forward<Args>(args)...); });
    }
    template <class... Args> auto refuse(Args&&... args) {
        return this->run(
            [&](auto& service) { return service.refuse(std::forward<Args>(args)...); });
    }
};

class OperationHistoryServiceTest : public ::testing::Test {
protected:
    // Builds a new service on each call, over the same history and doubles. Whatever has to last
    // from one call to the next, such as an open gesture, must therefore live in the history and
    // not in the service.
    OperationHistoryService service() {
        return OperationHistoryService(relations, *history, &favorite, &category, &printSetting);
    }
    // The wrapper owns a history service and an editing service of its own, but both work on the
    // fixture's history and favourite, so its effects show up in the same counters as those of
    // edit().
    template <application_service::UndoPolicy Policy> EditingOperations<Policy> operations() {
        return EditingOperations<Policy>(std::make_unique<OperationHistoryService>(service()),
                                         std::make_unique<EditingService>(favorite));
    }
    // An edit of the document through the undoable wrapper.
    MQTResult edit(MQTResult result = MQTResult::Success) {
        // The snapshot is taken before the lambda runs, so the entry names the state to return to:
        // the first edit records "D0" and leaves document at 1.
        return service().operateWithRecordHistory([this, result] {
            ++favorite.document;
            return result;
        });
    }

    // Declared before favorite, which is initialised with a reference to it and must be destroyed
    // first.
    CountingRelationManager relations;
    std::shared_ptr<model::OperationHistory> history = model::OperationHistory::create();
    SnapshotFavorite favorite{relations};
    FixedCategory category;
    model::fakes::FakePrintSetting printSetting;
};

// Checks canRecord, the entry count and the effect of Undo together, so that the predicate and the
// recording cannot drift apart.
TEST_F(OperationHistoryServiceTest, RecordsOnlyWhereTheSnapshotsFitBack) {
    struct Case {
        model::TypeID category;
        bool fitRoll;
        bool borderless;
        bool records;
    };
    // In the standard category fitting to the roll stops the recording, unless the print is
    // borderless as well. The arrange category records even with the fit on, while nesting and
    // gallery wrap do not record even with it off.
    const Case cases[] = {
        {model::kCategoryStandard, false, false, true},
        {model::kCategoryStandard, true, false, false},
        {model::kCategoryStandard, true, true, true},
        {model::kCategoryArrange, true, false, true},
        {model::kCategoryNesting, false, false, false},
        {model::kCategoryGalleryWrap, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.category << " fit " << c.fitRoll << " borderless " << c.borderless);
        // The fixture is shared by the cases, so an entry or an applied snapshot left by one would
        // falsify the counts of the next. The document counter may run on, because no names are
        // compared here.
        history->clear();
        favorite.applied.clear();
        category.category = c.category;
        printSetting.fitRoll = c.fitRoll;
        printSetting.borderless = c.borderless;
        EXPECT_EQ(service().canRecord(), c.records);
        EXPECT_EQ(edit(), MQTResult::Success);
        EXPECT_EQ(history->size(), c.records ? 1u : 0u);
        // Where nothing was recorded, Undo must find nothing to apply, so the same flag gives the
        // expected count.
        service().undo();
        EXPECT_EQ(favorite.applied.size(), c.records ? 1u : 0u);
    }
}

// The snapshot precedes the operation, so a refusal comes too late to prevent the entry. A null
// operation is different: it is rejected without leaving an entry.
TEST_F(OperationHistoryServiceTest, KeepsTheSnapshotWhateverTheOperationAnswers) {
    EXPECT_EQ(edit(MQTResult::FavoriteNotApplied), MQTResult::FavoriteNotApplied);
    EXPECT_EQ(history->size(), 1u);
    EXPECT_EQ(service().operateWithRecordHistory(nullptr), MQTResult::InvalidParameter);
    EXPECT_EQ(service().continuousOperateWithRecordHistory(nullptr), MQTResult::InvalidParameter);
    EXPECT_EQ(history->size(), 1u);
    favorite.refuseSnapshots = true; // the favourite is being changed
    edit();
    EXPECT_EQ(history->size(), 1u);
    // Two edits ran, the second without a snapshot: failing to capture the state costs the entry
    // but does not stop the edit.
    EXPECT_EQ(favorite.document, 2);
}

// The first gesture starts at document 0 and ends at 3, the second starts at 3 and leaves 4, and
// the plain edit takes it to 5. The entries are thus D0, D3 and D4.
TEST_F(OperationHistoryServiceTest, AGestureIsOneEntryAndAnEditDuringItClosesItFirst) {
    service().startContinuousMode();
    for (int step = 0; step < 3; ++step) {
        // Each step goes through a new service. Just the first one's snapshot, D0, counts for the
        // gesture; the later steps must not replace it with D1 or D2.
        service().continuousOperateWithRecordHistory([this] {
            ++favorite.document;
            return MQTResult::Success;
        });
    }
    // The snapshot is held back while the gesture is open and becomes an entry when it ends.
    EXPECT_EQ(history->size(), 0u);
    service().endContinuousMode();
    EXPECT_EQ(history->size(), 1u);

    // A gesture left open: the undoable edit turns its snapshot into an entry
    // and then records its own.
    service().startContinuousMode();
    service().continuousOperateWithRecordHistory([this] {
        ++favorite.document;
        return MQTResult::Success;
    });
    edit();
    EXPECT_EQ(history->size(), 3u);
    EXPECT_FALSE(history->isContinuousMode());
    service().undo();
    service().undo();
    service().undo();
    // Newest first. The missing D1 and D2 show that the inner steps of the first gesture cannot be
    // reached by Undo.
    EXPECT_EQ(favorite.applied, (std::vector<std::string>{"D4", "D3", "D0"}));
}

// Goes through the clearing rules in turn: a predicate that says no, a snapshot being applied, a
// null operation without a predicate, and a predicate that says yes.
TEST_F(OperationHistoryServiceTest, ClearingFollowsThePredicateAndSparesAnAppliedSnapshot) {
    edit();
    const auto onSuccess = [](MQTResult result) { return result == MQTResult::Success; };
    // The predicate is given the operation's result. FavoriteNotApplied is not Success, so the
    // entry stays, and the result still reaches the caller.
    EXPECT_EQ(service().operateWithClearAllHistories([] { return MQTResult::FavoriteNotApplied; },
                                                     onSuccess),
              MQTResult::FavoriteNotApplied);
    EXPECT_EQ(history->size(), 1u);
    // While a snapshot is being applied, neither way of clearing may touch the history, since Undo
    // itself causes changes that would otherwise wipe the entries it is working on.
    favorite.applying = true;
    service().operateWithClearAllHistories([] { return MQTResult::Success; });
    service().clearAllHistories();
    EXPECT_EQ(history->size(), 1u);
    favorite.applying = false;
    // Without a predicate the history is emptied even though there was no operation to run and the
    // answer is InvalidParameter.
    EXPECT_EQ(service().operateWithClearAllHistories(nullptr), MQTResult::InvalidParameter);
    EXPECT_EQ(history->size(), 0u);
    // A new entry is needed here, because the history is already empty and the next check would
    // pass without any clearing.
    edit();
    EXPECT_EQ(service().operateWithClearAllHistories([] { return MQTResult::Success; }, onSuccess),
              MQTResult::Success);
    EXPECT_EQ(history->size(), 0u);
}

// The edits record D0 and D1 and leave document at 2. Undo first captures the current state as D2,
// then applies D1; Redo applies that D2.
TEST_F(OperationHistoryServiceTest, UndoAndRedoApplyInsideOneModelOperation) {
    edit();
    edit();
    service().undo();
    EXPECT_EQ(favorite.applied, (std::vector<std::string>{"D1"}));
    EXPECT_TRUE(favorite.appliedInsideOperation);
    service().redo();
    EXPECT_EQ(favorite.applied, (std::vector<std::string>{"D1", "D2"}));
    // Nothing lies beyond the newest state, so a second Redo applies nothing and the history is no
    // longer in its undo status.
    service().redo();
    EXPECT_EQ(favorite.applied.size(), 2u);
    EXPECT_FALSE(history->isUndoStatus());
}

// The snapshot's own favourite type decides whether update notifications are ignored while it is
// applied. The custom type leaves them on; the other three switch them off for that time.
TEST_F(OperationHistoryServiceTest, OnlyAStoredFavoritesSnapshotSilencesTheUpdates) {
    for (const model::FavoriteTypeID type :
         {model::FavoriteTypePrinterDefault, model::FavoriteTypeRegistered,
          model::FavoriteTypeCustom, model::FavoriteTypeRelation}) {
        SCOPED_TRACE(type);
        history->clear();
        favorite.snapshotType = type;
        edit();
        service().undo();
        EXPECT_EQ(favorite.appliedIgnoring, type != model::FavoriteTypeCustom);
        // The flag must be down again after Undo for each type, or later updates would stay
        // ignored.
        EXPECT_FALSE(favorite.ignoring);
    }
}

// Undo needs a snapshot of the present state for a later Redo. If it cannot get one it gives up
// before applying anything, and the history stays outside its undo status with position -1, so the
// recorded entry is not lost by a half-done step.
TEST_F(OperationHistoryServiceTest, UndoWithoutASnapshotOfTheCurrentStateDoesNothing) {
    edit();
    favorite.refuseSnapshots = true;
    service().undo();
    EXPECT_TRUE(favorite.applied.empty());
    EXPECT_FALSE(history->isUndoStatus());
    EXPECT_EQ(history->position(), -1);
}

TEST_F(OperationHistoryServiceTest, AnOperationTreatsTheHistoryByItsPolicyAndAnswersItsService) {
    using application_service::UndoPolicy;
    // One entry before: the recorded edit adds one, the clearing one empties it.
    edit();
    // The wrapper's answers are those of the service: the edit before left document at 1, so
    // bump(2) gives 3.
    auto recorded = operations<UndoPolicy::Record>();
    EXPECT_EQ(recorded.bump(2), 3);
    EXPECT_EQ(history->size(), 2u);
    // One model operation for the plain edit and one for bump, so the wrapper does not nest a
    // further one.
    EXPECT_EQ(relations.operations, 2);
    EXPECT_EQ(recorded.refuse(), MQTResult::FavoriteNotApplied);
    // A refused edit keeps its entry under this policy too, which brings the history to three.
    EXPECT_EQ(history->size(), 3u);

    auto clearing = operations<UndoPolicy::ClearAll>();
    // touch() returns nothing, so this also covers run with a void result. The document goes from
    // 4 to 5 and the three entries disappear.
    clearing.touch();
    EXPECT_EQ(history->size(), 0u);
    EXPECT_EQ(favorite.document, 5);

    // A gesture of three steps is one entry once it ends.
    auto gesture = operations<UndoPolicy::Continuous>();
    // The gesture is opened by a different service from the one inside the wrapper; they meet in
    // the shared history.
    service().startContinuousMode();
    for (int step = 0; step < 3; ++step) {
        gesture.touch();
    }
    service().endContinuousMode();
    EXPECT_EQ(history->size(), 1u);
    EXPECT_EQ(favorite.document, 8);
}

// With either of its two services missing, run calls nothing and answers a default instead: 0 for
// an int and Nothing for an MQTResult.
TEST_F(OperationHistoryServiceTest, AnOperationWithoutItsServicesDoesNothing) {
    using application_service::UndoPolicy;
    EditingOperations<UndoPolicy::Record> noService(
        std::make_unique<OperationHistoryService>(service()), nullptr);
    EditingOperations<UndoPolicy::Record> noHistory(nullptr,
                                                    std::make_unique<EditingService>(favorite));
    // The zero counters after the loop show that an editing service without a history service is
    // not called directly either; the edit is dropped rather than made without its history
    // treatment.
    for (auto* operations : {&noService, &noHistory}) {
        operations->touch();
        EXPECT_EQ(operations->bump(4), 0);
        EXPECT_EQ(operations->refuse(), MQTResult::Nothing);
    }
    EXPECT_EQ(favorite.document, 0);
    EXPECT_EQ(relations.operations, 0);
    EXPECT_EQ(history->size(), 0u);
}

} // namespace
} // namespace qmk::service

// Wraps every document operation with the undo history: an undoable
// operation is preceded by a snapshot of the working state, the steps of
// one gesture (a drag, a continuous size or margin change) make one
// snapshot, and any other operation empties the history after it ran, since
// the snapshots no longer fit the changed document. Undo and Redo apply a
// snapshot through the favourite model as one model operation. Recording
// works only outside the nesting and gallery-wrap categories and, in the
// standard category with fit to roll, only for borderless printing.
// Main thread only; the gesture's state is the history's, so the start and
// the end of a gesture may go through different service objects.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

#include <functional>

namespace qmk::model {
class IFavoriteModifier;
class ILayoutCategoryAccessor;
class IPrintSettingAccessor;
class Memento;
class OperationHistory;
} // namespace qmk::model

namespace qmk::service {

class OperationHistoryService {
public:
    using ClearPredicate = std::function<bool(MQTResult)>;

    // The favourite, the layout category and the print setting may be null
    // in a context that lacks them: without the favourite no snapshot is
    // taken and none is ever being applied; without the category or the
    // print setting nothing is recorded, undone or redone.
    OperationHistoryService(model::IModelRelationManager& relationManager,
                            model::OperationHistory& history, model::IFavoriteModifier* favorite,
                            const model::ILayoutCategoryAccessor* layoutCategory,
                            const model::IPrintSettingAccessor* printSetting);

    // Whether snapshots are taken and Undo and Redo work now.
    bool canRecord() const;

    // A snapshot, then the operation; the snapshot stays whatever the
    // result. An empty operation gives 5 and records nothing. A gesture's
    // held snapshot becomes an entry first.
    MQTResult operateWithRecordHistory(const model::ModelOperation& operation);
    // One step of a gesture: a snapshot (the history keeps the gesture's
    // first only), then the operation; an empty one gives 5.
    MQTResult continuousOperateWithRecordHistory(const model::ModelOperation& operation);
    void startContinuousMode();
    void endContinuousMode();

    // The operation (an empty one gives 5), then the history emptied unless
    // the predicate refuses the result or a snapshot is being applied;
    // answers the operation's result.
    MQTResult operateWithClearAllHistories(const model::ModelOperation& operation,
                                           const ClearPredicate& clearIf = nullptr);
    // The history emptied unless a snapshot is being applied.
    void clearAllHistories();
    // A snapshot of the current state pushed onto the history.
    void recordCurrentHistory();

    void undo();
    void redo();

private:
    MQTResult run(const model::ModelOperation& operation);
    void apply(const model::Memento& memento);

    model::IModelRelationManager& relationManager_;
    model::OperationHistory& history_;
    model::IFavoriteModifier* favorite_;
    const model::ILayoutCategoryAccessor* layoutCategory_;
    const model::IPrintSettingAccessor* printSetting_;
};

} // namespace qmk::service

/*
 * Runs the operation through the relation manager first and touches the history only afterwards,
 * with both clearing methods sharing one check for a snapshot in progress.
 */
#include "qmk/service/OperationHistoryService.h"

#include "qmk/userdata/IFavoriteModifier.h"
#include "qmk/userdata/OperationHistory.h"

namespace qmk::service {

OperationHistoryService::OperationHistoryService(model::IModelRelationManager& relationManager,
                                                 model::OperationHistory& history,
                                                 const model::IFavoriteModifier* favorite)
    : relationManager_(relationManager)
    , history_(history)
    , favorite_(favorite) {}

MQTResult
OperationHistoryService::operateWithClearAllHistories(const model::ModelOperation& operation,
                                                      const ClearPredicate& clearIf) {
    const MQTResult result = relationManager_.operateModel(operation);
    // The predicate is asked after the operation has run, so a refusal keeps the history but takes
    // nothing back. Without a predicate the history is cleared even when the result reports an
    // error.
    if (clearIf && !clearIf(result)) {
        return result;
    }
    clearAllHistories();
    return result;
}

void OperationHistoryService::clearAllHistories() {
    if (favorite_ != nullptr && favorite_->isApplyingMemento()) {
        return;
    }
    history_.clear();
}

} // namespace qmk::service

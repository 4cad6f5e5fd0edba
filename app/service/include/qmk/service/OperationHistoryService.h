// Wraps a document operation with the undo history: so far the clearing
// form, which runs the operation and then empties the history, unless a
// snapshot is being applied.
#pragma once

#include "qmk/mediator/IModelRelationManager.h"

#include <functional>

namespace qmk::model {
class IFavoriteModifier;
class OperationHistory;
} // namespace qmk::model

namespace qmk::service {

class OperationHistoryService {
public:
    using ClearPredicate = std::function<bool(MQTResult)>;

    // The favourite may be null (no snapshot is then ever being applied).
    OperationHistoryService(model::IModelRelationManager& relationManager,
                            model::OperationHistory& history,
                            const model::IFavoriteModifier* favorite);

    // The operation as one model operation (an empty one gives 5), then the
    // history emptied unless the predicate refuses the result or a snapshot
    // is being applied; answers the operation's result.
    MQTResult operateWithClearAllHistories(const model::ModelOperation& operation,
                                           const ClearPredicate& clearIf = nullptr);
    // The history emptied unless a snapshot is being applied.
    void clearAllHistories();

private:
    model::IModelRelationManager& relationManager_;
    model::OperationHistory& history_;
    const model::IFavoriteModifier* favorite_;
};

} // namespace qmk::service

// The undo history's recorder: each call is one "Undo" event, without a
// value, through the analytics manager.
#pragma once

#include "qmk/analytics/IOperationHistoryEventRecorder.h"

namespace qmk::model {

class OperationHistoryEventRecorder : public IOperationHistoryEventRecorder {
public:
    // "Undo" / "InUse".
    void startUndo() override;
    // "Undo" / "Consumed".
    void undoAllOperation() override;
    // "Undo" / "Cleared".
    void clearOperationHistory() override;
};

} // namespace qmk::model

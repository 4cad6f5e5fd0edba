// What the undo history reports of how the user uses undo, so that the
// history itself stays free of analytics.
#pragma once

namespace qmk::model {

class IOperationHistoryEventRecorder {
public:
    virtual ~IOperationHistoryEventRecorder() = default;
    // An undo begins while no undo step has been taken since the last change.
    virtual void startUndo() = 0;
    // An undo reaches the oldest step of a full history.
    virtual void undoAllOperation() = 0;
    // A history that is not empty is cleared.
    virtual void clearOperationHistory() = 0;
};

} // namespace qmk::model

// Where the undo history reports its usage events: an undo begun, every
// step undone, the history cleared.
#pragma once

namespace qmk::model {

class IOperationHistoryEventRecorder {
public:
    virtual ~IOperationHistoryEventRecorder() = default;
    virtual void startUndo() = 0;
    virtual void undoAllOperation() = 0;
    virtual void clearOperationHistory() = 0;
};

} // namespace qmk::model

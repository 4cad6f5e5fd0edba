/*
 * Turns three undo history events into analytics records, each with the same undo action, its own
 * label and the no-data value. It keeps no state and filters nothing: OperationHistory decides
 * when an event is due.
 */
#include "qmk/userdata/OperationHistoryEventRecorder.h"

#include "qmk/analytics/GAManager.h"

namespace qmk::model {

using common::GAManager;

void OperationHistoryEventRecorder::startUndo() {
    GAManager::instance().recordEventInfo(common::EVENT_ACTION_UNDO, common::EVENT_LABEL_INUSE,
                                          common::EVENT_VALUE_NODATA);
}

void OperationHistoryEventRecorder::undoAllOperation() {
    GAManager::instance().recordEventInfo(common::EVENT_ACTION_UNDO, common::EVENT_LABEL_CONSUMED,
                                          common::EVENT_VALUE_NODATA);
}

void OperationHistoryEventRecorder::clearOperationHistory() {
    GAManager::instance().recordEventInfo(common::EVENT_ACTION_UNDO, common::EVENT_LABEL_CLEARED,
                                          common::EVENT_VALUE_NODATA);
}

} // namespace qmk::model

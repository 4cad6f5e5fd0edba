// Stored properties of the undo history: whether an Undo or a Redo would
// restore a snapshot.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/UserDataPropertyIds.h"

namespace qmk::model {

class OperationHistoryBase : public Observable {
    QMK_MODEL_BASE(OperationHistoryBase)
    QMK_PROPERTY(bool, CanUndo, OperationHistory_CanUndo, false)
    QMK_PROPERTY(bool, CanRedo, OperationHistory_CanRedo, false)
};

} // namespace qmk::model

// Stored properties of one print history entry: none (its data is a plain
// record).
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/UserDataPropertyIds.h"

namespace qmk::model {

class PrintHistoryInfoBase : public Observable {
    QMK_MODEL_BASE(PrintHistoryInfoBase)
};

} // namespace qmk::model

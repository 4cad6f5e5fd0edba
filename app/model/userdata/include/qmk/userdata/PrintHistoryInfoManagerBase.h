// Stored properties of the print history's working set: the entries, newest
// first.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/PrintHistoryInfoList.h"
#include "qmk/userdata/UserDataPropertyIds.h"

namespace qmk::model {

class PrintHistoryInfoManagerBase : public Observable {
    QMK_MODEL_BASE(PrintHistoryInfoManagerBase)
    QMK_PROPERTY(PrintHistoryInfoList, PrintHistories, PrintHistoryInfoManager_PrintHistories)
};

} // namespace qmk::model

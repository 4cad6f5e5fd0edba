// Stored properties of the print history's working set: the entries, newest
// first.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include <memory>
#include <vector>

namespace qmk::model {

using PrintHistoryInfoList = std::vector<std::shared_ptr<PrintHistoryInfo>>;

class PrintHistoryInfoManagerBase : public Observable {
    QMK_MODEL_BASE(PrintHistoryInfoManagerBase)
    QMK_PROPERTY(PrintHistoryInfoList, PrintHistories, PrintHistoryInfoManager_PrintHistories)
};

} // namespace qmk::model

// Stored properties of the print history model: a manager no operation sets.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/userdata/PrintHistoryInfoManager.h"
#include "qmk/userdata/UserDataPropertyIds.h"

#include <memory>

namespace qmk::model {

class PrintHistoryBase : public Observable {
    QMK_MODEL_BASE(PrintHistoryBase)
    QMK_PROPERTY(std::shared_ptr<PrintHistoryInfoManager>, PrintHistoryInfoManager,
                 PrintHistory_PrintHistoryInfoManager)
};

} // namespace qmk::model

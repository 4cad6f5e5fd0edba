// Reading the print history: independent copies of its entries.
#pragma once

#include "qmk/userdata/PrintHistoryInfoManagerBase.h"

namespace qmk::model {

class IPrintHistoryAccessor {
public:
    virtual ~IPrintHistoryAccessor() = default;
    // The entries as the history files hold them now, newest first.
    virtual PrintHistoryInfoList clonePrintHistories() const = 0;
};

} // namespace qmk::model

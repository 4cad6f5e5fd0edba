// Reading the print history: independent copies of its entries, and what
// could not be read.
#pragma once

#include "qmk/userdata/PrintHistoryInfoManager.h"
#include "qmk/userdata/PrintHistoryInfoManagerBase.h"

namespace qmk::model {

class IPrintHistoryAccessor {
public:
    virtual ~IPrintHistoryAccessor() = default;
    // The entries as the history files hold them now, newest first.
    virtual PrintHistoryInfoList clonePrintHistories() const = 0;
    // What the history's loads kept aside since the last call (entries and
    // an index that did not read): each is told to the user once.
    virtual UnreadablePrintHistory takeUnreadablePrintHistory() const { return {}; }
};

} // namespace qmk::model

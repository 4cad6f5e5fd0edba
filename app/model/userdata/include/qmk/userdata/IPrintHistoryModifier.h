// Changing the print history: the whole list replaced.
#pragma once

#include "qmk/userdata/PrintHistoryInfoManagerBase.h"

namespace qmk::model {

class IPrintHistoryModifier {
public:
    virtual ~IPrintHistoryModifier() = default;
    // Saves the entries as the history; the files of entries left out are
    // deleted. True when the index was written.
    virtual bool updatePrintHistories(const PrintHistoryInfoList& list) = 0;
};

} // namespace qmk::model

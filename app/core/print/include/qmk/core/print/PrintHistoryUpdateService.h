// Hands the print history list that the user confirmed in the print history
// window to the print history model, which replaces its entries and saves
// its files.
#pragma once

#include "qmk/userdata/IPrintHistoryModifier.h"

namespace qmk::service {

class PrintHistoryUpdateService {
public:
    explicit PrintHistoryUpdateService(model::IPrintHistoryModifier& history)
        : history_(history) {}

    // The model's answer: false when the history's files could not be
    // written (the list is in use, but the next start would not find it).
    bool updatePrintHistories(const model::PrintHistoryInfoList& list) {
        return history_.updatePrintHistories(list);
    }

private:
    model::IPrintHistoryModifier& history_;
};

} // namespace qmk::service

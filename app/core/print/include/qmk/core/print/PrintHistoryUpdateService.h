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

    // The model's answer is dropped.
    void updatePrintHistories(const model::PrintHistoryInfoList& list) {
        history_.updatePrintHistories(list);
    }

private:
    model::IPrintHistoryModifier& history_;
};

} // namespace qmk::service

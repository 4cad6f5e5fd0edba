// The margin level a print sets, as the printer manager's remembered
// margin/borderless level.
#pragma once

#include "qmk/printjob/IPrintMarginLevel.h"

namespace dp::print {
class PrinterManager;
}

namespace qmk::model {

class PrinterManagerMarginLevel : public IPrintMarginLevel {
public:
    explicit PrinterManagerMarginLevel(dp::print::PrinterManager& printers);

    MarginBorderlessLevel getMarginBorderlessLevel() const override;
    bool changeMarginBorderlessLevel(MarginBorderlessLevel level) override;

private:
    dp::print::PrinterManager& printers_;
};

} // namespace qmk::model

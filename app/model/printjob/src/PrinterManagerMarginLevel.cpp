#include "qmk/printjob/PrinterManagerMarginLevel.h"

#include "dp/print/PrinterManager.h"

namespace qmk::model {

PrinterManagerMarginLevel::PrinterManagerMarginLevel(dp::print::PrinterManager& printers)
    : printers_(printers) {}

// The levels count alike on both sides (4 is the standard margin).
MarginBorderlessLevel PrinterManagerMarginLevel::getMarginBorderlessLevel() const {
    return static_cast<MarginBorderlessLevel>(
        static_cast<int32_t>(printers_.getMarginBorderlessLevel().currentValue()));
}

bool PrinterManagerMarginLevel::changeMarginBorderlessLevel(MarginBorderlessLevel level) {
    return printers_.setMarginBorderlessLevel(
        static_cast<dp::MarginBorderlessLevel>(static_cast<int32_t>(level)));
}

} // namespace qmk::model

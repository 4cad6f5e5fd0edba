#include "qmk/printjob/PrinterManagerMarginLevel.h"

#include "qmk/printsettings/DpPrintSettingMarginBorderlessLevel.h"

#include "dp/print/PrinterManager.h"

namespace qmk::model {

PrinterManagerMarginLevel::PrinterManagerMarginLevel(dp::print::PrinterManager& printers)
    : printers_(printers) {}

// The two sides order the steps differently; the settings' one table
// translates (4, the standard margin, is 4 on both).
MarginBorderlessLevel PrinterManagerMarginLevel::getMarginBorderlessLevel() const {
    return DpPrintSettingMarginBorderlessLevel::toMarginBorderlessLevel(
        printers_.getMarginBorderlessLevel().currentValue());
}

bool PrinterManagerMarginLevel::changeMarginBorderlessLevel(MarginBorderlessLevel level) {
    return printers_.setMarginBorderlessLevel(
        DpPrintSettingMarginBorderlessLevel::toDpMarginBorderlessLevel(level));
}

} // namespace qmk::model

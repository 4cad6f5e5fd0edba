// The current printer's colour mode: the question and the choice.
#pragma once

#include "dp/PrintSettingEnums.h"

namespace dp::print {
class PrinterManager;
} // namespace dp::print

namespace qmk::model {

class DpPrintSettingPrintColorMode {
public:
    // The colour mode is colour; false without a current printer.
    static bool isCurrentColorModeColor();
    // Monochrome for grayscale printing, else colour.
    static bool changePrintColorMode(dp::print::PrinterManager& manager, dp::PrintColorMode mode);
};

} // namespace qmk::model

// Questions about the current printer's colour mode.
#pragma once

namespace qmk::model {

class DpPrintSettingPrintColorMode {
public:
    // The colour mode is colour; false without a current printer.
    static bool isCurrentColorModeColor();
};

} // namespace qmk::model

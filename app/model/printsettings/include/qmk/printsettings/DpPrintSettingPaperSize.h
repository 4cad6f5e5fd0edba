// Questions about the current printer's paper size.
#pragma once

namespace qmk::model {

class DpPrintSettingPaperSize {
public:
    // The current media recommends a 25 mm margin for the current paper
    // size; false without a current printer.
    static bool isRecommended25mmMarginCurrentPapersize();
};

} // namespace qmk::model

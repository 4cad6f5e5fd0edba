// Fitting the page to the roll width: the switch, the fitting mode, the
// aspect ratio kept, and the model's fit-to-roll state.
#pragma once

#include "dp/PrintSettingEnums.h"

namespace dp::print {
class FitRollSettingData;
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;
class Size;

class DpPrintSettingFitRoll {
public:
    static bool changeCurrentValue(dp::print::PrinterManager& manager, bool on);
    // Keeping the aspect ratio or fitting by the paper.
    static bool changeMode(dp::print::PrinterManager& manager, bool keepAspect);
    // The image size whose ratio fitting keeps.
    static bool changeAspectRatio(dp::print::PrinterManager& manager, const Size& size);
    static bool resetAspectRatio(dp::print::PrinterManager& manager);
    static void fetch(const dp::print::PrintSettingManager& settings, dp::FitRollMode mode,
                      PrintSetting& setting);
    static void fetch(const dp::print::FitRollSettingData& data, dp::FitRollMode mode,
                      PrintSetting& setting);
};

} // namespace qmk::model

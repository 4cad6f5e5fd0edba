// The borderless margin level between the application and the printer
// library: the two enumerations hold the same five steps in another order.
// The printer manager keeps this setting itself.
#pragma once

#include "qmk/printsettings/PrintSettingDefinitions.h"

#include "dp/PrintSettingEnums.h"

namespace dp::print {
class PrinterManager;
class MarginBorderlessLevelSettingData;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingMarginBorderlessLevel {
public:
    // -1 for a value outside 0 to 4.
    static dp::MarginBorderlessLevel toDpMarginBorderlessLevel(MarginBorderlessLevel level);
    // 0 for a value outside 0 to 4.
    static MarginBorderlessLevel toMarginBorderlessLevel(dp::MarginBorderlessLevel level);
    // True when the printer manager took the level; only then the model
    // holds it.
    static bool changeCurrentMarginBorderlessLevel(dp::print::PrinterManager& manager,
                                                   PrintSetting& setting,
                                                   MarginBorderlessLevel level);
    static void fetch(const dp::print::PrinterManager& manager, PrintSetting& setting);
    // The list and the level out of the printer manager's level setting.
    static void fetch(const dp::print::MarginBorderlessLevelSettingData& data,
                      PrintSetting& setting);
};

} // namespace qmk::model

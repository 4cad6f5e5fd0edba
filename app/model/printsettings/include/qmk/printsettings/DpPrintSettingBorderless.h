// Printing without borders, and the user's choice to force it on wherever
// it is allowed.
#pragma once

namespace dp::print {
class BorderlessPrintSettingData;
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingBorderless {
public:
    static bool changeCurrentBorderless(dp::print::PrinterManager& manager, bool on);
    // False also when the choice is the one already held.
    static bool changeBorderlessPrintForceON(dp::print::PrinterManager& manager, bool on);
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static void fetch(const dp::print::BorderlessPrintSettingData& data, PrintSetting& setting);
};

} // namespace qmk::model

// Printing in one direction only.
#pragma once

namespace dp::print {
class PrinterManager;
class PrintHeadWaySettingData;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingPrintHeadWay {
public:
    // Receives no model, so a change reaches the model's setting only when a later fetch reads it
    // back from the library.
    static bool changeCurrentPrintHeadWay(dp::print::PrinterManager& manager, bool oneWay);
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    // Works from this one setting's data alone, without a settings manager.
    static void fetch(const dp::print::PrintHeadWaySettingData& data, PrintSetting& setting);
};

} // namespace qmk::model

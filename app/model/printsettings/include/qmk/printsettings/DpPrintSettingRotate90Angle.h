// Turning a portrait page by 90 degrees on roll paper.
#pragma once

namespace dp::print {
class PrinterManager;
class PrintSettingManager;
class Rotate90AngleSettingData;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingRotate90Angle {
public:
    static bool changeCurrentValue(dp::print::PrinterManager& manager, bool on);
    // False when the library has the turn on for a paper that cannot turn:
    // the caller then switches it off.
    static bool fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static bool fetch(const dp::print::Rotate90AngleSettingData& data, PrintSetting& setting);
};

} // namespace qmk::model

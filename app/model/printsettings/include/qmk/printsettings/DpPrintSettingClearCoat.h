// The clear coat between the printer library and the print settings model:
// the coatings allowed, the current one and the state of the control, which
// is enabled only when coating everything is offered.
#pragma once

#include <cstdint>

namespace dp::print {
class ClearCoatSettingData;
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingClearCoat {
public:
    static bool changeCurrentIndex(dp::print::PrinterManager& manager, PrintSetting& setting,
                                   int32_t index);
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static void fetch(const dp::print::ClearCoatSettingData& data, PrintSetting& setting);
};

} // namespace qmk::model

// The print quality between the printer library and the print settings
// model: the five library levels as the model's list, the current index,
// and the choice of an entry or of the finest quality.
#pragma once

#include <cstdint>

namespace dp::print {
class PrinterManager;
class PrintQualitySettingData;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingPrintQuality {
public:
    // True when the library took the quality of the model's entry at index.
    static bool changeCurrentIndex(dp::print::PrinterManager& manager, PrintSetting& setting,
                                   int32_t index, bool useCustom);
    static bool changeUseFinestQuality(dp::print::PrinterManager& manager, PrintSetting& setting,
                                       bool flag);
    // useCustom may be null: the model's custom-quality flag then stays.
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting,
                      const bool* useCustom);
    static void fetch(const dp::print::PrintQualitySettingData& data, PrintSetting& setting,
                      const bool* useCustom);
};

} // namespace qmk::model

// The print purpose between the printer library and the print settings
// model: the purposes the printer allows, the current one and the state of
// the control, which shows only with fluorescent ink.
#pragma once

#include <cstdint>

namespace dp::print {
class PrinterManager;
class PrintPurposeSettingData;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingPrintPurpose {
public:
    static bool changeCurrentIndex(dp::print::PrinterManager& manager, PrintSetting& setting,
                                   int32_t index);
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static void fetch(const dp::print::PrintPurposeSettingData& data, bool fluorescenceEnabled,
                      PrintSetting& setting);
};

} // namespace qmk::model

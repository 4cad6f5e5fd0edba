// What a print's usage report reads of the current printer's settings:
// the printer's name, the chosen media, paper and bin, and the settings whose
// report depends on whether they apply to the current printer.
#pragma once

#include <dp/PrintSettingEnums.h>

#include <cstdint>
#include <string>

namespace qmk::service {

struct GAPrinterSettings {
    std::string deviceName;
    std::string mediaType;
    std::string paperSize;
    std::string inputBin;
    bool rollMediaWidthApplies = false;
    dp::RollMediaWidth rollMediaWidth = dp::RollMediaWidth::Roll8in;
    bool fitRollApplies = false;
    dp::PrintColorMode colorMode = dp::PrintColorMode::Color;
    int32_t printQuality = 0;
    bool borderlessApplies = false;
    bool borderless = false;
    bool rotate90Applies = false;
    bool rotate90 = false;
    dp::ClearCoat clearCoat = dp::ClearCoat::Auto;
    dp::PrintPurpose printPurpose = dp::PrintPurpose::Photo;
};

} // namespace qmk::service

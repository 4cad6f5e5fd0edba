// The bit depth a job prints with: the current quality's depth, raised to
// 16 bits when the printable's images need it.
#pragma once

#include "qmk/image/ImageDataFormat.h"

#include "dp/PrintSettingEnums.h"

namespace dp::print {
class PrinterManager;
class PrintSettingBitDepthSettingData;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class IImageRootAccessor;
class IPrintable;
class PrintSetting;

class DpPrintSettingBitDepth {
public:
    // False without a current printer; else the library's answer to the
    // depth, which the model holds already even when the library refuses it.
    static bool updatePrintBitInfo(dp::print::PrinterManager& manager, PrintSetting& setting,
                                   const IImageRootAccessor& imageRoot,
                                   const IPrintable& printable);
    // The same with the quality's bits and the images' need given.
    static bool updatePrintBitInfo(dp::print::PrinterManager& manager, PrintSetting& setting,
                                   unsigned short qualityBits, bool imagesNeed16Bits);
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static void fetch(const dp::print::PrintSettingBitDepthSettingData& data,
                      PrintSetting& setting);
    // 16, 8, or none for any other value.
    static BitDepth convertDPValueToSettingValue(dp::BitDepthPrinting value);
};

} // namespace qmk::model

/*
 * Chooses between 8 and 16 bits for printing and gives the same choice to the print setting and to
 * the printer manager. The choice depends on the current printer's value for the print quality and
 * on what the images need. Fetching goes the other way and puts the depth reported by the library
 * into the print setting.
 */
#include "qmk/printsettings/DpPrintSettingBitDepth.h"

#include "qmk/layout/IPrintable.h"
#include "qmk/printsettings/PrintSetting.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingBitDepth::updatePrintBitInfo(dp::print::PrinterManager& manager,
                                                PrintSetting& setting,
                                                const IImageRootAccessor& imageRoot,
                                                const IPrintable& printable) {
    const auto configuration = manager.currentPrinter();
    if (!configuration) {
        return false;
    }
    const auto bits = configuration->bitByPrintQuality();
    // The images are examined only when the quality gives 8, because any other value leads to 16
    // bits anyway.
    return updatePrintBitInfo(manager, setting, bits,
                              bits == 8 && printable.isNecessaryToProcessWith16Bits(imageRoot));
}

bool DpPrintSettingBitDepth::updatePrintBitInfo(dp::print::PrinterManager& manager,
                                                PrintSetting& setting, unsigned short qualityBits,
                                                bool imagesNeed16Bits) {
    // This overload can also be called directly, so it checks for a printer itself. Without one
    // the print setting stays unchanged.
    if (!manager.currentPrinter()) {
        return false;
    }
    // Only 8 without demanding images stays at 8 bits. A quality of 8 with images that need more
    // gives 16, and so does any value other than 8.
    if (qualityBits == 8 && !imagesNeed16Bits) {
        setting.setPrintSettingBitDepth(BitDepth::Bits8);
        return manager.setPrintSettingBitDepth(dp::BitDepthPrinting::Bit8);
    }
    setting.setPrintSettingBitDepth(BitDepth::Bits16);
    return manager.setPrintSettingBitDepth(dp::BitDepthPrinting::Bit16);
}

void DpPrintSettingBitDepth::fetch(const dp::print::PrintSettingManager& settings,
                                   PrintSetting& setting) {
    fetch(settings.printSettingBitDepth(), setting);
}

void DpPrintSettingBitDepth::fetch(const dp::print::PrintSettingBitDepthSettingData& data,
                                   PrintSetting& setting) {
    // The current value is read only when the setting is available; otherwise the depth becomes
    // None.
    setting.setPrintSettingBitDepth(data.status() == dp::PrintSettingStatus::Available
                                        ? convertDPValueToSettingValue(data.currentValue())
                                        : BitDepth::None);
}

BitDepth DpPrintSettingBitDepth::convertDPValueToSettingValue(dp::BitDepthPrinting value) {
    switch (value) {
    case dp::BitDepthPrinting::Bit16:
        return BitDepth::Bits16;
    case dp::BitDepthPrinting::Bit8:
        return BitDepth::Bits8;
    }
    // Reached when the library's value is neither of the two named depths.
    return BitDepth::None;
}

} // namespace qmk::model

/*
 * Takes a snapshot of the current printer's settings for the analytics reports. Each call asks the
 * manager for its current printer and copies the values into a plain struct, with nothing cached,
 * so later changes in the library show up on the next call. With no current printer the result is
 * empty.
 */
#include "qmk/serviceanalytics/GAPrinterManagerSettingsSource.h"

#include "dp/PrintSettingStatus.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::service {

// Holds a reference, so the manager must outlive this object.
GAPrinterManagerSettingsSource::GAPrinterManagerSettingsSource(dp::print::PrinterManager& printers)
    : printers_(printers) {}

std::optional<GAPrinterSettings> GAPrinterManagerSettingsSource::currentPrinterSettings() const {
    const auto printer = printers_.currentPrinter();
    if (!printer) {
        return std::nullopt;
    }
    constexpr auto kApplies = dp::PrintSettingStatus::Available;
    GAPrinterSettings s;
    s.deviceName = printer->printerInfo().deviceName();
    s.mediaType = printer->media().currentValue();
    s.paperSize = printer->papersize().currentValue();
    s.inputBin = printer->inputBin().currentValue();
    const auto roll = printer->rollMediaWidth();
    // The value below is copied even when this flag is false, so readers must check the flag
    // first.
    s.rollMediaWidthApplies = roll.status() == kApplies;
    s.rollMediaWidth = roll.currentValue();
    s.fitRollApplies = printer->fitRoll().status() == kApplies;
    s.colorMode = printer->colorMode().currentValue();
    s.printQuality = static_cast<int32_t>(printer->printQuality().currentValue());
    const auto borderless = printer->borderlessPrint();
    s.borderlessApplies = borderless.status() == kApplies;
    s.borderless = borderless.currentValue() == dp::BorderlessPrint::On;
    const auto rotate = printer->rotate90Angle();
    s.rotate90Applies = rotate.status() == kApplies;
    s.rotate90 = rotate.currentValue();
    s.clearCoat = printer->clearCoat().currentValue();
    s.printPurpose = printer->printPurpose().currentValue();
    return s;
}

} // namespace qmk::service

// The current printer's settings as the printer library's printer manager
// holds them; a setting applies when its status is Available.
#pragma once

#include "qmk/serviceanalytics/IGAPrinterSettingsSource.h"

namespace dp::print {
class PrinterManager;
}

namespace qmk::service {

class GAPrinterManagerSettingsSource : public IGAPrinterSettingsSource {
public:
    explicit GAPrinterManagerSettingsSource(dp::print::PrinterManager& printers);

    std::optional<GAPrinterSettings> currentPrinterSettings() const override;

private:
    dp::print::PrinterManager& printers_;
};

} // namespace qmk::service

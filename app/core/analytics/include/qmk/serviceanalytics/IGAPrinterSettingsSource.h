// Where a print's usage report reads the current printer's settings.
#pragma once

#include "qmk/serviceanalytics/GAPrinterSettings.h"

#include <optional>

namespace qmk::service {

class IGAPrinterSettingsSource {
public:
    virtual ~IGAPrinterSettingsSource() = default;
    // Empty when there is no current printer.
    virtual std::optional<GAPrinterSettings> currentPrinterSettings() const = 0;
};

} // namespace qmk::service

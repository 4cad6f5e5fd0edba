// The current USB location id of a registered USB printer (the print job
// manager re-finds a printer that was not at its old location id).
#pragma once

#include "dp/Export.h"

#include <string>

namespace dp::print {

class DP_EXPORT LocationIdValidator {
public:
    // The decimal location id of the attached USB printer whose model ("MDL")
    // equals printerName and whose serial number ("PSE") equals serialNo,
    // both compared byte for byte; locationId unchanged when there is none.
    static std::string validateLocationId(const std::string& locationId,
                                          const std::string& printerName,
                                          const std::string& serialNo);

    // The value of the first "key:value" field of the IEEE 1284 device id
    // whose text contains key and that has exactly one ":"; empty when none
    // does.
    static std::string deviceIdAtKey(const std::string& key, const std::string& deviceId);
};

} // namespace dp::print

// The current USB location id of a registered USB printer.
#pragma once

#include <string>

namespace dp::print {

class LocationIdValidator {
public:
    // The decimal location id of the attached USB printer whose model equals
    // printerName and whose serial number equals serialNo; locationId
    // unchanged when there is none.
    static std::string validateLocationId(const std::string& locationId,
                                          const std::string& printerName,
                                          const std::string& serialNo);
};

} // namespace dp::print

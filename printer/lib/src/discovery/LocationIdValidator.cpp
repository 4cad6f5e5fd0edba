// The USB location check. The library has no USB device walk yet, so no
// attached printer is ever found and the given location id stands.
#include "discovery/LocationIdValidator.h"

namespace dp::print {

std::string LocationIdValidator::validateLocationId(const std::string& locationId,
                                                    const std::string& /*printerName*/,
                                                    const std::string& /*serialNo*/) {
    return locationId;
}

} // namespace dp::print

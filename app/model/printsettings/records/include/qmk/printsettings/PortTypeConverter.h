// Port kinds between the printer library's records and the application's.
#pragma once

#include "qmk/printsettings/PortType.h"

#include "dp/discovery/PrinterInfo.h"

namespace qmk::model {

class PortTypeConverter {
public:
    // IPv6 and USB keep their meaning; every other kind reads as IPv4.
    static PortType convertDplToQmk(dp::discovery::PrinterPortType type);
    // IPv6 and USB keep their meaning; every other value goes back as IPv4.
    static dp::discovery::PrinterPortType convertQmkToDpl(PortType type);
};

} // namespace qmk::model

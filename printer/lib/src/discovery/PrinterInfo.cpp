// The record of a printer found or registered.
#include "dp/discovery/PrinterInfo.h"

#include <utility>

namespace dp::discovery {

// A plain value record: the long constructor stores what it is given, and the copy and move
// operations are the member by member defaults.
PrinterInfo::PrinterInfo() = default;

// No argument is checked or normalized. Several neighbours share a type, such as the five strings
// or isWlan and isV4addr, so swapped arguments would still compile.
PrinterInfo::PrinterInfo(const std::string& deviceName, const std::string& printerName,
                         const std::string& serialNo, const std::string& portName,
                         const std::string& friendlyName, unsigned int driverVersion, int isWlan,
                         int isV4addr, PrinterPortType portType, unsigned int locationId,
                         int nicIndex, const DeviceIds& deviceIds)
    : deviceName_(deviceName)
    , printerName_(printerName)
    , serialNo_(serialNo)
    , portName_(portName)
    , friendlyName_(friendlyName)
    , driverVersion_(driverVersion)
    , isWlan_(isWlan)
    , isV4addr_(isV4addr)
    , portType_(portType)
    , locationId_(locationId)
    , nicIndex_(nicIndex)
    , deviceIds_(deviceIds) {}

PrinterInfo::PrinterInfo(const PrinterInfo&) = default;
// Being noexcept, this lets a std::vector of printers move its elements when it grows; otherwise
// it would copy them.
PrinterInfo::PrinterInfo(PrinterInfo&&) noexcept = default;
PrinterInfo& PrinterInfo::operator=(const PrinterInfo&) = default;
PrinterInfo& PrinterInfo::operator=(PrinterInfo&&) noexcept = default;
PrinterInfo::~PrinterInfo() = default;

} // namespace dp::discovery

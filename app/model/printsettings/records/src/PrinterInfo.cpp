/*
 * Describes one printer by its names, serial number, driver version and connection. Copies get a
 * PrinterID of their own instead of sharing it. compare() lets the port type choose which
 * connection fields count, and the two make functions build texts from their arguments alone.
 */
#include "qmk/printsettings/PrinterInfo.h"

namespace qmk::model {

PrinterInfo::~PrinterInfo() = default;
namespace {

// The connection text of a USB printer.
const std::string PORT_TYPE_USB = "USB";

} // namespace

PrinterInfo::PrinterInfo() {
    // A new record starts with a blank PrinterID rather than a null one.
    setForSelfPrinterId(PrinterID::create());
}

// The base is default-constructed, so its fields are copied one by one below. A new field needs a
// line here and in operator=, or one kind of copy loses it.
PrinterInfo::PrinterInfo(const PrinterInfo& other)
    : PrinterInfoBase()
    , deviceIDs_(other.deviceIDs_) {
    const auto otherId = other.getPrinterId();
    // A source without an id yields a blank PrinterID, not null.
    setForSelfPrinterId(otherId ? PrinterID::create(otherId->getId(), otherId->getIndex())
                                : PrinterID::create());
    setForSelfName(other.getName());
    setForSelfPortName(other.getPortName());
    setForSelfDeviceName(other.getDeviceName());
    setForSelfSerialNo(other.getSerialNo());
    setForSelfFriendlyName(other.getFriendlyName());
    setForSelfDriverVersion(other.getDriverVersion());
    setForSelfIsWlan(other.getIsWlan());
    setForSelfIsV4Addr(other.getIsV4Addr());
    setForSelfPortType(other.getPortType());
    setForSelfLocationId(other.getLocationId());
    setForSelfNicIndex(other.getNicIndex());
}

PrinterInfo& PrinterInfo::operator=(const PrinterInfo& other) {
    // Assigning a record to itself must not swap its PrinterID for a new object.
    if (this == &other) {
        return *this;
    }
    const auto otherId = other.getPrinterId();
    setPrinterId(otherId ? PrinterID::create(otherId->getId(), otherId->getIndex())
                         : PrinterID::create());
    setName(other.getName());
    setPortName(other.getPortName());
    setDeviceName(other.getDeviceName());
    setSerialNo(other.getSerialNo());
    setFriendlyName(other.getFriendlyName());
    setDriverVersion(other.getDriverVersion());
    setIsWlan(other.getIsWlan());
    setIsV4Addr(other.getIsV4Addr());
    setPortType(other.getPortType());
    setLocationId(other.getLocationId());
    setNicIndex(other.getNicIndex());
    deviceIDs_ = other.deviceIDs_;
    return *this;
}

std::shared_ptr<PrinterInfo> PrinterInfo::create() {
    return createInstance<PrinterInfo, PrinterInfoBase>();
}

bool PrinterInfo::compare(const std::string& name, const std::string& serialNo, PortType portType,
                          const std::string& portName, uint32_t locationId,
                          int32_t nicIndex) const {
    // These three must match whatever the port type is.
    if (getName() != name || getPortType() != portType || getSerialNo() != serialNo) {
        return false;
    }
    switch (portType) {
    // USB ignores the port name, so the same printer still matches on another port.
    case PortType::Usb:
        return true;
    // Only IPv6 also compares the location id and the nic index.
    case PortType::IPv6:
        return getPortName() == portName && getLocationId() == locationId &&
               getNicIndex() == nicIndex;
    case PortType::IPv4:
        return getPortName() == portName;
    // An unlisted port type does not match, even when the record holds the same one.
    default:
        return false;
    }
}

std::string PrinterInfo::makePrinterUniqueName(const std::string& name, PortType portType,
                                               const std::string& portName,
                                               const std::string& serialNo) {
    // USB printers are told apart by serial number, others by port name: name "P" gives "P USB S1"
    // for serial "S1", or "P X" for port "X".
    if (portType == PortType::Usb) {
        return name + " " + PORT_TYPE_USB + " " + serialNo;
    }
    return name + " " + portName;
}

std::string PrinterInfo::makeConnectionName(PortType portType, const std::string& portName) {
    return portType == PortType::Usb ? PORT_TYPE_USB : portName;
}

} // namespace qmk::model

// One registered or found printer as the application describes it: its
// identity in the registered list, names, connection and the device id pairs
// the printer library delivered.
#pragma once

#include "qmk/printsettings/PrinterInfoBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class PrinterInfo : public PrinterInfoBase {
public:
    using DeviceIds = std::vector<std::pair<std::string, std::string>>;

    // Every property at its initial value, a new identity (id 0, index 0).
    PrinterInfo();
    // A new identity with the source's id and index, every other value copied.
    PrinterInfo(const PrinterInfo& other);
    // A new identity (always announced), every other value through its
    // setter, so observers hear of each value that differs.
    PrinterInfo& operator=(const PrinterInfo& other);
    ~PrinterInfo() override;

    static std::shared_ptr<PrinterInfo> create();

    void setDeviceIDs(const DeviceIds& ids) { deviceIDs_ = ids; }
    DeviceIds getDeviceIDs() const { return deviceIDs_; }

    // Whether this record describes the printer of that identity: name, port
    // kind and serial number equal, then for IPv4 the address, for IPv6 the
    // address, location and interface; a USB printer needs nothing more.
    bool compare(const std::string& name, const std::string& serialNo, PortType portType,
                 const std::string& portName, uint32_t locationId, int32_t nicIndex) const;

    // "<name> USB <serial>" for a USB printer, else "<name> <port name>".
    static std::string makePrinterUniqueName(const std::string& name, PortType portType,
                                             const std::string& portName,
                                             const std::string& serialNo);
    // "USB" for a USB printer, else the port name.
    static std::string makeConnectionName(PortType portType, const std::string& portName);

private:
    DeviceIds deviceIDs_;
};

} // namespace qmk::model

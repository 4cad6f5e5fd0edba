// One printer, as a search found it or as the registered-printer store keeps it.
#pragma once

#include "dp/Export.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace dp::discovery {

// How the printer is reached.
enum class PrinterPortType : std::int32_t {
    IPv4 = 1,
    IPv6 = 2,
    Usb = 3,
    // The search reported no port kind.
    Unknown = -1,
};

class DP_EXPORT PrinterInfo {
public:
    using DeviceIds = std::vector<std::pair<std::string, std::string>>;

    // Empty strings, numbers 0, port type IPv4, no device ids.
    PrinterInfo();
    PrinterInfo(const std::string& deviceName, const std::string& printerName,
                const std::string& serialNo, const std::string& portName,
                const std::string& friendlyName, unsigned int driverVersion, int isWlan,
                int isV4addr, PrinterPortType portType, unsigned int locationId, int nicIndex,
                const DeviceIds& deviceIds);
    // Copies, moves and the destructor are made in the source file, not by
    // every user that copies a record.
    PrinterInfo(const PrinterInfo&);
    PrinterInfo(PrinterInfo&&) noexcept;
    PrinterInfo& operator=(const PrinterInfo&);
    PrinterInfo& operator=(PrinterInfo&&) noexcept;
    ~PrinterInfo();

    // The model name; the search's supported-model check compares it.
    std::string deviceName() const { return deviceName_; }
    // The discovery plug-in reports the model name here too, Bonjour the
    // service instance name; the USB location check compares the device's model with it.
    std::string printerName() const { return printerName_; }
    std::string serialNo() const { return serialNo_; }
    // The address text of a network printer, the plug-in's port text of a USB one.
    std::string portName() const { return portName_; }
    std::string friendlyName() const { return friendlyName_; }
    unsigned int driverVersion() const { return driverVersion_; }
    // As the search reported it; never interpreted.
    int isWlan() const { return isWlan_; }
    // 1 when portName() is an IPv4 address.
    int isV4addr() const { return isV4addr_; }
    PrinterPortType portType() const { return portType_; }
    // The USB location id of a USB printer, else 0.
    unsigned int locationId() const { return locationId_; }
    // The network interface the printer answered on (an IPv6 address's scope id).
    int nicIndex() const { return nicIndex_; }
    // The device-id fields in the order received; keys may repeat.
    DeviceIds deviceIds() const { return deviceIds_; }

private:
    std::string deviceName_;
    std::string printerName_;
    std::string serialNo_;
    std::string portName_;
    std::string friendlyName_;
    unsigned int driverVersion_ = 0;
    int isWlan_ = 0;
    int isV4addr_ = 0;
    PrinterPortType portType_ = PrinterPortType::IPv4;
    unsigned int locationId_ = 0;
    int nicIndex_ = 0;
    DeviceIds deviceIds_;
};

} // namespace dp::discovery

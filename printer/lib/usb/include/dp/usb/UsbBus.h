// The USB layer every user of USB printers goes through: it lists the
// printer interfaces of the devices attached now, opens a device by its
// location id (LocationId.h) and carries control requests, bulk transfers
// and the printer class's soft reset.
//
// Two backends: libusb-1.0, or, when MQT_VIRTUAL_USB names a folder, the
// virtual bus of VirtualBus.h that printer emulators join.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dp::usb {

enum class Status : uint8_t {
    Ok = 0,
    NotFound = 1,      // no device at that location id
    Busy = 2,          // the device is held by another client
    InterfaceBusy = 3, // its printer interface is held by a driver that will not let go
    NotReady = 4,      // the device does not take the interface yet (starting, resetting)
    Stall = 5,         // the endpoint or the request stalled
    Timeout = 6,
    Io = 7,           // the transfer failed
    Gone = 8,         // the device went away
    NoAccess = 9,     // no permission to open it
    Invalid = 10,     // a bad argument, or an unusable bus
    Unsupported = 11, // the device lacks what was asked (a printer interface, an endpoint)
};

const char* statusText(Status status);

// One printer interface (class 7, subclass 1) of an attached device.
struct PrinterInterface {
    uint32_t locationId = 0;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint8_t configurationValue = 0; // from 1
    uint8_t interfaceNumber = 0;
    uint8_t alternateSetting = 0; // from 0
    uint8_t protocol = 0;         // 1 unidirectional, 2 bidirectional, 3 IEEE 1284.4
    bool operator==(const PrinterInterface&) const = default;
};

inline constexpr uint8_t kPrinterClass = 7;
inline constexpr uint8_t kPrinterSubclass = 1;

// An open device with its printer interface claimed; the destructor releases
// the interface and closes the device. Calls on one device are serialised.
class Device {
public:
    virtual ~Device() = default;
    virtual const PrinterInterface& printerInterface() const = 0;

    // A control request whose data come from the device; *received holds
    // exactly the bytes that came back (at most length).
    virtual Status controlIn(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index,
                             uint16_t length, std::vector<uint8_t>* received,
                             std::chrono::milliseconds timeout) = 0;
    // Writes the bytes to the bulk-out endpoint; *written counts what the
    // device took, also when the write fails part-way.
    virtual Status bulkWrite(const uint8_t* data, size_t size, size_t* written,
                             std::chrono::milliseconds timeout) = 0;
    // Reads at most capacity bytes from the bulk-in endpoint, waiting up to
    // the time-out for the device to send. A read ends with the device's
    // transfer: it never holds the end of one transfer and the start of the
    // next. Time-out 0 takes only what is there.
    virtual Status bulkRead(uint8_t* buffer, size_t capacity, size_t* received,
                            std::chrono::milliseconds timeout) = 0;
    // The printer class's SOFT_RESET: the printer drops what it holds and
    // both pipes start afresh.
    virtual Status softReset() = 0;
};

// GET_DEVICE_ID of the device's printer interface: class request 0xA1,
// request 0, value configuration value - 1, index interface number * 256 +
// alternate setting, 1024 bytes. *reply holds exactly the bytes received:
// the two-byte big-endian length (counting itself) and the IEEE 1284 text,
// as far as the device sent them.
Status readDeviceId(Device& device, std::vector<uint8_t>* reply);
inline constexpr uint16_t kDeviceIdRequestLength = 1024;

class Bus {
public:
    virtual ~Bus() = default;

    // The virtual bus in $MQT_VIRTUAL_USB when that is set, else libusb. Null,
    // with a message, when it cannot be opened.
    static std::unique_ptr<Bus> open(std::string* error);
    // The virtual bus in this folder: an absolute path to a folder of this
    // user's that no one else may enter, short enough for its sockets.
    static std::unique_ptr<Bus> openVirtual(const std::string& folder, std::string* error);
    static std::unique_ptr<Bus> openLibusb(std::string* error);

    // The printer interfaces of every device attached now, by location id
    // and then interface number.
    virtual Status printerInterfaces(std::vector<PrinterInterface>* out) = 0;
    // Opens the device and claims that printer interface.
    virtual Status openDevice(const PrinterInterface& which, std::unique_ptr<Device>* out) = 0;
    // Opens the device at the location id and claims its printer interface,
    // a bidirectional one when it has several.
    Status openDevice(uint32_t locationId, std::unique_ptr<Device>* out);
};

// The printer interface of those at the location id that openDevice takes.
const PrinterInterface* preferredInterface(const std::vector<PrinterInterface>& all,
                                           uint32_t locationId);

} // namespace dp::usb

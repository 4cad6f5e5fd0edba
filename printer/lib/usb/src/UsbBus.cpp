// What the backends share: the status texts, GET_DEVICE_ID, the choice of
// the printer interface and of the backend.
#include "dp/usb/UsbBus.h"

#include <cstdlib>

namespace dp::usb {

// The texts are literals, so callers needn't free or copy them. The switch has no default, and a
// value without a case reaches the last return.
const char* statusText(Status status) {
    switch (status) {
    case Status::Ok:
        return "ok";
    case Status::NotFound:
        return "no such device";
    case Status::Busy:
        return "the device is held by another client";
    case Status::InterfaceBusy:
        return "the printer interface is held by a driver";
    case Status::NotReady:
        return "the device is not ready";
    case Status::Stall:
        return "the endpoint stalled";
    case Status::Timeout:
        return "timed out";
    case Status::Io:
        return "the transfer failed";
    case Status::Gone:
        return "the device went away";
    case Status::NoAccess:
        return "no permission to open the device";
    case Status::Invalid:
        return "invalid argument";
    case Status::Unsupported:
        return "not supported by the device";
    }
    return "unknown status";
}

Status readDeviceId(Device& device, std::vector<uint8_t>* reply) {
    if (reply == nullptr)
        return Status::Invalid;
    reply->clear();
    const PrinterInterface& which = device.printerInterface();
    if (which.configurationValue == 0)
        return Status::Invalid;
    // The request counts configurations from 0 while configurationValue counts from 1, so value 1
    // is sent as 0. The test above keeps 0 from wrapping to 65535.
    const auto value = static_cast<uint16_t>(which.configurationValue - 1);
    // The interface goes in the high byte and the alternate setting in the low one: interface 1
    // with setting 2 gives 258.
    const auto index = static_cast<uint16_t>(which.interfaceNumber * 256 + which.alternateSetting);
    return device.controlIn(0xA1, 0, value, index, kDeviceIdRequestLength, reply,
                            std::chrono::milliseconds(5000));
}

// The first entry with protocol 2 at the location wins, otherwise the first entry there, otherwise
// null. The result points into the vector and is good only while that stays unchanged.
const PrinterInterface* preferredInterface(const std::vector<PrinterInterface>& all,
                                           uint32_t locationId) {
    const PrinterInterface* found = nullptr;
    for (const PrinterInterface& candidate : all) {
        if (candidate.locationId != locationId)
            continue;
        if (candidate.protocol == 2)
            return &candidate;
        if (found == nullptr)
            found = &candidate;
    }
    return found;
}

Status Bus::openDevice(uint32_t locationId, std::unique_ptr<Device>* out) {
    if (out == nullptr)
        return Status::Invalid;
    out->reset();
    std::vector<PrinterInterface> all;
    if (const Status listed = printerInterfaces(&all); listed != Status::Ok)
        return listed;
    // Points into the local list, which lives until the nested openDevice returns.
    const PrinterInterface* which = preferredInterface(all, locationId);
    return which != nullptr ? openDevice(*which, out) : Status::NotFound;
}

std::unique_ptr<Bus> Bus::open(std::string* error) {
    // An empty variable counts as unset. If the virtual bus can't be opened the result is null,
    // with no fallback to libusb.
    if (const char* folder = std::getenv("MQT_VIRTUAL_USB"); folder != nullptr && *folder != '\0')
        return openVirtual(folder, error);
    return openLibusb(error);
}

} // namespace dp::usb

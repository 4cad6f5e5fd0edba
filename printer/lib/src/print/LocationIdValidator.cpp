// The USB location check: walks the printer interfaces attached now, reads
// each one's IEEE 1284 device id and takes the location id of the one whose
// model and serial number are the registered printer's. Every failure on the
// way only passes that interface over.
#include "dp/print/LocationIdValidator.h"

#include "dp/usb/UsbBus.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace dp::print {

namespace {

// The device id text of a GET_DEVICE_ID reply: the length the first two
// bytes announce (big-endian, counting themselves), never more than came
// back, up to the first NUL.
std::string deviceIdText(const std::vector<std::uint8_t>& reply) {
    if (reply.size() < 2)
        return {};
    const std::size_t announced = (static_cast<std::size_t>(reply[0]) << 8) | reply[1];
    if (announced < 2)
        return {};
    const std::size_t size = std::min(announced - 2, reply.size() - 2);
    const auto begin = reply.begin() + 2;
    const auto end = std::find(begin, begin + static_cast<std::ptrdiff_t>(size), std::uint8_t{0});
    return std::string(begin, end);
}

} // namespace

std::string LocationIdValidator::validateLocationId(const std::string& locationId,
                                                    const std::string& printerName,
                                                    const std::string& serialNo) {
    std::string error;
    const std::unique_ptr<usb::Bus> bus = usb::Bus::open(&error);
    if (!bus)
        return locationId;
    std::vector<usb::PrinterInterface> interfaces;
    if (bus->printerInterfaces(&interfaces) != usb::Status::Ok)
        return locationId;

    for (const usb::PrinterInterface& which : interfaces) {
        if (which.configurationValue == 0)
            continue;
        // A device another client holds now is passed over.
        std::unique_ptr<usb::Device> device;
        if (bus->openDevice(which, &device) != usb::Status::Ok || !device)
            continue;
        std::vector<std::uint8_t> reply;
        if (usb::readDeviceId(*device, &reply) != usb::Status::Ok || reply.size() < 2)
            continue;
        const std::string text = deviceIdText(reply);
        const std::string model = deviceIdAtKey("MDL", text);
        const std::string serial = deviceIdAtKey("PSE", text);
        if (model.empty() || serial.empty() || model != printerName || serial != serialNo)
            continue;
        return std::to_string(which.locationId);
    }
    return locationId;
}

std::string LocationIdValidator::deviceIdAtKey(const std::string& key,
                                               const std::string& deviceId) {
    std::size_t start = 0;
    while (start <= deviceId.size()) {
        std::size_t end = deviceId.find(';', start);
        if (end == std::string::npos)
            end = deviceId.size();
        const std::string field = deviceId.substr(start, end - start);
        const std::size_t colon = field.find(':');
        if (field.find(key) != std::string::npos && colon != std::string::npos &&
            field.find(':', colon + 1) == std::string::npos) {
            return field.substr(colon + 1);
        }
        start = end + 1;
    }
    return {};
}

} // namespace dp::print

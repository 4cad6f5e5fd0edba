/*
 * Packs a device's place into 32 bits and unpacks it again, with the bus in the top byte and then
 * one hex digit for each port. Bus 1 with ports 2 and 3 gives 0x01230000.
 */
#include "dp/usb/LocationId.h"

namespace dp::usb {

std::optional<uint32_t> composeLocationId(unsigned bus, std::span<const uint8_t> ports) {
    if (bus > 0xFF || ports.size() > kMaxPortLevels)
        return std::nullopt;
    uint32_t id = static_cast<uint32_t>(bus) << 24;
    int shift = 20;
    for (const uint8_t port : ports) {
        // 0 ends the path when unpacking, so it can't be a port.
        if (port == 0 || port > 0xF)
            return std::nullopt;
        id |= static_cast<uint32_t>(port) << shift;
        shift -= 4;
    }
    return id;
}

LocationPath decomposeLocationId(uint32_t locationId) {
    LocationPath path;
    path.bus = locationId >> 24;
    for (int shift = 20; shift >= 0; shift -= 4) {
        const auto port = static_cast<uint8_t>((locationId >> shift) & 0xF);
        if (port == 0)
            break;
        path.ports.push_back(port);
    }
    return path;
}

} // namespace dp::usb

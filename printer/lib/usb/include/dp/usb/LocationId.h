// USB location ids: the bus number in the top byte and the port path below
// it, one hub level per nibble from bits 20-23 down, ended by a zero nibble.
// Bus 20, port 1 of the root hub, then port 3 of the hub there: 0x14130000.
// Every part of the system composes location ids with this one function.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dp::usb {

// The hub levels a location id can hold.
inline constexpr size_t kMaxPortLevels = 6;

// The location id of the device at the port path on the bus; none when the
// bus is above 255, a port is 0 or above 15, or the path is deeper than six
// levels.
std::optional<uint32_t> composeLocationId(unsigned bus, std::span<const uint8_t> ports);

struct LocationPath {
    unsigned bus = 0;
    std::vector<uint8_t> ports; // from the root hub down
    bool operator==(const LocationPath&) const = default;
};

// The bus and the ports down to the first zero nibble.
LocationPath decomposeLocationId(uint32_t locationId);

} // namespace dp::usb

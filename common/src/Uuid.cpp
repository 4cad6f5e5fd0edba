// Uuid: version 4 identifiers from the kernel's random source.
#include "qmk/common/Uuid.h"

#include <cstdint>
#include <random>
#include <sys/random.h>

namespace qmk::common {

Uuid::Uuid() {
    uint8_t bytes[16];
    size_t filled = 0;
    // getrandom may deliver fewer bytes than asked, so the loop continues behind those already
    // filled.
    while (filled < sizeof bytes) {
        const ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    // After a failed call all 16 bytes are drawn anew, including any already filled.
    if (filled < sizeof bytes) {
        std::random_device device;
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(device());
        }
    }
    // The masks keep the random low bits: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF below.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static const char kHex[] = "0123456789ABCDEF";
    text_.reserve(36);
    for (size_t i = 0; i < sizeof bytes; ++i) {
        // Hyphens before these bytes give groups of 8-4-4-4-12 digits, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text_ += '-';
        }
        text_ += kHex[bytes[i] >> 4];
        text_ += kHex[bytes[i] & 0x0F];
    }
}

} // namespace qmk::common

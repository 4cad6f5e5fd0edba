// The link between the network communication plug-in and the printer
// emulator: TCP frames of a one-byte mark, a 32-bit big-endian length and
// that many bytes.
//
// A connection first sends one frame holding its channel path. The printer
// answers it with kAccept, kBusy (the channel is held) or closes the link (a
// channel it does not serve). Afterwards every frame the plug-in sends (kData
// while more of a command follows, kLastData for its end) is answered at
// once with kAccept (taken), kRetry or kBusy (not taken; send it again).
// Answers come as kData frames and end with a kLastData frame; a kRetry or
// kBusy frame in their place asks the reader to read again later.
#pragma once

#include <cstddef>
#include <cstdint>

namespace printeremu::link {

enum Mark : uint8_t {
    kData = 'D',
    kLastData = 'L',
    kRetry = 'R',
    kBusy = 'B',
    kAccept = 'A',
};

inline constexpr size_t kHeaderSize = 5;
// The largest frame either side sends; larger frames end the link.
inline constexpr uint32_t kMaxFrame = 1u << 20;

inline void encodeHeader(uint8_t* out, Mark mark, uint32_t length) {
    out[0] = mark;
    out[1] = static_cast<uint8_t>(length >> 24);
    out[2] = static_cast<uint8_t>(length >> 16);
    out[3] = static_cast<uint8_t>(length >> 8);
    out[4] = static_cast<uint8_t>(length);
}

inline uint32_t decodeLength(const uint8_t* header) {
    return (uint32_t(header[1]) << 24) | (uint32_t(header[2]) << 16) | (uint32_t(header[3]) << 8) |
           uint32_t(header[4]);
}

inline bool isMark(uint8_t byte) {
    return byte == kData || byte == kLastData || byte == kRetry || byte == kBusy || byte == kAccept;
}

// The channel paths the printer serves.
inline constexpr char kDeviceIdChannel[] = "/tenzo/ij/command1/port1";
inline constexpr char kCommandChannel[] = "/tenzo/ij/command2/port1";
inline constexpr char kJobChannel[] = "/tenzo/ij/command2/port4";

} // namespace printeremu::link

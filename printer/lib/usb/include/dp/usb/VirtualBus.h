// The wire of the virtual USB bus, shared by the USB layer (the host side)
// and the printer emulator (the device side).
//
// The bus is a private folder; each attached device listens on a Unix stream
// socket there named by its location id in eight lowercase hexadecimal
// digits ("14130000"). A host connects and sends requests; the device answers
// each with one reply. A message is a type byte, a 32-bit big-endian
// sequence number (a reply repeats its request's), a 32-bit big-endian
// payload length and the payload. Every reply's payload starts with a Status
// byte (UsbBus.h).
//
// | request       | payload                                                   | reply payload after
// the status |
// |---------------|-----------------------------------------------------------|--------------------------------|
// | kDescribe     | none                                                      | the description
// (below)        | | kClaim        | interface number, alternate setting                       |
// none                           | | kControlIn    | request type, request, value (2), index (2),
// length (2)   | the bytes, at most length      | | kBulkOut      | the bytes | the count taken (4)
// | | kBulkIn       | capacity (4), time-out in ms (4)                          | the bytes of one
// transfer, at most capacity | | kSoftReset    | none | none                           |
//
// A description: vendor id (2), product id (2), configuration value, the
// number of interfaces, then per interface its number, alternate setting,
// class, subclass and protocol. Describing needs no claim; the other
// requests need the printer interface claimed on this connection, and a
// device is claimed by one connection at a time (Busy for the others). The
// claim ends with the connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dp::usb::wire {

enum Type : uint8_t {
    kDescribe = 'D',
    kClaim = 'A',
    kControlIn = 'C',
    kBulkOut = 'W',
    kBulkIn = 'R',
    kSoftReset = 'X',
};

// The reply to a request of type t has type t | 0x20 (lower case).
inline constexpr uint8_t replyType(uint8_t request) {
    return static_cast<uint8_t>(request | 0x20);
}

inline constexpr size_t kHeaderSize = 9;
// The largest payload either side sends; a larger one ends the connection.
inline constexpr uint32_t kMaxPayload = 1u << 20;
// The most a bulk-out message carries; longer writes take several.
inline constexpr uint32_t kMaxBulkOut = 256u * 1024u;
// The longest socket path a bus folder leaves room for: sun_path holds 108
// bytes with the terminating NUL, the name takes "/" and eight digits.
inline constexpr size_t kSocketPathLimit = 107;
inline constexpr size_t kMaxFolderLength = kSocketPathLimit - 9;

inline void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}
inline uint16_t get16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t get32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline void encodeHeader(uint8_t* out, uint8_t type, uint32_t sequence, uint32_t length) {
    out[0] = type;
    for (int i = 0; i < 4; ++i) {
        out[1 + i] = static_cast<uint8_t>(sequence >> (24 - 8 * i));
        out[5 + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    }
}

// The socket name of a location id.
inline std::string socketName(uint32_t locationId) {
    static const char digits[] = "0123456789abcdef";
    std::string name(8, '0');
    for (int i = 0; i < 8; ++i)
        name[static_cast<size_t>(i)] = digits[(locationId >> (28 - 4 * i)) & 0xF];
    return name;
}

// The location id a socket name stands for; false for any other name.
inline bool parseSocketName(const std::string& name, uint32_t* locationId) {
    if (name.size() != 8)
        return false;
    uint32_t value = 0;
    for (const char c : name) {
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else
            return false;
        value = (value << 4) | digit;
    }
    *locationId = value;
    return true;
}

// Whether the folder can hold a bus: an absolute path short enough for its
// sockets, naming a real folder (no link) of this user's that no one else
// may enter. False with the reason otherwise.
inline bool checkBusFolder(const std::string& folder, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr)
            *error = "virtual USB folder " + folder + ": " + why;
        return false;
    };
    if (folder.empty() || folder[0] != '/')
        return fail("not an absolute path");
    if (folder.size() > kMaxFolderLength)
        return fail("the path is " + std::to_string(folder.size()) +
                    " bytes long, too long for its sockets (at most " +
                    std::to_string(kMaxFolderLength) + ")");
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return fail("no such folder");
    if (info.st_uid != ::getuid())
        return fail("owned by another user");
    if ((info.st_mode & 0077) != 0)
        return fail("others may enter it (it must be mode 0700)");
    return true;
}

} // namespace dp::usb::wire

// The network communication plug-in "qzmpu2.plugin": its identifiers, its
// interface's function table and its result codes, shared by the printer
// library, the print job manager and the plug-in itself.
//
// Every entry from 5 on takes the channel handle that entry 4 returned; none
// takes the interface pointer. Lengths are 64-bit.
#pragma once

#include "dp/FactoryPlugIn.h"

#include <cstdint>

#define DP_NETWORK_CHANNEL_PLUGIN_FILE "qzmpu2.plugin"
#define DP_NETWORK_CHANNEL_FACTORY_ID "5169F119-34D1-4EB0-9E46-8BA0D33D5065"
#define DP_NETWORK_CHANNEL_TYPE_ID "5DC45B99-119E-4A03-A923-666749A754ED"
#define DP_NETWORK_CHANNEL_INTERFACE_ID "1A1912EA-31EB-47B1-A066-F66454922673"

extern "C" {

struct DpNetworkChannelInterface {
    DpPlugInHeader header; // entries 0 to 3
    // 4: a new, unconnected channel; null when none can be made.
    void* (*open)();
    // 5: closes the connection and frees the handle.
    int32_t (*close)(void* handle);
    // 6: 1 a command channel (commands and their answers), 2 a data channel.
    int32_t (*setInterfaceType)(void* handle, int32_t kind);
    // 7: the printer's numeric address, IPv6 link-local ones with "%" and scope.
    int32_t (*setIPAddress)(void* handle, const char* address);
    // 8: the channel path, such as "/tenzo/ij/command2/port1".
    int32_t (*setChannelPath)(void* handle, const char* path);
    // 9: kind 1 the connect and send time-out, kind 2 the answer time-out; in ms.
    int32_t (*setTimeout)(void* handle, int32_t kind, uint32_t milliseconds);
    // 10: option 1, 2 or 3; kept, without effect on the network.
    int32_t (*setMasterPortOption)(void* handle, int32_t option);
    // 11: writes one command or part of one; flag 1 when more of it follows.
    int32_t (*write)(void* handle, const void* data, uint64_t length, int32_t more);
    // 12: reads part of an answer: *length holds the buffer size on entry and
    // the bytes read on return; *more is 1 while more of the answer follows.
    int32_t (*read)(void* handle, void* buffer, uint64_t* length, int32_t* more);
    void* reserved13;
    void* reserved14;
    void* reserved15;
    // 16: writes data; *sent receives the bytes taken, also on -11.
    int32_t (*send)(void* handle, const void* data, uint64_t length, uint64_t* sent);
};

} // extern "C"

namespace dp::network_channel {

// Entry results.
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kNoDataYet = 1;      // read: no answer has arrived yet, try again
inline constexpr int32_t kBadHandle = -1;     // a null or unknown handle
inline constexpr int32_t kNullArgument = -2;  // a required pointer is null
inline constexpr int32_t kBadValue = -3;      // a kind, option or text out of range
inline constexpr int32_t kNotConfigured = -4; // no address or channel path set
inline constexpr int32_t kBadAddress = -5;    // not a numeric IPv4 or IPv6 address
inline constexpr int32_t kFailure = -6;       // a system call or memory failed
inline constexpr int32_t kPrinterBusy = -7;   // the printer answered busy
inline constexpr int32_t kTimedOut = -8;      // connect, send or answer time-out
inline constexpr int32_t kRefused = -9;       // connection refused, or address not allowed
inline constexpr int32_t kDisconnected = -10; // the link dropped
inline constexpr int32_t kPartlySent = -11;   // send: part taken (count in *sent), send the rest
inline constexpr int32_t kRetry = -12;        // the printer asks to repeat
inline constexpr int32_t kChannelBusy = -13;  // the channel is held by another connection
inline constexpr int32_t kEmptyBuffer = -14;  // read with a buffer of size 0

} // namespace dp::network_channel

// The USB communication plug-in "qzmpu.plugin": its identifiers, its
// interface's function table and its error codes, shared by the print job
// manager and the plug-in itself.
//
// Unlike the network plug-in's, these entries report success with a
// non-zero value and failure with 0 (entry 5 with a null handle); entry 14
// then tells the error of the calling thread's last failed call. Lengths and
// counts are 32-bit; time-outs are in milliseconds.
#pragma once

#include "dp/FactoryPlugIn.h"

#include <cstdint>

#define DP_USB_CHANNEL_PLUGIN_FILE "qzmpu.plugin"
#define DP_USB_CHANNEL_FACTORY_ID "5F6F14E7-C6B7-498E-A9E7-9B2EDF450C5F"
#define DP_USB_CHANNEL_TYPE_ID "45A07A66-CA62-4134-B166-7636BC3FFBF2"
#define DP_USB_CHANNEL_INTERFACE_ID "A2F9FD79-247D-4E08-B755-1D83E3D21253"

extern "C" {

struct DpUsbChannelInterface {
    DpPlugInHeader header; // entries 0 to 3; Release at 3
    void* reserved4;
    // 5: opens the device at *locationId and claims its printer interface.
    // options: 0 (no other is defined); access: kAccessRead | kAccessWrite
    // (12 for both). Null when it cannot.
    void* (*open)(const uint32_t* locationId, uint32_t options, uint32_t access);
    void* reserved6;
    // 7: releases the interface, closes the device and frees the handle.
    int32_t (*close)(void* handle);
    void* reserved8;
    void* reserved9;
    // 10: the printer class's soft reset: the printer drops a partial job.
    int32_t (*softReset)(void* handle);
    // 11: reads at most capacity bytes of the printer's next transfer into
    // buffer; *count receives the bytes read.
    int32_t (*read)(void* handle, void* buffer, uint32_t capacity, uint32_t* count,
                    uint32_t timeoutMs);
    // 12: writes the bytes; *count receives the bytes the printer took, also
    // when the write fails part-way.
    int32_t (*write)(void* handle, const void* data, uint32_t length, uint32_t* count,
                     uint32_t timeoutMs);
    void* reserved13;
    // 14: the error code of the calling thread's last failed call; 0 before any.
    uint32_t (*lastError)();
};

} // extern "C"

namespace dp::usb_channel {

inline constexpr uint32_t kAccessRead = 4;
inline constexpr uint32_t kAccessWrite = 8;

// Error codes of entry 14.
inline constexpr uint32_t kNoError = 0;
inline constexpr uint32_t kDeviceBusy = 0x20070001;   // another client holds the device
inline constexpr uint32_t kBadHandle = 0x20070002;    // a null or unknown handle
inline constexpr uint32_t kBadArgument = 0x20070003;  // a null pointer, an unknown option or access
inline constexpr uint32_t kTimedOut = 0x20070004;     // nothing came, or not all was taken, in time
inline constexpr uint32_t kNoAccess = 0x20070005;     // no permission to open the device
inline constexpr uint32_t kNoBus = 0x20070006;        // the USB bus cannot be opened
inline constexpr uint32_t kFailure = 0x20070007;      // memory or another system failure
inline constexpr uint32_t kNotSupported = 0x20070008; // no printer interface, or no endpoint for it
inline constexpr uint32_t kReadFailed = 0x2007000A;   // a read stalled or broke
inline constexpr uint32_t kWriteStalled = 0x2007000B; // the printer stalled the write
inline constexpr uint32_t kNoDevice = 0x2007000C;     // no device at the location id, or it went
inline constexpr uint32_t kWriteFailed = 0x2007000E;  // the write broke off
inline constexpr uint32_t kInterfaceBusy = 0x2007000F; // a driver holds the printer interface
inline constexpr uint32_t kNotReady = 0x20070013; // the printer does not take the interface yet

} // namespace dp::usb_channel

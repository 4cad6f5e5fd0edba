// The connection record the printer library hands to every plug-in function
// that talks to a printer, and the plug-in values the library converts. The
// plug-ins read the record and never change it. Packed, little-endian, with
// 64-bit pointers: every offset is fixed and checked below.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

extern "C" {

// The port kinds of the plug-ins (the low 16 bits of the record's port type).
enum PDPortType : std::int32_t {
    PD_PORT_TYPE_IPV4 = 1,
    PD_PORT_TYPE_IPV6 = 2,
    PD_PORT_TYPE_USB = 3,
    PD_PORT_TYPE_DNSSD = 6,
};

// The results of the discovery plug-in's search.
enum PDSearchResult : std::uint32_t {
    PD_SEARCH_FOUND = 0,
    PD_SEARCH_CANCELLED = 1,
    PD_SEARCH_NOT_FOUND = 2,
    PD_SEARCH_FAILED = 3,
};

// The media plug-in's calibration record types.
enum CALIBRATION_TYPE : std::uint32_t {
    CALIBRATION_TYPE_COMMON = 0,
    CALIBRATION_TYPE_CUSTOM = 1,
};

#pragma pack(push, 1)

// One optional retry entry: the first word holds the retry count in its high
// 16 bits and the time-out in its low 16 bits, the second the interval.
struct _tagPipsOptionalRetry {
    std::uint32_t countAndTimeout;
    std::uint32_t interval;
};

struct _tagPipsConfig {
    // Bits 0-15 the connection kind (PDPortType), bits 16-31 mode flags.
    std::int32_t portType;
    // NUL-terminated: an address text, the USB port text or a service name.
    char portName[256];
    // Called while an exchange runs; non-zero abandons it.
    int (*cancelCallback)(void* param);
    void* cancelParam;
    std::uint32_t locationId;
    std::int32_t nicIndex;
    std::uint32_t connectRetryCount;
    std::uint32_t connectRetryInterval;
    std::uint32_t usbRetryCount;
    std::uint32_t usbRetryInterval;
    std::uint64_t optionalRetryCount;
    // optionalRetryCount entries, null when there are none.
    _tagPipsOptionalRetry* optionalRetries;
};

#pragma pack(pop)

} // extern "C"

static_assert(std::endian::native == std::endian::little, "the record is little-endian");
static_assert(sizeof(void*) == 8, "the record holds 64-bit pointers");
static_assert(sizeof(_tagPipsOptionalRetry) == 8);
static_assert(sizeof(_tagPipsConfig) == 316);
static_assert(offsetof(_tagPipsConfig, portType) == 0);
static_assert(offsetof(_tagPipsConfig, portName) == 4);
static_assert(offsetof(_tagPipsConfig, cancelCallback) == 260);
static_assert(offsetof(_tagPipsConfig, cancelParam) == 268);
static_assert(offsetof(_tagPipsConfig, locationId) == 276);
static_assert(offsetof(_tagPipsConfig, nicIndex) == 280);
static_assert(offsetof(_tagPipsConfig, connectRetryCount) == 284);
static_assert(offsetof(_tagPipsConfig, connectRetryInterval) == 288);
static_assert(offsetof(_tagPipsConfig, usbRetryCount) == 292);
static_assert(offsetof(_tagPipsConfig, usbRetryInterval) == 296);
static_assert(offsetof(_tagPipsConfig, optionalRetryCount) == 300);
static_assert(offsetof(_tagPipsConfig, optionalRetries) == 308);

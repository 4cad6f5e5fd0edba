// The discovery plug-in "qzwbclPDiscovery.plugin": the records its exports
// take and hand out and the exports' signatures. Records are packed without
// padding, little-endian, with 64-bit pointers.
#pragma once

#include "dp/PipsConfig.h"

#include <cstddef>
#include <cstdint>

#define DP_DISCOVERY_PLUGIN_FILE "qzwbclPDiscovery.plugin"

extern "C" {
#pragma pack(push, 1)

// One IEEE 1284 device id item.
struct _tagPDDeviceIdItem {
    char* key;
    char* value;
};

// The parsed device id: items in key order.
struct _tagPDDeviceId {
    _tagPDDeviceIdItem* items;
    uint64_t count;
};

struct _tagPDSearchInfo {
    uint16_t searchType; // 0 network, 1 SNMP to IPv4, 2 SNMP to IPv6, 6 DNS-SD, any other USB
    uint16_t
        searchOptions; // 0x1 community from optionText, 0x2 no community, 0x4 browse optionText
    char ipaddr[256];
    uint32_t isEachNotify;
    uint16_t cancelInterval; // seconds; 0 no cancel polls
    uint32_t searchTimeout;  // ms; 0 means 10000
    uint32_t ttl;
    const char* optionText;
};

struct _tagPDPrinterInfo {
    char deviceName[256];
    char serialNo[65];
    char portName[46];
    char friendlyName[256];
    uint32_t driverVersion;
    int32_t isWlan;
    int32_t isV4addr;
    int32_t portType;
    uint32_t locationId;
    uint32_t nicIndex;
    _tagPDDeviceId* deviceIds;
};

struct PDResolvedAddr {
    uint8_t family; // 1 IPv4, 2 IPv6, 0 the terminator
    char address[46];
    uint16_t port;
    uint32_t scopeId;
};

#pragma pack(pop)

// Capability bits of PDParseDeviceId.
#define PD_DEVICE_ID_RAVO 0x1u
#define PD_DEVICE_ID_XHMP 0x10000u
#define PD_DEVICE_ID_XHMPU 0x20000u

// Search option bits as the first 32-bit word of the search record holds them.
#define PD_SEARCH_OPTION_COMMUNITY 0x10000u
#define PD_SEARCH_OPTION_NO_COMMUNITY 0x20000u
#define PD_SEARCH_OPTION_SERVICE_TYPE 0x40000u

typedef void (*PDNotifyCallback)(const _tagPDPrinterInfo* list, unsigned long count,
                                 void* userData);
typedef void (*PDCancelCallback)(int kind, int* cancelFlag, void* userData);

typedef uint32_t (*PDSearchPrinterFunction)(const _tagPDSearchInfo* info, PDNotifyCallback notify,
                                            PDCancelCallback cancel, void* userData);
typedef uint32_t (*PDResolveNameFunction)(const char* name, uint32_t options,
                                          PDResolvedAddr** addresses, int* count);
typedef void (*PDReleaseAddrFunction)(PDResolvedAddr* addresses);
typedef uint32_t (*PDGetAdminUrlFunction)(const char* name, uint32_t scopeId, char* buffer,
                                          uint32_t size);
typedef uint32_t (*PDParseDeviceIdFunction)(const _tagPDDeviceId* deviceId);

} // extern "C"

static_assert(sizeof(_tagPDDeviceIdItem) == 16);
static_assert(sizeof(_tagPDDeviceId) == 16);
static_assert(sizeof(_tagPDSearchInfo) == 282);
static_assert(offsetof(_tagPDSearchInfo, ipaddr) == 4);
static_assert(offsetof(_tagPDSearchInfo, isEachNotify) == 260);
static_assert(offsetof(_tagPDSearchInfo, cancelInterval) == 264);
static_assert(offsetof(_tagPDSearchInfo, searchTimeout) == 266);
static_assert(offsetof(_tagPDSearchInfo, ttl) == 270);
static_assert(offsetof(_tagPDSearchInfo, optionText) == 274);
static_assert(sizeof(_tagPDPrinterInfo) == 655);
static_assert(offsetof(_tagPDPrinterInfo, serialNo) == 256);
static_assert(offsetof(_tagPDPrinterInfo, portName) == 321);
static_assert(offsetof(_tagPDPrinterInfo, friendlyName) == 367);
static_assert(offsetof(_tagPDPrinterInfo, driverVersion) == 623);
static_assert(offsetof(_tagPDPrinterInfo, isWlan) == 627);
static_assert(offsetof(_tagPDPrinterInfo, isV4addr) == 631);
static_assert(offsetof(_tagPDPrinterInfo, portType) == 635);
static_assert(offsetof(_tagPDPrinterInfo, locationId) == 639);
static_assert(offsetof(_tagPDPrinterInfo, nicIndex) == 643);
static_assert(offsetof(_tagPDPrinterInfo, deviceIds) == 647);
static_assert(sizeof(PDResolvedAddr) == 53);
static_assert(offsetof(PDResolvedAddr, port) == 47);
static_assert(offsetof(PDResolvedAddr, scopeId) == 49);

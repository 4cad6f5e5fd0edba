// The discovery plug-in's search request and printer records, packed and
// little-endian, as PDSearchPrinter takes and reports them.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

#pragma pack(push, 1)

struct _tagPDDeviceIdPair {
    char* key;
    char* value;
};

struct _tagPDDeviceIdList {
    _tagPDDeviceIdPair* pairs;
    std::uint64_t count;
};

struct _tagPDSearchInfo {
    std::uint32_t searchType;
    char address[256];
    std::uint32_t notifyEach;
    std::uint16_t cancelInterval; // seconds
    std::uint32_t searchTimeout;  // ms
    std::uint32_t ttl;
    std::uint8_t reserved[8];
};

struct _tagPDPrinterInfo {
    char modelName[256];
    char serialNo[65];
    char portName[46];
    char friendlyName[256];
    std::uint32_t driverVersion;
    std::int32_t isWlan;
    std::int32_t isV4addr;
    std::int32_t portType;
    std::uint32_t locationId;
    std::uint32_t nicIndex;
    _tagPDDeviceIdList* deviceIds;
};

#pragma pack(pop)

typedef void (*PDNotifyFunction)(const _tagPDPrinterInfo* list, unsigned long count, void* context);
typedef void (*PDCancelFunction)(int reason, int* flag, void* context);
typedef std::uint32_t (*PDSearchPrinterFunction)(const _tagPDSearchInfo* info,
                                                 PDNotifyFunction notify, PDCancelFunction cancel,
                                                 void* context);

} // extern "C"

static_assert(sizeof(_tagPDSearchInfo) == 282);
static_assert(offsetof(_tagPDSearchInfo, notifyEach) == 260);
static_assert(offsetof(_tagPDSearchInfo, cancelInterval) == 264);
static_assert(offsetof(_tagPDSearchInfo, searchTimeout) == 266);
static_assert(offsetof(_tagPDSearchInfo, ttl) == 270);
static_assert(sizeof(_tagPDPrinterInfo) == 655);
static_assert(offsetof(_tagPDPrinterInfo, driverVersion) == 623);
static_assert(offsetof(_tagPDPrinterInfo, deviceIds) == 647);

namespace dp::discovery {

bool InitPDSearchInfo(const class SearchPrinterInfo& info, _tagPDSearchInfo* out);

} // namespace dp::discovery

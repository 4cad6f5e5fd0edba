// The SNMP search plug-in "qzwidsd.plugin": its identifiers, the record of a
// printer it finds, its interface's function table and its result codes,
// shared by the discovery plug-in and the plug-in itself.
//
// Every entry from 5 on takes the search instance that entry 4 returned; none
// takes the interface pointer. One instance runs one search at a time; another
// thread may cancel it.
#pragma once

#include "dp/FactoryPlugIn.h"

#include <cstdint>

#define DP_SNMP_SEARCH_PLUGIN_FILE "qzwidsd.plugin"
#define DP_SNMP_SEARCH_FACTORY_ID "E5299A7C-1F81-499E-9FBF-547B335B4BAA"
#define DP_SNMP_SEARCH_TYPE_ID "8A83A7A2-2A36-4BDA-8250-157BB209F3C4"
#define DP_SNMP_SEARCH_INTERFACE_ID "4F0A1167-C22F-4643-837D-27ECBF612CF8"

extern "C" {

#pragma pack(push, 1)
// One printer that answered; texts are NUL-terminated and cut to their field.
struct tagSearchPrinterInfo {
    uint32_t nicIndex_;        // 0: the interface index the answer came in on
    char ipAddressStr_[46];    // 4: its numeric address, without a scope
    uint16_t port_;            // 50: the UDP port it answered from
    uint8_t reserved1_[11];    // 52
    char serialNumberStr_[65]; // 63
    char modelName_[256];      // 128
    uint8_t reserved2_[8];     // 384
    char deviceId_[1024];      // 392: the IEEE 1284 device id
};
#pragma pack(pop)
static_assert(sizeof(tagSearchPrinterInfo) == 1416);

// Called once per printer, on the thread running Search or SearchByIpv6.
typedef void (*DpSnmpFoundPrinterCallback)(void* context, const tagSearchPrinterInfo* printer);

struct DpSnmpSearchInterface {
    DpPlugInHeader header; // entries 0 to 3
    // 4: a new search instance, null when out of memory.
    void* (*CreateInstance)();
    // 5: frees the instance; not while it searches.
    void (*DeleteInstance)(void* instance);
    // 6: setting DP_SNMP_SETTING_TIMEOUT: the search time-out in ms (above 0).
    int32_t (*OptSetting)(void* instance, int32_t flag, uint32_t value);
    // 7: the community of later searches ("public" until set), 1 to 255
    // characters; the mode word is not used.
    int32_t (*QZWNSCH_SetCommunityName)(void* instance, const char* community, uint32_t mode);
    // 8: asks the printer at the numeric IPv4 address, or with a null address
    // the multicast targets, and calls back per printer that answers within
    // the time-out. The number of printers found, or a negative result.
    int32_t (*Search)(void* instance, const char* address, DpSnmpFoundPrinterCallback callback,
                      void* context);
    // 9: the same over IPv6 (a link-local address may carry "%" and a scope).
    int32_t (*SearchByIpv6)(void* instance, const char* address,
                            DpSnmpFoundPrinterCallback callback, void* context);
    // 10: ends the running search at once; an instance once cancelled ends
    // every later search at once, with what it found so far.
    void (*CancelSearch)(void* instance);
    // 11: the printers of the last search: *count holds the room of printers
    // on entry and the number found on return; as many as fit are copied.
    int32_t (*EnumSearchInfo)(void* instance, tagSearchPrinterInfo* printers, uint32_t* count);
};

} // extern "C"

#define DP_SNMP_SETTING_TIMEOUT 4

namespace dp::snmp_search {

// Entry results.
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kBadInstance = -1;  // a null or unknown instance, or a null pointer
inline constexpr int32_t kBadValue = -2;     // a setting, value, community or address out of range;
                                             // EnumSearchInfo: more printers than room
inline constexpr int32_t kBusy = -3;         // the instance is already searching
inline constexpr int32_t kNoSocket = -101;   // no socket could be opened or bound
inline constexpr int32_t kNotAllowed = -102; // the address may not be reached (MQT_LOOPBACK_ONLY)

} // namespace dp::snmp_search

// The device plug-in "qzwbclDevice.plugin": the records and exports that
// answer a printer's MAC addresses, its calibration adjustment request and
// the services it supports. Shared by the printer library and the plug-in.
//
// Every function but the two release functions takes the connection record
// first and returns a plug-in result (0 on success).
#pragma once

#include "dp/PipsConfig.h"

#include <cstdint>

#define DP_DEVICE_PLUGIN_FILE "qzwbclDevice.plugin"

extern "C" {

// One network interface set of the printer: its number and MAC address.
struct _tagPDMacAddress {
    char* interfaceSetId;
    char* macAddress;
};

// The services the printer answers ("print", "media" ...).
struct _tagPDSupportService {
    char** names;
    std::uint32_t count;
};

// *list receives count entries (or null); hand the list back to
// PDReleaseMacAddress with the count.
typedef std::uint32_t (*PDGetMacAddressFunction)(const _tagPipsConfig* record,
                                                 _tagPDMacAddress** list, std::uint32_t* count);
typedef std::uint32_t (*PDReleaseMacAddressFunction)(_tagPDMacAddress* list, std::uint32_t count);
// *value is non-zero when the printer wants a calibration adjustment.
typedef std::uint32_t (*PDGetAdjustCalibrationFunction)(const _tagPipsConfig* record,
                                                        std::uint32_t* value);
// Fills the record; hand it back to PDReleaseSupportService.
typedef std::uint32_t (*PDQuerySupportServiceFunction)(const _tagPipsConfig* record,
                                                       _tagPDSupportService* services);
typedef std::uint32_t (*PDReleaseSupportServiceFunction)(_tagPDSupportService* services);

} // extern "C"

static_assert(sizeof(_tagPDMacAddress) == 16);

// IEEE 1284 device ids: "KEY:value;" items parsed into a map, the model,
// serial number and command set looked up, and the plain record handed to
// callers.
#pragma once

#include "dp/plugin/discovery/DiscoveryPlugIn.h"

#include <map>
#include <string>

namespace discovery_plugin {

class CDeviceID1284 {
public:
    using Map = std::map<std::string, std::string>;
    virtual ~CDeviceID1284() = default;

    // Items end with ';' (text after the last one is ignored); the key is
    // the text before the first ':', taken as it is.
    Map ParseDeviceID(const char* text);
    std::string GetModelName() const;
    std::string GetSerialNo() const;
    std::string GetCommand() const;
    // A piece of the command set equals the token, without regard to case.
    bool FindCommandValue(const char* token) const;
    const Map& items() const { return map_; }

private:
    std::string valueOf(const char* longKey, const char* shortKey) const;
    Map map_;
};

// The record of the map (null for an empty map or when out of memory).
_tagPDDeviceId* CreatePDDeviceId(const CDeviceID1284::Map& map);
void DeletePDDeviceId(_tagPDDeviceId** record);
// The capability bits of a record.
uint32_t classifyDeviceId(const _tagPDDeviceId* record);

} // namespace discovery_plugin

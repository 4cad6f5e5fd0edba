// Feeds printer text to the discovery plug-in's parsers: the first byte
// chooses the IEEE 1284 device id parser (with its lookups, the record and
// its classification) or the DNS-SD TXT record parser. A crash, a leak or a
// hang is a finding.
#include "DeviceID1284.h"

#include "dp/plugin/shared/NameResolver.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace discovery_plugin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    if ((data[0] & 1) == 0) {
        const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
        CDeviceID1284 parser;
        const auto items = parser.ParseDeviceID(text.c_str());
        parser.GetModelName();
        parser.GetSerialNo();
        parser.FindCommandValue("RAVO");
        _tagPDDeviceId* record = CreatePDDeviceId(items);
        classifyDeviceId(record);
        DeletePDDeviceId(&record);
    } else {
        TxtMap map;
        parseTxtRecord(std::vector<uint8_t>(data + 1, data + size), &map);
    }
    return 0;
}

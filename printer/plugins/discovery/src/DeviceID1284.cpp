/*
 * Parses a device id string into a sorted map, answers lookups on it, and turns the map into the
 * plain C record that crosses the plug-in boundary. ParseDeviceID has to run before the lookups,
 * which read the map it leaves in the object. CreatePDDeviceId allocates the record and its
 * strings, and DeletePDDeviceId is their only matching release. classifyDeviceId works on such a
 * record alone, without the parser object.
 */
#include "DeviceID1284.h"

#include "dp/plugin/shared/AdmBase.h"

#include <cstring>
#include <new>
#include <strings.h>
#include <vector>

namespace discovery_plugin {

// The previous result is dropped first, so null text gives an empty map. Segments without a colon
// or with an empty key are skipped, and a repeated key keeps its last value. "MDL:X1;URI:a:b;tail"
// gives MDL with "X1" and URI with "a:b".
CDeviceID1284::Map CDeviceID1284::ParseDeviceID(const char* text) {
    map_.clear();
    if (text == nullptr)
        return map_;
    const std::string all(text);
    size_t start = 0;
    for (size_t end = all.find(';'); end != std::string::npos;
         start = end + 1, end = all.find(';', start)) {
        const std::string segment = all.substr(start, end - start);
        const size_t colon = segment.find(':');
        if (colon == std::string::npos || colon == 0)
            continue;
        map_[segment.substr(0, colon)] = segment.substr(colon + 1);
    }
    return map_;
}

// The long key wins whenever it is present, even with an empty value. Keys must match in case, and
// an absent key gives an empty string.
std::string CDeviceID1284::valueOf(const char* longKey, const char* shortKey) const {
    if (auto found = map_.find(longKey); found != map_.end())
        return found->second;
    if (auto found = map_.find(shortKey); found != map_.end())
        return found->second;
    return {};
}

std::string CDeviceID1284::GetModelName() const {
    return valueOf("MODEL", "MDL");
}
std::string CDeviceID1284::GetSerialNo() const {
    return valueOf("SERIALNUMBER", "PSE");
}
std::string CDeviceID1284::GetCommand() const {
    return valueOf("COMMAND SET", "CMD");
}

bool CDeviceID1284::FindCommandValue(const char* token) const {
    if (token == nullptr)
        return false;
    std::vector<std::string> pieces;
    admbase::split(GetCommand().c_str(), ',', &pieces);
    for (const std::string& piece : pieces)
        if (::strcasecmp(piece.c_str(), token) == 0)
            return true;
    return false;
}

namespace {

char* createKeyValue(const std::string& text) {
    // The trailing parentheses zero the array, which supplies the terminating zero that the copy
    // leaves out.
    auto* copy = new (std::nothrow) char[text.size() + 1]();
    if (copy != nullptr)
        std::memcpy(copy, text.data(), text.size());
    return copy;
}

// Compares whole pieces with regard to case, unlike FindCommandValue.
bool listsPiece(const char* value, const char* piece) {
    std::vector<std::string> pieces;
    admbase::split(value, ',', &pieces);
    for (const std::string& p : pieces)
        if (p == piece)
            return true;
    return false;
}

} // namespace

_tagPDDeviceId* CreatePDDeviceId(const CDeviceID1284::Map& map) {
    if (map.empty())
        return nullptr;
    auto* record = new (std::nothrow) _tagPDDeviceId{};
    if (record == nullptr)
        return nullptr;
    // The items start with null pointers, so a record that is only partly filled can still be
    // deleted.
    auto* items = new (std::nothrow) _tagPDDeviceIdItem[map.size()]();
    if (items == nullptr) {
        delete record;
        return nullptr;
    }
    record->items = items;
    // The count is set before the strings are made, so that DeletePDDeviceId also reaches the
    // strings made before a failure.
    record->count = map.size();
    size_t i = 0;
    for (const auto& [key, value] : map) {
        items[i].key = createKeyValue(key);
        items[i].value = createKeyValue(value);
        if (items[i].key == nullptr || items[i].value == nullptr) {
            DeletePDDeviceId(&record);
            return nullptr;
        }
        ++i;
    }
    return record;
}

// Takes the address of the pointer and sets it to null, so a second call does nothing. Only
// records from CreatePDDeviceId may come here, as the parts are released with delete.
void DeletePDDeviceId(_tagPDDeviceId** record) {
    if (record == nullptr)
        return;
    if (_tagPDDeviceId* r = *record; r != nullptr) {
        if (_tagPDDeviceIdItem* items = r->items; items != nullptr) {
            for (uint64_t i = 0; i < r->count; ++i) {
                delete[] items[i].key;
                delete[] items[i].value;
            }
            delete[] items;
        }
        delete r;
    }
    *record = nullptr;
}

uint32_t classifyDeviceId(const _tagPDDeviceId* record) {
    if (record == nullptr || record->items == nullptr)
        return 0;
    const _tagPDDeviceIdItem* items = record->items;
    uint32_t bits = 0;
    // Looks through the command set items until one lists the token; items with a null key or
    // value are passed over.
    for (uint64_t i = 0; i < record->count; ++i) {
        const char* key = items[i].key;
        if (key == nullptr || items[i].value == nullptr ||
            (std::strcmp(key, "COMMAND SET") != 0 && std::strcmp(key, "CMD") != 0))
            continue;
        if (listsPiece(items[i].value, "RAVO")) {
            bits |= PD_DEVICE_ID_RAVO;
            break;
        }
    }
    // Only the first usable SOJ item counts. Pieces are compared whole, so "XHMPu" alone sets just
    // 0x20000, while "XHMP,XHMPu" sets 0x30000.
    for (uint64_t i = 0; i < record->count; ++i) {
        if (items[i].key == nullptr || items[i].value == nullptr ||
            std::strcmp(items[i].key, "SOJ") != 0)
            continue;
        if (listsPiece(items[i].value, "XHMP"))
            bits |= PD_DEVICE_ID_XHMP;
        if (listsPiece(items[i].value, "XHMPu"))
            bits |= PD_DEVICE_ID_XHMPU;
        return bits;
    }
    return bits;
}

} // namespace discovery_plugin

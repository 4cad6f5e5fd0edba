// Reading the media plug-in's records into the library's values: a text the
// record may leave null, and an array of records, one value each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dp::discovery {

// Empty for a null text.
inline std::string textOf(const char* text) {
    return text != nullptr ? std::string(text) : std::string();
}

// Appends one Info made from each of the count records; nothing for null.
template <typename Info, typename Record>
void appendInfos(std::vector<Info>& infos, const Record* records, std::uint32_t count) {
    if (records == nullptr) {
        return;
    }
    infos.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        infos.emplace_back(records[i]);
    }
}

} // namespace dp::discovery

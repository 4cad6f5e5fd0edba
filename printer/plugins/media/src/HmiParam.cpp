/*
 * Converts between comma-separated names and 16-bit masks by way of a lookup table. Both
 * conversions sit in the base class, and the derived constructors do nothing but fill m_map. Bits
 * and Count run the same scan and return one of its two results each.
 */
#include "HmiParam.h"

namespace media {

bool CHmiParam::ConvertStringToInt(const std::string& text, uint16_t* bits, uint32_t* count) const {
    uint16_t value = 0;
    uint32_t found = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const auto it = m_map.find(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // A repeated name adds to found but not to value: "photo,cad,photo" gives the mask 5 and a
        // count of 3.
        if (it != m_map.end()) {
            value = static_cast<uint16_t>(value | it->second);
            ++found;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (bits != nullptr)
        *bits = value;
    if (count != nullptr)
        *count = found;
    return true;
}

bool CHmiParam::ConvertIntToString(uint16_t bits, std::string* text) const {
    if (text == nullptr)
        return true;
    text->clear();
    if (bits == kHmiAll) {
        *text = "all";
        return true;
    }
    for (const auto& [name, value] : m_map) {
        // The map is sorted by name, not by bit, so the purpose mask 5 gives "cad,photo".
        if (name == "all" || (value & bits) == 0)
            continue;
        if (!text->empty())
            *text += ',';
        *text += name;
    }
    return true;
}

uint16_t CHmiParam::Bits(const std::string& text) const {
    uint16_t bits = 0;
    ConvertStringToInt(text, &bits);
    return bits;
}

uint32_t CHmiParam::Count(const std::string& text) const {
    uint32_t count = 0;
    ConvertStringToInt(text, nullptr, &count);
    return count;
}

CPrintColorModeParam::CPrintColorModeParam() {
    m_map = {{"color", 1}, {"monochrome", 2}, {"all", kHmiAll}};
}

CBorderlessPrintParam::CBorderlessPrintParam() {
    m_map = {{"OFF", 1}, {"ON", 2}, {"all", kHmiAll}};
}

CPrintPurposeParam::CPrintPurposeParam() {
    m_map = {{"photo", 1}, {"proof", 2}, {"cad", 4}, {"fluorescence", 8}, {"all", kHmiAll}};
}

CPrintQualityParam::CPrintQualityParam() {
    // The values are bits, not the numbers in the names: "4,5" gives 8 + 16 = 24.
    m_map = {{"1", 1}, {"2", 2}, {"3", 4}, {"4", 8}, {"5", 16}};
}

CResolutionParam::CResolutionParam() {
    m_map = {{"300", 1}, {"600", 2}, {"1200", 4}};
}

CClearCoat::CClearCoat() {
    // Here "all" is a bit of its own, 4, and not kHmiAll.
    m_map = {{"none", 1}, {"auto", 2}, {"all", 4}, {"off", 8}, {"exception_white", 16}};
}

} // namespace media

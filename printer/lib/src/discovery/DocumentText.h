// Reading numbers and texts from document elements without ever throwing:
// printer text that is no number gives "not a number" (nullopt).
#pragma once

#include "dp/discovery/Node.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace dp::discovery::internal {

// Leading white space, an optional sign, then the longest run of digits of
// the base (a 0x prefix allowed in base 16). Not a number when no digit
// follows, or when the value does not fit 32 bits.
inline std::optional<std::uint32_t> leadingUnsigned(const std::string& text, int base) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(begin, &end, base);
    if (end == begin || errno == ERANGE || value > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

inline std::optional<std::int32_t> leadingSigned(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Digits only, with a leading sign when allowSign: the whole text is one
// decimal integer. Whether it fits is the conversion's to check.
inline bool isDecimalInteger(const std::string& text, bool allowSign) {
    std::size_t pos = 0;
    if (allowSign && !text.empty() && (text[0] == '-' || text[0] == '+')) {
        pos = 1;
    }
    if (pos == text.size()) {
        return false;
    }
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') {
            return false;
        }
    }
    return true;
}

// The text of the first element of that name below the node; empty when
// there is none.
inline std::string firstElementText(const Node& node, const char* name) {
    const std::unique_ptr<Node> element = node.getFirstElementByElementName(name);
    return element ? element->getElementValue() : std::string();
}

// The attribute's value, or empty when the node lacks it.
inline std::string attributeOrEmpty(const Node& node, const char* name) {
    std::string value;
    node.getAttributeValueByAttributeName(name, &value);
    return value;
}

} // namespace dp::discovery::internal

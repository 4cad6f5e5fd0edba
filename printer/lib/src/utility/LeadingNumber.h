// Integer texts read the way a leading-number parser reads them: leading
// white space and an optional sign, then digits up to the first other
// character; no digits give 0, a value beyond the range the nearest limit.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace dp::internal {

template <class Int> Int leadingNumber(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulated towards the sign's limit, so the most negative value fits.
    Int value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const Int digit = static_cast<Int>(text[pos] - '0');
        if (negative) {
            if (value < (std::numeric_limits<Int>::min() + digit) / 10) {
                return std::numeric_limits<Int>::min();
            }
            value = static_cast<Int>(value * 10 - digit);
        } else {
            if (value > (std::numeric_limits<Int>::max() - digit) / 10) {
                return std::numeric_limits<Int>::max();
            }
            value = static_cast<Int>(value * 10 + digit);
        }
    }
    return value;
}

} // namespace dp::internal

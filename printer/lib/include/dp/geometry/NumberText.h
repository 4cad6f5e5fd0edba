// Reads one geometry value from text, as the string constructors of Margin
// and Range do: the standard conversion of the element type, base 10, and
// for the narrow integer types a range check that throws std::out_of_range
// carrying the member's name.
#pragma once

#include "dp/utility/String.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace dp::geometry {

template <typename T> T numberFromText(const std::string& text, const char* member) {
    if constexpr (std::is_same_v<T, signed char>) {
        const int value = std::stoi(text, nullptr, 10);
        if (value < -128 || value > 127) {
            throw std::out_of_range(member);
        }
        return static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, unsigned char>) {
        const unsigned long value = std::stoul(text, nullptr, 10);
        if (value >= 256) {
            throw std::out_of_range(member);
        }
        return static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, short>) {
        const int value = std::stoi(text, nullptr, 10);
        if (value < -32768 || value > 32767) {
            throw std::out_of_range(member);
        }
        return static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        const unsigned long value = std::stoul(text, nullptr, 10);
        if (value >= 65536) {
            throw std::out_of_range(member);
        }
        return static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, int>) {
        return std::stoi(text, nullptr, 10);
    } else if constexpr (std::is_same_v<T, unsigned int>) {
        return utility::String::stringToUint(text, 10);
    } else if constexpr (std::is_same_v<T, long long>) {
        return std::stoll(text, nullptr, 10);
    } else if constexpr (std::is_same_v<T, unsigned long long>) {
        return std::stoull(text, nullptr, 10);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::stof(text);
    } else {
        static_assert(std::is_same_v<T, double>, "no text conversion for this type");
        return std::stod(text);
    }
}

// The four narrow types start from zeroed fields before their texts are read.
template <typename T>
inline constexpr bool isNarrowInteger =
    std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
    std::is_same_v<T, short> || std::is_same_v<T, unsigned short>;

} // namespace dp::geometry

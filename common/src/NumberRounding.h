// Double to 32-bit integer conversions shared by the value types. Each result
// is saturated to the int range and NaN gives 0, so no conversion is undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace qmk::common::detail {

inline int32_t saturateToInt(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (x <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(x);
}

// Nearest integer, halves away from zero.
inline int32_t roundToInt(double x) {
    return saturateToInt(std::round(x));
}
inline int32_t floorToInt(double x) {
    return saturateToInt(std::floor(x));
}
inline int32_t truncToInt(double x) {
    return saturateToInt(std::trunc(x));
}

} // namespace qmk::common::detail

// A closed interval, min to max, and the same with a flag whether it is given.
// Nothing checks that min <= max.
#pragma once

#include "dp/geometry/NumberText.h"

#include <string>

namespace dp::geometry {

template <typename T> class Range {
public:
    T min{};
    T max{};

    Range() = default;
    Range(T min, T max)
        : min(min)
        , max(max) {}
    // Each text is read in turn (numberFromText); the first that fails throws.
    Range(const std::string& minText, const std::string& maxText) { assign(minText, maxText); }
    Range(const Range&) = default;
    Range& operator=(const Range&) = default;
    virtual ~Range() = default;

    // The texts read into min, then max. A failing text throws; min keeps
    // its new value when max fails.
    void assign(const std::string& minText, const std::string& maxText) {
        if constexpr (isNarrowInteger<T>) {
            min = max = T{};
        }
        min = numberFromText<T>(minText, "min");
        max = numberFromText<T>(maxText, "max");
    }

    bool contains(T value) const { return min <= value && value <= max; }

    bool operator==(const Range& other) const { return min == other.min && max == other.max; }
};

template <typename T> class RangeOptional : public Range<T> {
public:
    bool hasValue = false;

    RangeOptional() = default;
    RangeOptional(T min, T max)
        : Range<T>(min, max)
        , hasValue(true) {}

    bool operator==(const RangeOptional& other) const {
        return Range<T>::operator==(other) && hasValue == other.hasValue;
    }
};

} // namespace dp::geometry

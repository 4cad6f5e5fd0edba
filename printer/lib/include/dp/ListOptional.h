// A list read from one document element, with whether the element was there
// at all (exists is true also when the list came out empty).
#pragma once

#include <vector>

namespace dp {

template <typename T> struct ListOptional {
    std::vector<T> values;
    bool exists = false;

    ListOptional() = default;
    ListOptional(const std::vector<T>& values, bool exists)
        : values(values)
        , exists(exists) {}

    // Appends; exists stays as it is.
    void add(const T& value) { values.push_back(value); }

    bool operator==(const ListOptional&) const = default;
};

} // namespace dp

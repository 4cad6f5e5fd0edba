// The limit of a text setting: its largest length in UTF-8 bytes.
#pragma once

#include <cstdint>

namespace dp {

struct StringSetableValue {
    std::uint64_t maxByteLength = 0;

    bool operator==(const StringSetableValue&) const = default;
};

} // namespace dp

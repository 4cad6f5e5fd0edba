// A matrix size: the row count first, then the column count.
#pragma once

#include <cstdint>

namespace vrl {

struct Size {
    int32_t rows = 0;
    int32_t cols = 0;

    Size() = default;
    Size(int32_t rows_, int32_t cols_)
        : rows(rows_)
        , cols(cols_) {}

    friend bool operator==(const Size&, const Size&) = default;
};

} // namespace vrl

// Allocation and size arithmetic shared by the pixel operations.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

namespace qmk::model {

// A new pixel array; zeroed when asked. std::bad_alloc when it cannot be had
// (also for a count no array can hold).
inline std::unique_ptr<uint8_t[]> newPixels(uint64_t bytes, bool zeroed) {
    if (bytes > static_cast<uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        throw std::bad_alloc();
    }
    const auto n = static_cast<std::size_t>(bytes);
    return zeroed ? std::make_unique<uint8_t[]>(n) : std::make_unique_for_overwrite<uint8_t[]>(n);
}

// The rows of one parallel range: enough for about 256 KiB of work.
inline std::size_t rowsPerRange(uint64_t bytesPerRow) {
    constexpr uint64_t kRangeBytes = 256 * 1024;
    return bytesPerRow >= kRangeBytes
               ? 1
               : static_cast<std::size_t>(kRangeBytes / std::max<uint64_t>(bytesPerRow, 1));
}

// a × b in 64 bits; false when it overflows.
inline bool multiply(uint64_t a, uint64_t b, uint64_t& out) {
    return !__builtin_mul_overflow(a, b, &out);
}

} // namespace qmk::model

// Allocation and size arithmetic shared by the pixel operations.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <sys/mman.h>

namespace qmk::model {

// A new pixel array; zeroed when asked. std::bad_alloc when it cannot be had
// (also for a count no array can hold).
inline std::unique_ptr<uint8_t[]> newPixels(uint64_t bytes, bool zeroed) {
    if (bytes > static_cast<uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())) {
        throw std::bad_alloc();
    }
    const auto n = static_cast<std::size_t>(bytes);
    auto pixels = std::make_unique_for_overwrite<uint8_t[]>(n);
    // A large array is asked for in huge pages where the system grants them
    // (before its first touch): a whole photo's buffer otherwise costs tens
    // of thousands of page faults on its first write.
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    if (n >= 4 * kHugePage) {
        const auto start = reinterpret_cast<std::uintptr_t>(pixels.get());
        const std::uintptr_t first = (start + kHugePage - 1) / kHugePage * kHugePage;
        const std::uintptr_t last = (start + n) / kHugePage * kHugePage;
        if (last > first) {
            ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        }
    }
    if (zeroed) {
        std::fill_n(pixels.get(), n, uint8_t{0});
    }
    return pixels;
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

// The image blocks kept between bands: which later request a let-go block
// serves, and when kept blocks go back to the system.
#include "BandBuffer.h"

#include "ipl/IplDataStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// True while the page holding p is mapped (msync fails with ENOMEM on an
// unmapped range).
bool BlockPageIsMapped(const void* p) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    void* start = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(p) / page * page);
    return msync(start, page, MS_ASYNC) == 0 || errno != ENOMEM;
}

constexpr size_t kMiB = size_t{1} << 20;

} // namespace

// The last band of an image is lower than the ones before it: it takes a
// kept taller block (cleared where it asked), which goes back whole; a
// request no kept block can serve gives back the shorter ones.
TEST(PixelforgeBlocks, ALowerBandTakesAKeptTallerBlockAndATallerOneGivesBackShorterBlocks) {
    ipl::releaseKeptBlocks();
    auto* tall = static_cast<uint8_t*>(ipl::allocateZeroed(16 * kMiB));
    ASSERT_NE(tall, nullptr);
    std::memset(tall, 7, 16 * kMiB);
    ipl::freeZeroed(tall, 16 * kMiB);

    auto* low = static_cast<uint8_t*>(ipl::allocateZeroed(10 * kMiB));
    EXPECT_EQ(low, tall);
    EXPECT_EQ(low[0], 0);
    EXPECT_EQ(low[10 * kMiB - 1], 0);
    ipl::freeZeroed(low, 10 * kMiB);
    void* again = ipl::allocateUncleared(16 * kMiB);
    EXPECT_EQ(again, tall);
    ipl::freeZeroed(again, 16 * kMiB);

    // Less than half the kept block's length: a block of its own.
    void* small = ipl::allocateUncleared(6 * kMiB);
    EXPECT_NE(small, tall);
    ipl::freeZeroed(small, 6 * kMiB);

    // The system may place the new block where a given-back one was.
    auto* taller = static_cast<uint8_t*>(ipl::allocateUncleared(40 * kMiB));
    const auto goneOrReused = [&](const void* p) {
        const auto* b = static_cast<const uint8_t*>(p);
        return !BlockPageIsMapped(p) || (b >= taller && b < taller + 40 * kMiB);
    };
    EXPECT_TRUE(goneOrReused(tall));
    EXPECT_TRUE(goneOrReused(small));
    ipl::freeZeroed(taller, 40 * kMiB);
    ipl::releaseKeptBlocks();
}

// A block starts on a large page but ends on its last small one: the pages
// past the bytes asked for are no part of it, so the system never faults a
// large page in whole for a few bytes at the block's end.
TEST(PixelforgeBlocks, ABlockEndsOnTheSmallPageAfterItsLastByte) {
    ipl::releaseKeptBlocks();
    constexpr size_t kBytes = 5 * kMiB;
    auto* block = static_cast<uint8_t*>(ipl::allocateUncleared(kBytes));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (2 * kMiB), 0u);
    block[kBytes - 1] = 1;
    EXPECT_TRUE(BlockPageIsMapped(block + kBytes - 1));
    EXPECT_FALSE(BlockPageIsMapped(block + kBytes));
    ipl::freeZeroed(block, kBytes);
    ipl::releaseKeptBlocks();
}

// Allocator ceiling, block copies and the shared buffer count.
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Memory.h"
#include "vrl/core/RefCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <future>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

TEST(VrlAllocator, ReturnsNullForZeroBytes) {
    EXPECT_EQ(vrl::Alloc(0), nullptr);
    EXPECT_EQ(vrl::AllocAligned(0), nullptr);
}

TEST(VrlAllocator, AcceptsTheCeilingAndRefusesOneByteMore) {
    EXPECT_NO_THROW(vrl::EnsureDataSize(60000000000ULL));
    try {
        vrl::EnsureDataSize(60000000001ULL);
        FAIL() << "no exception";
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::SIZE_ERROR);
        EXPECT_STREQ(e.message(), "Error in EnsureDataSize, data size is too large.");
    }
}

TEST(VrlAllocator, RefusesAnOversizedRequestWithTheLibraryException) {
    EXPECT_THROW(vrl::Alloc(60000000001ULL), vrl::Exception);
    EXPECT_THROW(vrl::AllocAligned(60000000001ULL), vrl::Exception);
    // A matrix whose buffer would pass the ceiling leaves nothing behind.
    try {
        vrl::Matrix m(200000, 200000, vrl::D64FC3);
        FAIL() << "no exception";
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::SIZE_ERROR);
    }
    // Negative sizes wrap around to huge ones and are refused the same way.
    EXPECT_THROW(vrl::Matrix(-1, 5, vrl::D8UC1), vrl::Exception);
}

TEST(VrlAllocator, AllocatesWritableBlocks) {
    void* p = vrl::Alloc(64);
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x5a, 64);
    vrl::Free(p);
    void* q = vrl::AllocAligned(64);
    ASSERT_NE(q, nullptr);
    vrl::FreeAligned(q);
}

#if !defined(__SANITIZE_ADDRESS__)
// True while the page holding p is mapped (msync fails with ENOMEM on an
// unmapped range).
bool PageIsMapped(const void* p) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    void* start = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(p) / page * page);
    return msync(start, page, MS_ASYNC) == 0 || errno != ENOMEM;
}
#endif

// A let-go large block serves the next request of its size; one that no
// later request takes goes back to the system after a few hundred large
// requests, while a block in use is never touched.
TEST(VrlAllocator, KeepsLargeBlocksForReuseAndGivesBackIdleOnes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "blocks come from malloc under AddressSanitizer";
#else
    vrl::ReleaseKeptBlocks();
    constexpr std::size_t kSmall = std::size_t{1} << 20;
    constexpr std::size_t kLarge = std::size_t{3} << 20;
    void* first = vrl::AllocAligned(kSmall);
    std::memset(first, 1, kSmall);
    vrl::FreeAligned(first);
    void* again = vrl::AllocAligned(kSmall);
    EXPECT_EQ(again, first);
    auto* inUse = static_cast<unsigned char*>(vrl::AllocAligned(kSmall));
    std::memset(inUse, 7, kSmall);
    vrl::FreeAligned(again);
    ASSERT_TRUE(PageIsMapped(again));
    for (int i = 0; i < 400; ++i) {
        void* other = vrl::AllocAligned(kLarge);
        static_cast<unsigned char*>(other)[kLarge - 1] = 1;
        vrl::FreeAligned(other);
    }
    EXPECT_FALSE(PageIsMapped(again));
    EXPECT_EQ(inUse[0], 7);
    EXPECT_EQ(inUse[kSmall - 1], 7);
    vrl::FreeAligned(inUse);
    vrl::ReleaseKeptBlocks();
#endif
}

// A kept block serves a request of at least half its size; let go by a
// request of under three quarters of its size it goes back to the system,
// by one of more it is kept again.
TEST(VrlAllocator, GivesBackABlockLetGoByARequestFarBelowItsSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "blocks come from malloc under AddressSanitizer";
#else
    constexpr std::size_t kBlock = std::size_t{4} << 20;
    const struct {
        std::size_t asked;
        bool keptAfter;
    } cases[] = {{kBlock / 2 + 4096, false},
                 {kBlock / 4 * 3 - 4096, false},
                 {kBlock / 10 * 9, true},
                 {kBlock, true}};
    for (const auto& c : cases) {
        vrl::ReleaseKeptBlocks();
        void* block = vrl::AllocAligned(kBlock);
        std::memset(block, 1, kBlock);
        vrl::FreeAligned(block);
        void* lent = vrl::AllocAligned(c.asked);
        EXPECT_EQ(lent, block) << c.asked;
        std::memset(lent, 2, c.asked);
        vrl::FreeAligned(lent);
        EXPECT_EQ(PageIsMapped(lent), c.keptAfter) << c.asked;
    }
    vrl::ReleaseKeptBlocks();
#endif
}

// A block from the size a pool worker's weight rows have up to the kept
// blocks' size is mapped and goes back whole when let go, instead of
// staying in the worker's own C-library heap.
TEST(VrlAllocator, MapsMidSizedBlocksAndGivesThemBackWhole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "blocks come from malloc under AddressSanitizer";
#else
    for (const std::size_t size : {std::size_t{64} << 10, std::size_t{122} << 10,
                                   std::size_t{200} << 10, (std::size_t{256} << 10) - 64}) {
        auto* block = static_cast<unsigned char*>(vrl::AllocAligned(size));
        std::memset(block, 3, size);
        EXPECT_EQ(block[size - 1], 3);
        vrl::FreeAligned(block);
        EXPECT_FALSE(PageIsMapped(block)) << size;
    }
#endif
}

// Pieces of a thread's scratch are stacked: a piece let go before the ones
// above it is reclaimed with them, and the next piece then takes its place.
TEST(VrlScratch, StacksPiecesAndReclaimsOnesLetGoOutOfOrder) {
    vrl::ReleaseKeptBlocks();
    EXPECT_EQ(vrl::TakeScratch(0), nullptr);
    vrl::GiveScratch(nullptr);
    auto* a = static_cast<unsigned char*>(vrl::TakeScratch(1000));
    auto* b = static_cast<unsigned char*>(vrl::TakeScratch(3000));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 16, 0u);
    EXPECT_GE(b, a + 1000);
    std::memset(a, 1, 1000);
    std::memset(b, 2, 3000);
    vrl::GiveScratch(a);
    // a waits for b: the next piece goes above b.
    auto* c = static_cast<unsigned char*>(vrl::TakeScratch(100));
    EXPECT_GE(c, b + 3000);
    std::memset(c, 3, 100);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[2999], 2);
    vrl::GiveScratch(c);
    vrl::GiveScratch(b);
    auto* d = static_cast<unsigned char*>(vrl::TakeScratch(4000));
    EXPECT_EQ(d, a);
    std::memset(d, 4, 4000);
    vrl::GiveScratch(d);
    // A request above the stack's limit takes a block of its own.
    auto* large = static_cast<unsigned char*>(vrl::TakeScratch(vrl::kMaxThreadScratch + 1));
    ASSERT_NE(large, nullptr);
    large[0] = 5;
    large[vrl::kMaxThreadScratch] = 5;
    vrl::GiveScratch(large);
    vrl::ReleaseKeptBlocks();
}

// Pieces that spilled over into further blocks are gathered into one block
// once the thread holds none, so that the same pieces then lie end to end.
TEST(VrlScratch, GathersSpilledPiecesIntoOneBlock) {
    vrl::ReleaseKeptBlocks();
    constexpr std::size_t kPiece = std::size_t{100} << 10;
    constexpr int kPieces = 6;
    for (int round = 0; round < 2; ++round) {
        std::vector<unsigned char*> pieces;
        for (int i = 0; i < kPieces; ++i) {
            pieces.push_back(static_cast<unsigned char*>(vrl::TakeScratch(kPiece)));
            std::memset(pieces.back(), i + 1, kPiece);
        }
        for (int i = 0; i < kPieces; ++i) {
            EXPECT_EQ(pieces[std::size_t(i)][0], i + 1);
            EXPECT_EQ(pieces[std::size_t(i)][kPiece - 1], i + 1);
        }
        if (round == 1) {
            const std::ptrdiff_t step = pieces[1] - pieces[0];
            EXPECT_GE(step, std::ptrdiff_t(kPiece));
            for (int i = 1; i < kPieces; ++i) {
                EXPECT_EQ(pieces[std::size_t(i)] - pieces[std::size_t(i) - 1], step) << i;
            }
        }
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            vrl::GiveScratch(*it);
        }
    }
    vrl::ReleaseKeptBlocks();
}

// A thread reuses its scratch from piece to piece; ReleaseKeptBlocks gives
// back the scratch of a thread that holds no piece and leaves a piece in
// use alone.
TEST(VrlScratch, ThreadsReuseTheirScratchAndReleaseGivesBackIdleScratch) {
    constexpr std::size_t kPiece = std::size_t{200} << 10;
    std::promise<unsigned char*> heldPiece;
    std::promise<void> released;
    std::promise<unsigned char*> idlePiece;
    std::promise<void> releasedAgain;
    std::thread worker([&] {
        auto* first = static_cast<unsigned char*>(vrl::TakeScratch(kPiece));
        std::memset(first, 6, kPiece);
        vrl::GiveScratch(first);
        auto* second = static_cast<unsigned char*>(vrl::TakeScratch(kPiece));
        EXPECT_EQ(second, first);
        std::memset(second, 7, kPiece);
        heldPiece.set_value(second);
        released.get_future().wait();
        EXPECT_EQ(second[0], 7);
        EXPECT_EQ(second[kPiece - 1], 7);
        vrl::GiveScratch(second);
        idlePiece.set_value(second);
        releasedAgain.get_future().wait();
        auto* third = static_cast<unsigned char*>(vrl::TakeScratch(kPiece));
        std::memset(third, 8, kPiece);
        vrl::GiveScratch(third);
    });
    unsigned char* held = heldPiece.get_future().get();
    vrl::ReleaseKeptBlocks();
    released.set_value();
    unsigned char* idle = idlePiece.get_future().get();
    EXPECT_EQ(idle, held);
    vrl::ReleaseKeptBlocks();
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_FALSE(PageIsMapped(idle));
#endif
    releasedAgain.set_value();
    worker.join();
    vrl::ReleaseKeptBlocks();
}

TEST(VrlBlockCopy, CopiesTheSmallerCountAndIgnoresANullSource) {
    const double source[5] = {1, 2, 3, 4, 5};
    double target[3] = {0, 0, 0};
    vrl::CloneMemory(source, 5, target, 3);
    EXPECT_EQ(target[2], 3.0);
    EXPECT_NO_THROW(vrl::CloneMemory<double>(nullptr, 5, target, 3));
    EXPECT_THROW(vrl::CloneMemory<double>(source, 5, nullptr, 3), vrl::Exception);
    EXPECT_THROW(vrl::CopyTo<double>(source, nullptr, 8), vrl::Exception);
    EXPECT_THROW(vrl::CopyTo<void>(source, nullptr, 8), vrl::Exception);
}

TEST(VrlBlockCopy, StreamedRunsWriteTheirBytesAndNoOthers) {
    // Runs short and long, in buffers small and large, starting at several
    // offsets from a 16-byte boundary and ending off a 64-byte block.
    const std::size_t large = std::size_t{8} << 20;
    std::vector<unsigned char> source(large + 256), target(large + 256);
    for (std::size_t i = 0; i < source.size(); ++i) {
        source[i] = static_cast<unsigned char>(i * 131 + 7);
    }
    struct Case {
        std::size_t bytes;
        std::size_t buffer;
    };
    for (const Case c : {Case{100, large}, Case{(16 << 10) + 37, 1 << 20},
                         Case{(16 << 10) + 37, large}, Case{large - 99, large}}) {
        for (std::size_t offset = 0; offset < 16; offset += 5) {
            SCOPED_TRACE(testing::Message() << c.bytes << " of " << c.buffer << " at " << offset);
            std::fill(target.begin(), target.end(), 0xAB);
            vrl::StreamBytes(source.data() + 3, target.data() + offset, c.bytes, c.buffer);
            ASSERT_EQ(std::memcmp(target.data() + offset, source.data() + 3, c.bytes), 0);
            for (std::size_t i = 0; i < offset; ++i) {
                ASSERT_EQ(target[i], 0xAB);
            }
            ASSERT_EQ(target[offset + c.bytes], 0xAB);
            vrl::StreamZeros(target.data() + offset + 1, c.bytes - 2, c.buffer);
            ASSERT_EQ(target[offset], source[3]);
            ASSERT_EQ(target[offset + c.bytes - 1], source[3 + c.bytes - 1]);
            const auto cleared = target.begin() + std::ptrdiff_t(offset + 1);
            ASSERT_EQ(std::find_if(cleared, cleared + std::ptrdiff_t(c.bytes - 2),
                                   [](unsigned char b) { return b != 0; }) -
                          cleared,
                      std::ptrdiff_t(c.bytes - 2));
        }
    }
}

TEST(VrlRefCounter, FollowsTheCountRules) {
    vrl::RefCounter none;
    none.Increment();
    EXPECT_EQ(none.Decrement(), 0);
    none.Release();
    EXPECT_FALSE(none.HasCount());

    vrl::RefCounter zero(1);
    EXPECT_EQ(zero.Decrement(), 0);
    EXPECT_EQ(zero.Decrement(), 0); // stays at 0
    zero.Release();                 // frees it (the sanitizer checks no leak)
    EXPECT_FALSE(zero.HasCount());

    vrl::RefCounter first(1);
    {
        vrl::RefCounter second(first);
        EXPECT_EQ(first.Count(), 2);
        EXPECT_EQ(second.Decrement(), 1);
        second.Release(); // count 1: forgotten, not freed
        EXPECT_EQ(first.Count(), 1);
    }
    EXPECT_TRUE(first.LetGo()); // the last holder frees the count
}

// Holders of one buffer taken over and let go from several threads at once:
// the buffer is freed exactly once (the sanitizer run checks double frees
// and leaks).
TEST(VrlRefCounter, CopiesOfOneMatrixCanBeLetGoFromSeveralThreads) {
    for (int round = 0; round < 20; ++round) {
        vrl::Matrix shared(16, 16, vrl::D8UC1);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            vrl::Matrix mine(shared);
            threads.emplace_back([mine]() mutable {
                for (int i = 0; i < 2000; ++i) {
                    vrl::Matrix copy(mine);
                    vrl::Matrix other;
                    other = copy;
                }
                mine.Release();
            });
        }
        for (auto& t : threads) {
            t.join();
        }
        EXPECT_EQ(shared.useCount(), 1);
    }
}

} // namespace

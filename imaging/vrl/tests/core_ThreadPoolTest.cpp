// The worker pool under the row loops: every index once, failures of the
// lowest index first, nested loops, fixed chunks and the pieces of a range.
#include "vrl/ThreadCount.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/core/ThreadPool.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Threads = mqt_test::ThreadCount;

TEST(ThreadPool, CountComesFromTheVariableWithinItsRange) {
    const struct {
        const char* value;
        bool taken;
    } cases[] = {{"1", true},    {"8", true},  {"256", true}, {"0", false},
                 {"257", false}, {"x", false}, {"4x", false}, {"", false}};
    unsetenv("MQT_THREADS");
    const int machine = vrl::ThreadPool::ThreadCount();
    EXPECT_GE(machine, 1);
    for (const auto& c : cases) {
        Threads t(c.value);
        EXPECT_EQ(vrl::ThreadPool::ThreadCount(), c.taken ? std::stoi(c.value) : machine)
            << c.value;
    }
}

TEST(ThreadPool, RunsEveryIndexOnceAndNestedLoopsSerially) {
    Threads t("8");
    std::vector<std::atomic<int>> seen(1000);
    std::atomic<int> inner{0};
    vrl::RunTasks(1000, [&](int64_t i) {
        seen[static_cast<std::size_t>(i)]++;
        if (i % 100 == 0) {
            vrl::RunTasks(10, [&](int64_t) { inner++; });
        }
    });
    for (const auto& s : seen) {
        ASSERT_EQ(s.load(), 1);
    }
    EXPECT_EQ(inner.load(), 100);
}

// The indices are cut into one share a thread: counts below, at and just
// above the thread count, and shares of unequal size, each index once.
TEST(ThreadPool, RunsEveryIndexOnceInSharesOfAnySize) {
    const std::string all = std::to_string(vrl::kMaxPixelThreads);
    for (const char* n : {"2", "3", "8", all.c_str()}) {
        Threads t(n);
        for (const int64_t count : {2, 3, 7, 8, 9, 17, 255, 256, 257, 1001}) {
            std::vector<std::atomic<int>> seen(static_cast<std::size_t>(count));
            vrl::RunTasks(count, [&](int64_t i) { seen[static_cast<std::size_t>(i)]++; });
            for (int64_t i = 0; i < count; ++i) {
                ASSERT_EQ(seen[static_cast<std::size_t>(i)].load(), 1)
                    << n << " threads, " << count << " tasks, index " << i;
            }
        }
    }
}

// Each loop's two tasks wait for each other, so the loop ends only when a
// worker runs one of them. Between the loops the caller starts and joins
// a thread of its own, long enough at times for the worker to have given
// up spinning and gone to sleep: the next loop must wake it.
TEST(ThreadPool, AWorkerAsleepTakesPartInTheNextLoop) {
    Threads t("2");
    for (int round = 0; round < 200; ++round) {
        std::thread([] {}).join();
        std::atomic<int> started{0};
        vrl::RunTasks(2, [&](int64_t) {
            started++;
            while (started.load() < 2) {
                std::this_thread::yield();
            }
        });
        ASSERT_EQ(started.load(), 2);
    }
}

TEST(ThreadPool, RethrowsTheFailureOfTheLowestIndexAfterTheLoop) {
    for (const char* n : {"1", "8"}) {
        Threads t(n);
        std::atomic<int> before{0};
        try {
            vrl::RunTasks(64, [&](int64_t i) {
                if (i == 20 || i == 50) {
                    throw std::runtime_error(std::to_string(i));
                }
                if (i < 20) {
                    before++;
                }
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "20") << n;
        }
        EXPECT_EQ(before.load(), 20) << n;
        // The pool runs the next loop normally.
        std::atomic<int> count{0};
        vrl::RunTasks(16, [&](int64_t) { count++; });
        EXPECT_EQ(count.load(), 16);
    }
}

TEST(ThreadPool, ChunkedSumsAreTheSameAtAnyThreadCount) {
    std::vector<double> values(100003);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = 1.0 / double(i + 1);
    }
    double sums[2] = {0.0, 0.0};
    const char* counts[2] = {"1", "8"};
    for (int k = 0; k < 2; ++k) {
        Threads t(counts[k]);
        const int64_t chunk = 4096;
        std::vector<double> partial((values.size() + chunk - 1) / chunk, 0.0);
        vrl::ParallelChunks(int64_t(values.size()), chunk,
                            [&](int64_t c, int64_t first, int64_t last) {
                                for (int64_t i = first; i < last; ++i) {
                                    partial[std::size_t(c)] += values[std::size_t(i)];
                                }
                            });
        for (double p : partial) {
            sums[k] += p;
        }
    }
    EXPECT_EQ(sums[0], sums[1]);
}

TEST(ThreadPool, RangePiecesCoverTheRangeOnce) {
    // The fine form cuts a loop of costly rows into four times as many
    // pieces, so the ones taken last are short; both cover every index once.
    const struct {
        bool fine;
        const char* threads;
        int64_t begin;
        int64_t end;
        int64_t pieces;
    } cases[] = {{false, "8", 0, 416, 32}, {true, "8", 0, 416, 128}, {true, "16", 0, 416, 256},
                 {true, "16", 5, 94, 89},  {false, "1", 3, 416, 1},  {true, "1", 3, 416, 1},
                 {true, "8", 0, 1, 1}};
    for (const auto& c : cases) {
        Threads t(c.threads);
        const int64_t n = c.end - c.begin;
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(n));
        std::atomic<int64_t> pieces{0};
        auto piece = [&](int64_t first, int64_t last) {
            ASSERT_LT(first, last);
            pieces++;
            for (int64_t i = first; i < last; ++i) {
                seen[static_cast<std::size_t>(i - c.begin)]++;
            }
        };
        // A row of 6000 pixels: above the size at which loops stay serial.
        if (c.fine) {
            vrl::ParallelRangeFine(c.begin, c.end, 6000, piece);
        } else {
            vrl::ParallelRange(c.begin, c.end, 6000, piece);
        }
        EXPECT_EQ(pieces.load(), c.pieces) << c.fine << " " << c.threads << " " << n;
        for (const auto& s : seen) {
            ASSERT_EQ(s.load(), 1);
        }
    }
}

TEST(ThreadPool, ParallelForVisitsTheRegionRowsOnly) {
    Threads t("8");
    vrl::Matrix m(300, 40, vrl::D32SC1, vrl::Rect(0, 10, 40, 250));
    for (int r = 0; r < 300; ++r) {
        for (int c = 0; c < 40; ++c) {
            m.at<int>(r, c) = -1;
        }
    }
    vrl::ParallelFor(m, [&](int row) {
        for (int c = 0; c < 40; ++c) {
            m.at<int>(row, c) = row;
        }
    });
    for (int r = 0; r < 300; ++r) {
        EXPECT_EQ(m.at<int>(r, 7), r >= 10 && r < 260 ? r : -1) << r;
    }
}

} // namespace

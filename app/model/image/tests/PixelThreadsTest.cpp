// The row loops of the pixel work and their thread count.
#include "qmk/image/PixelThreads.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qmk::model {
namespace {

TEST(PixelThreads, RunsEveryRowOnceAtAnyThreadCount) {
    for (const unsigned threads : {1u, 3u, 0u}) {
        setPixelThreadCount(threads);
        std::vector<std::atomic<int>> seen(1000);
        parallelRows(seen.size(), 7, [&](std::size_t begin, std::size_t end) {
            for (std::size_t r = begin; r < end; ++r) {
                ++seen[r];
            }
        });
        for (std::size_t r = 0; r < seen.size(); ++r) {
            ASSERT_EQ(seen[r].load(), 1) << "row " << r << " at " << threads << " threads";
        }
    }
    setPixelThreadCount(0);
}

// The processors this process may run on: under taskset or a container's
// cpuset fewer than the machine has.
unsigned allowedProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    EXPECT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
    return std::min(static_cast<unsigned>(CPU_COUNT(&allowed)), 256u);
}

// The tree's one rule (MQT_THREADS, else the processors the process may run
// on) unless a test sets a count; loops run every row once also with more
// threads than the machine has cores.
TEST(PixelThreads, CountFollowsTheThreadsVariableUnlessOneIsSet) {
    const unsigned machine = allowedProcessors();
    ::unsetenv("MQT_THREADS");
    EXPECT_EQ(pixelThreadCount(), machine);
    const struct {
        const char* variable;
        unsigned set;
        unsigned expected;
    } cases[] = {
        {"2", 0, 2},         {"40", 0, 40},      {"256", 0, 256}, {"0", 0, machine},
        {"257", 0, machine}, {"3x", 0, machine}, {"2", 5, 5},     {"2", 1000, 256},
    };
    for (const auto& c : cases) {
        mqt_test::ThreadCount variable(c.variable);
        setPixelThreadCount(c.set);
        EXPECT_EQ(pixelThreadCount(), c.expected) << c.variable << " set " << c.set;
        std::vector<std::atomic<int>> seen(997);
        parallelRows(seen.size(), 1, [&](std::size_t begin, std::size_t end) {
            for (std::size_t r = begin; r < end; ++r) {
                ++seen[r];
            }
        });
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](const auto& n) { return n == 1; }))
            << c.variable << " set " << c.set;
    }
    setPixelThreadCount(0);
}

// A process kept to one core (taskset, a cpuset) runs its pixel work on one
// thread, not on as many as the whole machine has. Run in a fresh process:
// the count of processors is asked once.
TEST(PixelThreads, AProcessKeptToOneCoreRunsItsPixelWorkOnOneThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(::sched_getcpu(), &one);
            const bool kept = ::sched_setaffinity(0, sizeof one, &one) == 0;
            ::unsetenv("MQT_THREADS");
            setPixelThreadCount(0);
            std::exit(kept && pixelThreadCount() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PixelThreads, AnExceptionOfARowReachesTheCaller) {
    EXPECT_THROW(parallelRows(1000, 1,
                              [](std::size_t begin, std::size_t end) {
                                  if (begin <= 500 && 500 < end) {
                                      throw std::runtime_error("row 500");
                                  }
                              }),
                 std::runtime_error);
    int calls = 0;
    parallelRows(0, 1, [&](std::size_t, std::size_t) { ++calls; });
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace qmk::model

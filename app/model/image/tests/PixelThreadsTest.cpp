// The row loops of the pixel work.
#include "qmk/image/PixelThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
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

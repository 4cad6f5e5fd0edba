// Row loops of the pixel operations, spread over the threads of the tree's
// one rule (vrl/ThreadCount.h: MQT_THREADS, else every core). Each row range
// is computed by the same code whatever the split, so results are the same
// bytes at any thread count.
#pragma once

#include <cstddef>
#include <functional>

namespace qmk::model {

// f(begin, end) for consecutive row ranges covering 0..rows; rows are split
// only when a range holds at least minRows rows. Returns when every range is
// done; an exception of f is rethrown on the calling thread.
void parallelRows(std::size_t rows, std::size_t minRows,
                  const std::function<void(std::size_t, std::size_t)>& f);

// How many threads the loops use (the calling thread included): a count
// set here (at most 256), else with 0 the tree's rule, MQT_THREADS or one
// per core. Tests set it to compare results at different counts.
void setPixelThreadCount(unsigned count);
unsigned pixelThreadCount();

} // namespace qmk::model

// The pixels of a label image grouped by label, each group in raster order.
// Sums over a label's pixels taken group by group on the pool add the same
// values in the same order as one raster scan, so they come out the same at
// any thread count and the same as the scan.
#pragma once

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace vrl::detail {

class LabelBuckets {
public:
    // rowOf(y) gives the labels of row y (cols ints); labels outside
    // [0, labelCount) are left out.
    template <typename RowOf> void Build(int rows, int cols, int labelCount, RowOf&& rowOf) {
        if (int64_t(rows) * cols > int64_t(std::numeric_limits<uint32_t>::max())) {
            throw Exception(Exception::SIZE_ERROR, "LabelBuckets: the label image is too large");
        }
        cols_ = cols;
        const std::size_t labels = static_cast<std::size_t>(labelCount > 0 ? labelCount : 0);
        const int64_t chunks = (int64_t(rows) + kChunkRows - 1) / kChunkRows;
        // Per chunk of rows the pixels of each label, then where the chunk's
        // first pixel of each label goes.
        std::vector<uint32_t> at(static_cast<std::size_t>(chunks) * labels, 0);
        ParallelChunks(rows, kChunkRows, [&](int64_t c, int64_t first, int64_t last) {
            uint32_t* count = at.data() + static_cast<std::size_t>(c) * labels;
            for (int64_t y = first; y < last; ++y) {
                const int* l = rowOf(static_cast<int>(y));
                ForEachRun(l, cols, labels, [&](int label, int, int length) {
                    count[label] += static_cast<uint32_t>(length);
                });
            }
        });
        // The labels' totals and starts, then each chunk's places from
        // them, chunk by chunk: the same places as label by label, with
        // every pass along the counts as they lie.
        start_.assign(labels + 1, 0);
        for (int64_t c = 0; c < chunks; ++c) {
            const uint32_t* count = at.data() + static_cast<std::size_t>(c) * labels;
            for (std::size_t l = 0; l < labels; ++l) {
                start_[l + 1] += count[l];
            }
        }
        for (std::size_t l = 0; l < labels; ++l) {
            start_[l + 1] += start_[l];
        }
        const uint32_t next = start_[labels];
        {
            std::vector<uint32_t> place(start_.begin(), start_.end() - 1);
            for (int64_t c = 0; c < chunks; ++c) {
                uint32_t* slot = at.data() + static_cast<std::size_t>(c) * labels;
                for (std::size_t l = 0; l < labels; ++l) {
                    const uint32_t n = slot[l];
                    slot[l] = place[l];
                    place[l] += n;
                }
            }
        }
        // Every slot is written below: no clearing, and the block is kept
        // for the next build.
        if (next > capacity_) {
            pixels_.reset(new uint32_t[next]);
            capacity_ = next;
        }
        count_ = next;
        ParallelChunks(rows, kChunkRows, [&](int64_t c, int64_t first, int64_t last) {
            uint32_t* pos = at.data() + static_cast<std::size_t>(c) * labels;
            for (int64_t y = first; y < last; ++y) {
                const int* l = rowOf(static_cast<int>(y));
                const uint32_t base = static_cast<uint32_t>(y * cols);
                ForEachRun(l, cols, labels, [&](int label, int x, int length) {
                    uint32_t* out = pixels_.get() + pos[label];
                    for (int j = 0; j < length; ++j) {
                        out[j] = base + static_cast<uint32_t>(x + j);
                    }
                    pos[label] += static_cast<uint32_t>(length);
                });
            }
        });
    }

    int labelCount() const noexcept {
        return static_cast<int>(start_.empty() ? 0 : start_.size() - 1);
    }
    std::size_t pixelCount() const noexcept { return count_; }
    // The raster indices (y * cols + x) of label l's pixels, ascending.
    const uint32_t* begin(int l) const noexcept { return pixels_.get() + start_[l]; }
    const uint32_t* end(int l) const noexcept { return pixels_.get() + start_[l + 1]; }
    int cols() const noexcept { return cols_; }

private:
    // f(label, first column, length) for each run of one label in [0,
    // labels) along a row, in column order; other labels are skipped.
    template <typename F>
    static void ForEachRun(const int* l, int cols, std::size_t labels, F&& f) {
        for (int x = 0; x < cols;) {
            const int label = l[x];
            int end = x + 1;
            while (end < cols && l[end] == label) {
                ++end;
            }
            if (label >= 0 && static_cast<std::size_t>(label) < labels) {
                f(label, x, end - x);
            }
            x = end;
        }
    }

    static constexpr int64_t kChunkRows = 32;
    std::vector<uint32_t> start_;
    std::unique_ptr<uint32_t[]> pixels_;
    uint32_t capacity_ = 0;
    uint32_t count_ = 0;
    int cols_ = 0;
};

} // namespace vrl::detail

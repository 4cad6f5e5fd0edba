// Segment-by-segment tone mapping with per-segment curves and weight maps.
#include "vrl/hdr/FastObjectAdaptiveToneMapping.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/GlobalToneMappingOperatorAdaptive.h"
#include "vrl/image_processing/ImageScalingBilinear.h"

#include "image_processing/PixelStore.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace vrl {

namespace {

// Blend's two cut-offs. A map weight at or below kFloatEpsilon is dropped before it reaches any
// sum, and a pixel's sum is divided by its weights' sum when that exceeds kDoubleEpsilon.
constexpr double kFloatEpsilon = 1.1920929e-7;
constexpr double kDoubleEpsilon = 2.220446049250313e-16;
// Pixels of a row the tone curves' blend takes through every row of a piece
// at a time.
constexpr int kBlendTile = 512;

// The common exit for tables, sizes and offsets that do not fit together. As it does not return,
// the code after a call may rely on the condition that was just tested.
[[noreturn]] void ThrowBand() {
    throw Exception(Exception::ARGUMENT_ERROR, "");
}

// The largest value skipping NaN, in chunks of rows on the pool: the
// largest of the chunks' largest is the one of the whole.
template <typename T> double MaxOf(const Matrix& m) {
    constexpr int64_t kChunkRows = 64;
    const std::size_t n = static_cast<std::size_t>(m.cols()) * m.channels();
    // The chunk count is rounded up, so 130 rows give (130 + 63) / 64 = 3 chunks. Each chunk owns
    // one slot and no lock is needed. With no rows the result is the start value, the lowest
    // double, and callers have to allow for that.
    std::vector<double> chunks(static_cast<std::size_t>((m.rows() + kChunkRows - 1) / kChunkRows),
                               -std::numeric_limits<double>::max());
    ParallelChunks(m.rows(), kChunkRows, [&](int64_t c, int64_t first, int64_t last) {
        double best = -std::numeric_limits<double>::max();
        for (int r = int(first); r < int(last); ++r) {
            const T* p = m.ptr<T>(r);
            for (std::size_t i = 0; i < n; ++i) {
                // The order of the arguments matters: std::max returns its first one when the
                // comparison with a NaN is false, so best survives. Swapped, a NaN sample would
                // become the maximum.
                best = std::max(best, static_cast<double>(p[i]));
            }
        }
        chunks[static_cast<std::size_t>(c)] = best;
    });
    double best = -std::numeric_limits<double>::max();
    for (const double b : chunks) {
        best = std::max(best, b);
    }
    return best;
}

// One scan in row order that adds into info, which must be freshly built for count labels: the
// extremes are compared with its start values. The mean and deviation need the full totals and
// follow in a second loop over the labels. A label out of range throws halfway, leaving info
// partly filled.
template <typename T>
void SegmentsInfo(const Matrix& src, const Matrix_t<int>& labels, int count, SEGMENTS_INFO& info) {
    const int channels = src.channels();
    std::vector<double> sum(static_cast<std::size_t>(count), 0.0);
    std::vector<double> sumSq(static_cast<std::size_t>(count), 0.0);
    for (int r = 0; r < src.rows(); ++r) {
        const T* p = src.ptr<T>(r);
        const int* l = labels[r];
        for (int c = 0; c < src.cols(); ++c) {
            const int k = l[c];
            if (k < 0 || k >= count) {
                throw Exception(Exception::PARAMETER_ERROR,
                                "Error in ImagSegments::GetSegmentsInfo(), label out of range");
            }
            // The area counts pixels, not samples, so a pixel adds 1 here however many channels it
            // has. The divisor of the mean multiplies it by the channels again.
            info.area[k] += 1.0;
            for (int ch = 0; ch < channels; ++ch) {
                const double v = static_cast<double>(p[c * channels + ch]);
                sum[k] += v;
                sumSq[k] += v * v;
                info.maxVal[k] = std::max(info.maxVal[k], v);
                info.minVal[k] = std::min(info.minVal[k], v);
            }
            info.maxCol[k] = std::max(info.maxCol[k], c);
            info.minCol[k] = std::min(info.minCol[k], c);
            info.maxRow[k] = std::max(info.maxRow[k], r);
            info.minRow[k] = std::min(info.minRow[k], r);
        }
    }
    for (int k = 0; k < count; ++k) {
        // A label without pixels would divide by zero. Its value range becomes 0 .. 0 while its
        // column and row extremes keep their reversed start values, so a reader has to test the
        // area before using them.
        if (info.area[k] <= 0.0) {
            info.maxVal[k] = 0.0;
            info.minVal[k] = 0.0;
            continue;
        }
        const double n = info.area[k] * channels;
        const double mean = sum[k] / n;
        info.mean[k] = mean;
        // Mean of the squares minus the square of the mean. Samples 2 and 4 give 20 / 2 - 3 * 3 =
        // 1, a deviation of 1. For a flat segment rounding can push the difference slightly below
        // zero, and the limit at 0 keeps the root from giving NaN.
        info.stddev[k] = std::sqrt(std::max(0.0, sumSq[k] / n - mean * mean));
    }
}

// One chunk's statistics of 16-bit samples per label, in integers.
struct ChunkInfo {
    std::vector<uint64_t> area;
    std::vector<uint64_t> sum;
    std::vector<uint64_t> sumSq;
    std::vector<int> maxVal;
    std::vector<int> minVal;
    std::vector<int> maxCol;
    std::vector<int> minCol;
    std::vector<int> maxRow;
    std::vector<int> minRow;
    // Cleared by a chunk that meets a label outside the table. The chunk then stops, and the
    // calling thread reads the flag once all chunks are through.
    bool inRange = true;
};

// SegmentsInfo of 16-bit samples with row chunks on the pool. The samples,
// their squares and the counts are integers, and below 2^53 in total every
// partial sum of the one-scan double sums is such an integer, held exactly:
// the integer sums of the chunks give the very same doubles. False (nothing
// written) when a total could reach 2^53 or a label is out of range; the
// scan then does the work.
bool SegmentsInfoInChunks(const Matrix& src, const Matrix_t<int>& labels, int count,
                          SEGMENTS_INFO& info) {
    const int channels = src.channels();
    const int rows = src.rows();
    const int cols = src.cols();
    const double samples = double(rows) * cols * channels;
    // The bound takes every sample at 65535, which makes the sum of squares the largest total. It
    // admits about 2.09 million samples: 1024 x 2048 pixels of one channel (2097152) pass, the
    // same size with three channels goes to the scan.
    if (!(samples * 65535.0 * 65535.0 < 9007199254740992.0)) {
        return false;
    }
    constexpr int64_t kChunkRows = 32;
    const std::size_t n = static_cast<std::size_t>(count);
    std::vector<ChunkInfo> chunks(static_cast<std::size_t>((rows + kChunkRows - 1) / kChunkRows));
    ParallelChunks(rows, kChunkRows, [&](int64_t c, int64_t first, int64_t last) {
        // Each chunk fills its own tables, so the threads share nothing but the read-only image
        // and labels.
        ChunkInfo& ci = chunks[static_cast<std::size_t>(c)];
        ci.area.assign(n, 0);
        ci.sum.assign(n, 0);
        ci.sumSq.assign(n, 0);
        // -1 and 65536 lie just outside the 16-bit range, so the first sample of a label replaces
        // both. The merge passes over labels with no area in a chunk, which keeps these start
        // values out of info.
        ci.maxVal.assign(n, -1);
        ci.minVal.assign(n, 65536);
        ci.maxCol.assign(n, std::numeric_limits<int>::min());
        ci.minCol.assign(n, std::numeric_limits<int>::max());
        ci.maxRow.assign(n, std::numeric_limits<int>::min());
        ci.minRow.assign(n, std::numeric_limits<int>::max());
        // Label maps come in runs of one label along a row: each run is
        // checked and placed once, its samples summed in integers.
        for (int r = int(first); r < int(last); ++r) {
            const unsigned short* p = src.ptr<unsigned short>(r);
            const int* l = labels[r];
            for (int c = 0; c < cols;) {
                const int k = l[c];
                if (k < 0 || k >= count) {
                    ci.inRange = false;
                    return;
                }
                // e ends up one past the run's last column. The last column is therefore e - 1,
                // the pixel count e - c, and the next run starts at e.
                int e = c + 1;
                while (e < cols && l[e] == k) {
                    ++e;
                }
                uint64_t sum = 0;
                uint64_t sumSq = 0;
                // The run continues from the chunk's extremes so far, so the results can be stored
                // back below without another comparison.
                int hi = ci.maxVal[k];
                int lo = ci.minVal[k];
                const unsigned short* v = p + std::size_t(c) * channels;
                const std::size_t samples = std::size_t(e - c) * channels;
                for (std::size_t j = 0; j < samples; ++j) {
                    const int x = v[j];
                    sum += uint64_t(x);
                    sumSq += uint64_t(x) * uint64_t(x);
                    hi = std::max(hi, x);
                    lo = std::min(lo, x);
                }
                ci.area[k] += uint64_t(e - c);
                ci.sum[k] += sum;
                ci.sumSq[k] += sumSq;
                ci.maxVal[k] = hi;
                ci.minVal[k] = lo;
                ci.maxCol[k] = std::max(ci.maxCol[k], e - 1);
                ci.minCol[k] = std::min(ci.minCol[k], c);
                // Rows are visited in rising order, so the current row is the largest so far and
                // needs no comparison.
                ci.maxRow[k] = r;
                ci.minRow[k] = std::min(ci.minRow[k], r);
                c = e;
            }
        }
    });
    // All chunks are checked before the first write to info. The caller runs the plain scan on the
    // same info after a false, and that scan needs the start values untouched; it also raises the
    // error for the bad label.
    for (const ChunkInfo& ci : chunks) {
        if (!ci.inRange) {
            return false;
        }
    }
    std::vector<uint64_t> sum(n, 0);
    std::vector<uint64_t> sumSq(n, 0);
    std::vector<uint64_t> area(n, 0);
    for (const ChunkInfo& ci : chunks) {
        for (std::size_t k = 0; k < n; ++k) {
            if (ci.area[k] == 0) {
                continue;
            }
            // Areas and sums add up over the chunks while the extremes are compared. None of it
            // depends on how the rows were split, so the result is the same for any number of
            // threads.
            area[k] += ci.area[k];
            sum[k] += ci.sum[k];
            sumSq[k] += ci.sumSq[k];
            info.maxVal[k] = std::max(info.maxVal[k], double(ci.maxVal[k]));
            info.minVal[k] = std::min(info.minVal[k], double(ci.minVal[k]));
            info.maxCol[k] = std::max(info.maxCol[k], ci.maxCol[k]);
            info.minCol[k] = std::min(info.minCol[k], ci.minCol[k]);
            info.maxRow[k] = std::max(info.maxRow[k], ci.maxRow[k]);
            info.minRow[k] = std::min(info.minRow[k], ci.minRow[k]);
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        info.area[k] = double(area[k]);
        if (area[k] == 0) {
            info.maxVal[k] = 0.0;
            info.minVal[k] = 0.0;
            continue;
        }
        const double total = info.area[k] * channels;
        // The same expressions as in the scan, on totals that convert to double exactly. Changing
        // the formula in one place and not in the other would make the results depend on the
        // image's size.
        const double mean = double(sum[k]) / total;
        info.mean[k] = mean;
        info.stddev[k] = std::sqrt(std::max(0.0, double(sumSq[k]) / total - mean * mean));
    }
    return true;
}

// I(x, y) = the mask's sum over columns 0..x and rows 0..y.
Matrix_t<float> IntegralImage(const Matrix& mask) {
    // Each row is its own running sum plus the finished row above, so the rows have to be made
    // from top to bottom. A 2 x 2 mask of ones gives 1 2 in the first row and 2 4 in the second.
    Matrix_t<float> integral(mask.rows(), mask.cols());
    for (int r = 0; r < mask.rows(); ++r) {
        const unsigned char* m = mask.ptr<unsigned char>(r);
        float* out = integral[r];
        const float* above = r > 0 ? integral[r - 1] : nullptr;
        float line = 0.0f;
        for (int c = 0; c < mask.cols(); ++c) {
            line += static_cast<float>(m[c]);
            out[c] = line + (above != nullptr ? above[c] : 0.0f);
        }
    }
    return integral;
}

// Brings a double into the range of the sample type before the cast, since casting a value out of
// range is undefined. For 16-bit samples the fraction is cut off, not rounded: 12.9 is stored as
// 12, 70000 as 65535 and -3 as 0.
template <typename T> T StoreResult(double v) {
    if constexpr (std::is_same_v<T, unsigned short>) {
        return static_cast<unsigned short>(std::clamp(v, 0.0, 65535.0));
    } else {
        return static_cast<float>(std::clamp(v, -3.4028234663852886e38, 3.4028234663852886e38));
    }
}

// One contributing segment at a grid point.
struct Contribution {
    double weight;
    const double* curve;
    int64_t last;
};

// Weight maps of the whole label grid, every map read at every position.
struct FullMaps {
    // Held by reference, as in WindowedMaps: the adapter is a view and must not outlive the maps.
    // Blend is written against the four methods the two adapters share, so a change to one has to
    // be made in both.
    const VectorC<Matrix>& maps;
    uint64_t size() const { return maps.size(); }
    void RowMaps(int, std::vector<uint64_t>& out) const {
        out.resize(static_cast<std::size_t>(maps.size()));
        for (uint64_t i = 0; i < maps.size(); ++i) {
            out[static_cast<std::size_t>(i)] = i;
        }
    }
    float at(uint64_t i, int gy, int gx) const { return maps[i].at<float>(gy, gx); }
    // The grid columns where map i may be non-zero.
    std::pair<int64_t, int64_t> Columns(uint64_t i) const {
        // A half-open range, the form Blend expects; here it covers the whole grid.
        return {0, static_cast<int64_t>(maps[i].cols())};
    }
};

// Weight maps kept over their windows: on a grid row only the maps whose
// window holds the row are read (the others are zero there).
struct WindowedMaps {
    const SegmentWeights& maps;
    uint64_t size() const { return maps.size(); }
    // The indices come out in rising order, which makes Blend add the segments in the same order
    // as with full maps. In another order the floating-point sums could differ in their last bits.
    void RowMaps(int gy, std::vector<uint64_t>& out) const {
        out.clear();
        for (uint64_t i = 0; i < maps.size(); ++i) {
            const Rect& w = maps.window(i);
            // The last row is exclusive: a window with y 10 and height 5 holds rows 10 to 14. A
            // window without width is left out as well.
            if (gy >= w.y && gy < w.y + w.height && w.width > 0) {
                out.push_back(i);
            }
        }
    }
    // Takes grid coordinates, not positions within the window. Blend asks for rows listed by
    // RowMaps and columns inside Columns, so the position lies within map i's window.
    float at(uint64_t i, int gy, int gx) const { return maps.at(i, gy, gx); }
    // The grid columns of map i's window: it is zero outside them.
    std::pair<int64_t, int64_t> Columns(uint64_t i) const {
        const Rect& w = maps.window(i);
        // The sum is formed in 64 bits so that x plus width cannot overflow an int.
        return {w.x, int64_t(w.x) + w.width};
    }
};

// The blend of every segment's curve at each pixel; grid position of pixel
// (x, y) = (trunc((x + colOffset) * scaleX), trunc((y + rowOffset) * scaleY)),
// limited to the grid. The segments are summed in their order, so either
// weight source gives the same values. A row is blended one segment at a
// time over all its runs of pixels on one grid column, so each curve's
// entries stay in the cache while the row reads them; every pixel's sum
// still adds its segments in their order.
template <typename T, typename Maps>
void Blend(const Matrix& src, Matrix& dst, const Size& labelSize, double scaleY, double scaleX,
           int64_t rowOffset, int64_t colOffset, const VectorC<Vector<double>>& curves,
           const Maps& weights) {
    const uint64_t n = weights.size();
    const int cols = src.cols();
    ParallelRangeFine(0, src.rows(), int64_t(cols) * 4, [&](int64_t first, int64_t last) {
        std::vector<uint64_t> rowMaps;
        // Room for every map, so refilling the list for each row does not allocate again.
        rowMaps.reserve(static_cast<std::size_t>(n));
        // The piece's rows from the thread's scratch, which the next piece
        // and the next band reuse.
        detail::ScratchBuffer<int64_t> index(static_cast<std::size_t>(cols));
        detail::ScratchBuffer<double> sum(static_cast<std::size_t>(cols));
        // Runs of pixels on one grid column: first pixel, grid column and
        // weight sum; one more start closes the last run.
        detail::ScratchBuffer<int> runStart(static_cast<std::size_t>(cols) + 1);
        detail::ScratchBuffer<int64_t> runColumn(static_cast<std::size_t>(cols));
        detail::ScratchBuffer<double> runWeight(static_cast<std::size_t>(cols));
        std::size_t runs = 0;
        for (int x = 0; x < cols; ++x) {
            const int64_t gx = std::min<int64_t>(
                static_cast<int64_t>(double(x + colOffset) * scaleX), labelSize.cols - 1);
            // Grid columns do not fall from left to right, so comparing with the last run is
            // enough to find a new one. At scaleX 0.25 pixels 0 to 3 form the run of column 0 and
            // pixels 4 to 7 that of column 1. The columns end up sorted, which the binary search
            // further down needs.
            if (runs == 0 || gx != runColumn[runs - 1]) {
                runStart[runs] = x;
                runColumn[runs] = gx;
                ++runs;
            }
        }
        runStart[runs] = cols;
        // The piece's rows in tiles of whole runs, each tile through every
        // row before the next: a tile's pixels read fewer entries of each
        // curve than a whole row's, so those stay in the core's cache from
        // row to row.
        for (std::size_t tileRun = 0; tileRun < runs;) {
            // Starting one run ahead guarantees progress even when a single run is wider than
            // kBlendTile. A tile ends at the first run boundary 512 or more pixels from its start:
            // runs of 200 pixels give tiles of 600.
            std::size_t tileEnd = tileRun + 1;
            while (tileEnd < runs && runStart[tileEnd] - runStart[tileRun] < kBlendTile) {
                ++tileEnd;
            }
            const int x0 = runStart[tileRun];
            const int x1 = runStart[tileEnd];
            for (int y = int(first); y < int(last); ++y) {
                // Truncated, then limited to the last grid row, in case the product rounds up to
                // labelSize.rows. BlendStrip computes the grid rows it needs with the same
                // formula; the two must stay equal.
                const int64_t gy = std::min<int64_t>(
                    static_cast<int64_t>(double(y + rowOffset) * scaleY), labelSize.rows - 1);
                weights.RowMaps(static_cast<int>(gy), rowMaps);
                const T* in = src.ptr<T>(y);
                T* out = dst.ptr<T>(y);
                for (int x = x0; x < x1; ++x) {
                    const double v = static_cast<double>(in[x]);
                    // The curve entry of a sample is its value with the fraction cut off, 12.7
                    // reading entry 12. Negative samples and NaN fail the comparison and read
                    // entry 0. The limit of 9.0e18 keeps huge float samples within int64_t before
                    // the cast.
                    index[x] = v > 0.0 ? static_cast<int64_t>(std::min(v, 9.0e18)) : 0;
                    // All of the tile's samples on this row are turned into indices before any
                    // output pixel is written. That is what lets out and in be the same row when a
                    // strip is mapped in place.
                    sum[x] = 0.0;
                }
                // Weight sums belong to one row, since the next row may lie on another grid row
                // with other maps. Just the runs of this tile are cleared, as no others are read.
                std::fill(runWeight.data() + tileRun, runWeight.data() + tileEnd, 0.0);
                for (const uint64_t i : rowMaps) {
                    // A segment without a curve adds neither value nor weight, so the remaining
                    // segments share the pixel among themselves.
                    if (curves[i].size() == 0) {
                        continue;
                    }
                    const double* curve = curves[i].data();
                    // The curve's last entry. Samples beyond it read that entry, so a curve
                    // shorter than the sample range goes on flat instead of being read past its
                    // end.
                    const int64_t top = static_cast<int64_t>(curves[i].size()) - 1;
                    // Only the runs on the map's columns: its weight is zero
                    // elsewhere and would be skipped.
                    const auto [left, right] = weights.Columns(i);
                    // The first run at or right of the map's left edge, but none before the tile.
                    // The loop then stops at the tile's end or at the map's right edge, whichever
                    // comes first.
                    const std::size_t from = std::max(
                        tileRun,
                        static_cast<std::size_t>(
                            std::lower_bound(runColumn.data(), runColumn.data() + runs, left) -
                            runColumn.data()));
                    for (std::size_t r = from; r < tileEnd && runColumn[r] < right; ++r) {
                        const double w =
                            weights.at(i, static_cast<int>(gy), static_cast<int>(runColumn[r]));
                        // Written as a negated comparison so that a NaN weight is skipped along
                        // with tiny ones.
                        if (!(w > kFloatEpsilon)) {
                            continue;
                        }
                        // Added once for the run and not per pixel, because all its pixels share
                        // one grid position and thus one weight.
                        runWeight[r] += w;
                        for (int x = runStart[r]; x < runStart[r + 1]; ++x) {
                            sum[x] += w * curve[std::min(index[x], top)];
                        }
                    }
                }
                for (std::size_t r = tileRun; r < tileEnd; ++r) {
                    const double weightSum = runWeight[r];
                    for (int x = runStart[r]; x < runStart[r + 1]; ++x) {
                        // The maps are not normalised beforehand; this division does it. Weights 3
                        // and 1 with curve values 100 and 200 give (300 + 200) / 4 = 125. Accepted
                        // weights each exceed kFloatEpsilon, so a sum that fails the test is 0: no
                        // segment contributed and the pixel becomes 0.
                        out[x] = StoreResult<T>(weightSum > kDoubleEpsilon ? sum[x] / weightSum
                                                                           : sum[x]);
                    }
                }
            }
            tileRun = tileEnd;
        }
    });
}

// Checks that the stored curves and weight maps cover labelSize.
void CheckTables(const Size& labelSize, const VectorC<Vector<double>>& curves,
                 const VectorC<Matrix>& weights) {
    // With an empty grid the limit to the last row or column would be -1, an index in front of the
    // maps.
    if (labelSize.rows < 1 || labelSize.cols < 1) {
        ThrowBand();
    }
    // Blend takes the curve with the index of the map, so each map needs a curve. Surplus curves
    // are allowed and go unread.
    if (curves.size() < weights.size()) {
        ThrowBand();
    }
    for (const Matrix& w : weights) {
        // Full maps are read at any grid position as float, so both their size and their type have
        // to match exactly.
        if (w.rows() != labelSize.rows || w.cols() != labelSize.cols || w.type() != D32FC1) {
            ThrowBand();
        }
    }
}

// The windowed form, which has to be called on the result of OnRows: deferred maps hold a window
// but no values yet and would fail the size comparison below.
void CheckTables(const Size& labelSize, const VectorC<Vector<double>>& curves,
                 const SegmentWeights& weights) {
    if (labelSize.rows < 1 || labelSize.cols < 1) {
        ThrowBand();
    }
    if (curves.size() < weights.size() || weights.gridSize() != labelSize) {
        ThrowBand();
    }
    for (uint64_t i = 0; i < weights.size(); ++i) {
        const Rect& w = weights.window(i);
        // A 0 by 0 window stands for a segment without a map. WindowedMaps leaves it out on every
        // row, so there is nothing to check.
        if (w.width == 0 && w.height == 0) {
            continue;
        }
        const Matrix& v = weights.values(i);
        // The window must lie wholly on the grid and its values must have exactly its size,
        // because a grid position is turned into a position in the values without a further test
        // in Blend. The ends are summed in 64 bits to keep large windows from overflowing.
        if (w.x < 0 || w.y < 0 || w.width < 1 || w.height < 1 ||
            int64_t(w.x) + w.width > labelSize.cols || int64_t(w.y) + w.height > labelSize.rows ||
            v.rows() != w.height || v.cols() != w.width || v.type() != D32FC1) {
            ThrowBand();
        }
    }
}

// The weights of grid rows first .. last: deferred maps are made there.
const VectorC<Matrix>& OnRows(const VectorC<Matrix>& weights, int, int, SegmentWeights&) {
    // Full maps hold their values from the start, so there is nothing to make and the other
    // arguments stay unused.
    return weights;
}

// The result refers either to weights or to made. The caller therefore has to declare made itself
// and keep it alive as long as the returned reference is in use.
const SegmentWeights& OnRows(const SegmentWeights& weights, int first, int last,
                             SegmentWeights& made) {
    if (!weights.deferred()) {
        return weights;
    }
    made = WeightRows(weights, first, last);
    return made;
}

// Lets 16-bit and float images through. The caller supplies the message, so the error names the
// public method that was called.
void CheckDepth(const Matrix& src, const char* message) {
    if (src.depth() != D16U && src.depth() != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR, message);
    }
}

// Tone-maps a strip of a full image of fullSize: a horizontal strip starting
// at full-image row `offset` (horizontal) or a vertical one starting at
// column `offset`. Only D16U strips are taken.
template <typename Weights, typename Maps>
void BlendStrip(const Matrix& band, Matrix& dst, const Size& fullSize, const Size& labelSize,
                const VectorC<Vector<double>>& curves, const Weights& weights, bool horizontal,
                int offset) {
    if (band.rows() < 1 || band.cols() < 1 || fullSize.rows < 1 || fullSize.cols < 1 ||
        labelSize.rows < 1 || labelSize.cols < 1) {
        ThrowBand();
    }
    const int length = horizontal ? band.rows() : band.cols();
    const int fullLength = horizontal ? fullSize.rows : fullSize.cols;
    // The strip must end within the full image: 200 rows at offset 800 of a 1000-row image pass,
    // at offset 801 they throw. The sum is taken in 64 bits so a large offset cannot wrap around
    // and pass.
    if (offset < 0 || int64_t(length) + offset > fullLength) {
        ThrowBand();
    }
    if (band.depth() != D16U) {
        throw Exception(
            Exception::ARGUMENT_ERROR,
            "Error in FastObjectAdaptiveToneMapping::ApplyToneMapping, data depth must be D16U");
    }
    // The grid rows the strip reads: a horizontal one's rows, every row of
    // a vertical one.
    int firstRow = 0;
    int lastRow = labelSize.rows - 1;
    // Limiting the rows pays off for deferred maps, of which just these rows are made. With 1000
    // image rows on 250 grid rows, a strip of 100 rows at offset 200 needs grid rows 50 (200 *
    // 0.25) to 74 (299 * 0.25 = 74.75, cut off).
    if (horizontal) {
        const double scaleY = double(labelSize.rows) / fullSize.rows;
        const auto gridRow = [&](int y) {
            return static_cast<int>(std::min<int64_t>(
                static_cast<int64_t>(double(int64_t(y) + offset) * scaleY), labelSize.rows - 1));
        };
        firstRow = gridRow(0);
        lastRow = gridRow(band.rows() - 1);
    }
    // Declared at this level because rows may refer to it until Blend has returned.
    SegmentWeights made;
    const Weights& rows = OnRows(weights, firstRow, lastRow, made);
    CheckTables(labelSize, curves, rows);
    if (band.channels() != 1) {
        ThrowBand();
    }
    // A destination that is the band itself, its buffer held by no other
    // matrix, is written in place: each row is read before it is written.
    Matrix out;
    if (&dst == &band && (band.isWrapped() || band.useCount() == 1)) {
        out = dst;
    } else {
        // A separate buffer leaves the band's pixels as they are for every other holder of them.
        out.Create(band.rows(), band.cols(), band.type());
    }
    // The scales come from the full image's size, not the strip's, and the offset moves the strip
    // to its place. A pixel thus meets the same grid position, curves and weights whether the
    // image is mapped whole or in strips, and strips join without a seam.
    Blend<unsigned short>(band, out, labelSize, double(labelSize.rows) / fullSize.rows,
                          double(labelSize.cols) / fullSize.cols, horizontal ? offset : 0,
                          horizontal ? 0 : offset, curves, Maps{rows});
    // Assigned after the blend: dst may be the band, whose samples are read until then.
    dst = out;
}

// Maps the whole image and, unlike the strips, takes float images too. The output is a new matrix
// handed to dst at the end, so src and dst may be the same object.
template <typename Maps, typename Weights>
void ApplyWhole(const Matrix& src, Matrix& dst, const Size& labelSize,
                const VectorC<Vector<double>>& curves, const Weights& weights) {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::ApplyToneMapping, data depth must be D16U");
    SegmentWeights made;
    // The whole image reaches every grid row, so deferred maps are made in full here. The table
    // check comes after this step because it needs their values.
    const Weights& rows = OnRows(weights, 0, labelSize.rows - 1, made);
    CheckTables(labelSize, curves, rows);
    if (src.channels() != 1) {
        ThrowBand();
    }
    Matrix out(src.rows(), src.cols(), src.type());
    // An image without pixels would divide by zero in the scales. It skips the blend and yields an
    // output that is empty as well.
    if (src.rows() > 0 && src.cols() > 0) {
        const double scaleY = double(labelSize.rows) / src.rows();
        const double scaleX = double(labelSize.cols) / src.cols();
        if (src.depth() == D16U) {
            Blend<unsigned short>(src, out, labelSize, scaleY, scaleX, 0, 0, curves, Maps{rows});
        } else {
            Blend<float>(src, out, labelSize, scaleY, scaleX, 0, 0, curves, Maps{rows});
        }
    }
    dst = out;
}

// Each label's bounding box over a label map, in chunks of rows on the pool
// (width 0 for a label that never occurs; labels outside 0 .. n - 1 are
// left out).
std::vector<Rect> SegmentBoxes(const Matrix_t<int>& labels, int n) {
    constexpr int64_t kChunkRows = 32;
    const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
    const int rows = labels.rows();
    const int cols = labels.cols();
    // Start values no real position can have: any pixel lowers the minima and raises the maxima,
    // and a maxCol still at -1 after the merge marks a label that was not found.
    struct Extent {
        int minCol = std::numeric_limits<int>::max();
        int maxCol = -1;
        int minRow = std::numeric_limits<int>::max();
        int maxRow = -1;
    };
    std::vector<std::vector<Extent>> chunks(
        static_cast<std::size_t>((rows + kChunkRows - 1) / kChunkRows));
    ParallelChunks(rows, kChunkRows, [&](int64_t c, int64_t first, int64_t last) {
        std::vector<Extent>& e = chunks[static_cast<std::size_t>(c)];
        // Filled inside the chunk for all labels, so the merge can index every chunk's table by
        // label, including labels the chunk did not contain.
        e.assign(count, Extent());
        for (int r = int(first); r < int(last); ++r) {
            const int* l = labels[r];
            for (int x = 0; x < cols;) {
                const int k = l[x];
                // Whole runs of one label are handled at once: its first and last column are all a
                // box needs, so a run costs one update instead of one per pixel.
                int end = x + 1;
                while (end < cols && l[end] == k) {
                    ++end;
                }
                if (k >= 0 && static_cast<std::size_t>(k) < count) {
                    Extent& b = e[static_cast<std::size_t>(k)];
                    b.minCol = std::min(b.minCol, x);
                    b.maxCol = std::max(b.maxCol, end - 1);
                    b.minRow = std::min(b.minRow, r);
                    b.maxRow = r;
                }
                x = end;
            }
        }
    });
    std::vector<Rect> boxes(count, Rect(0, 0, 0, 0));
    for (std::size_t k = 0; k < count; ++k) {
        Extent all;
        for (const std::vector<Extent>& e : chunks) {
            all.minCol = std::min(all.minCol, e[k].minCol);
            all.maxCol = std::max(all.maxCol, e[k].maxCol);
            all.minRow = std::min(all.minRow, e[k].minRow);
            all.maxRow = std::max(all.maxRow, e[k].maxRow);
        }
        // Extents are inclusive, hence the + 1: columns 3 to 7 make a width of 5. A label that was
        // not found keeps its 0 by 0 box.
        if (all.maxCol >= 0) {
            boxes[k] = Rect(all.minCol, all.minRow, all.maxCol - all.minCol + 1,
                            all.maxRow - all.minRow + 1);
        }
    }
    return boxes;
}

// The image on the label grid, only read: the image itself when it already
// has the grid's size (the scaler would copy it), else scaled to it.
Matrix OnLabelGrid(const Matrix& src, const Size& grid) {
    // An empty grid does not take the shortcut even when the sizes agree; the scaler gets it and
    // decides what to do with it.
    if (src.rows() == grid.rows && src.cols() == grid.cols && grid.rows >= 1 && grid.cols >= 1) {
        return src;
    }
    Matrix low;
    ImageScalingBilinear()(src, low, grid);
    return low;
}

} // namespace

// Gives every table one entry per label, and none for a count of zero or less. Minima start at the
// largest value and maxima at the lowest, so the first pixel of a label sets both without a
// special case.
SEGMENTS_INFO::SEGMENTS_INFO(int count) {
    const uint64_t n = count > 0 ? static_cast<uint64_t>(count) : 0;
    area = Vector<double>(n, 0.0);
    mean = Vector<double>(n, 0.0);
    stddev = Vector<double>(n, 0.0);
    maxVal = Vector<double>(n, std::numeric_limits<double>::lowest());
    minVal = Vector<double>(n, std::numeric_limits<double>::max());
    maxCol = Vector<int>(n, std::numeric_limits<int>::min());
    minCol = Vector<int>(n, std::numeric_limits<int>::max());
    maxRow = Vector<int>(n, std::numeric_limits<int>::min());
    minRow = Vector<int>(n, std::numeric_limits<int>::max());
}

// Checks the sizes, resets info and picks the method by depth. For 16-bit images the parallel
// integer version is tried first and the scan steps in when it declines; float images go straight
// to the scan.
void GetSegmentsInfo(const Matrix& src, const Matrix_t<int>& labels, int count,
                     SEGMENTS_INFO& info) {
    if (src.rows() != labels.rows() || src.cols() != labels.cols() || labels.type() != D32SC1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImagSegments::GetSegmentsInfo(), invalid data size");
    }
    info = SEGMENTS_INFO(count);
    // With no labels allowed, any pixel at all carries a label out of range. An empty image is
    // fine and leaves info with empty tables.
    if (count < 1) {
        if (src.rows() > 0 && src.cols() > 0) {
            throw Exception(Exception::PARAMETER_ERROR,
                            "Error in ImagSegments::GetSegmentsInfo(), label out of range");
        }
        return;
    }
    if (src.depth() == D16U) {
        if (!SegmentsInfoInChunks(src, labels, count, info)) {
            SegmentsInfo<unsigned short>(src, labels, count, info);
        }
    } else if (src.depth() == D32F) {
        SegmentsInfo<float>(src, labels, count, info);
    } else {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImagSegments::GetSegmentsInfo(), data depth must be D16U/D32F");
    }
}

// Marks the pixels of one label with 1 and the rest with 0. The value 1 matters: IntegralImage
// adds the mask up, and its sums are pixel counts because of it. An index that does not occur
// gives a mask of zeros.
void GetSegmentMask(const Matrix_t<int>& labels, int index, Matrix& mask) {
    if (labels.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in GetSegmentMask, segments channel must be 1");
    }
    mask.Create(labels.rows(), labels.cols(), D8UC1);
    ParallelRange(0, labels.rows(), labels.cols(), [&](int64_t first, int64_t last) {
        for (int r = int(first); r < int(last); ++r) {
            const int* l = labels[r];
            unsigned char* m = mask.ptr<unsigned char>(r);
            for (int c = 0; c < labels.cols(); ++c) {
                m[c] = l[c] == index ? 1 : 0;
            }
        }
    });
}

// Picks the sample type by depth. The result for an empty matrix, or one holding nothing but NaN,
// is the lowest double and not 0.
double GetMax(const Matrix& m) {
    if (m.depth() == D16U) {
        return MaxOf<unsigned short>(m);
    }
    if (m.depth() == D32F) {
        return MaxOf<float>(m);
    }
    throw Exception(Exception::ARGUMENT_ERROR, "Error in GetMax, data depth must be D16U/D32F");
}

// sigma goes into the kernel table and is not needed afterwards, while the window size is kept for
// each later call that makes weights.
FastObjectAdaptiveToneMapping::FastObjectAdaptiveToneMapping(double windowSize, double sigma)
    : windowSize_(windowSize) {
    InitializeBlfKernel(sigma);
}

void FastObjectAdaptiveToneMapping::InitializeBlfKernel(double sigma) {
    kernel_.Create(kKernelSize);
    for (uint64_t d = 0; d < kKernelSize; ++d) {
        // Entry d is exp(-sigma * d / 65535), the factor for a pixel whose scaled value lies d
        // away from the segment's mean. Entry 0 is 1, and a larger sigma makes the table fall
        // faster: with sigma 10 it is down to about 0.37 at d = 6554.
        kernel_[d] = std::exp(static_cast<double>(d) * (-sigma) / 65535.0);
    }
}

// The whole chain in one call: analyse the image at label-map size, make one curve and one weight
// map per segment, then blend at full size. The maximum is taken from the full image, since
// scaling down can average its peaks away.
void FastObjectAdaptiveToneMapping::operator()(const Matrix& src, Matrix& dst, double inMax,
                                               double inMin, double outMax, double outMin,
                                               double threshold, double transitionEnd,
                                               const Matrix_t<int>& labels, int n) const {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::operator(), data depth must be D16U/D32F");
    const double maxIn = GetMax(src);
    Matrix low;
    ImageScalingBilinear()(src, low, labels.size());
    VectorC<Vector<double>> curves;
    curves.Create(n > 0 ? static_cast<uint64_t>(n) : 0);
    // One entry for each whole value from 0 to the maximum, so a maximum of 4095 gives 4096
    // entries. The limit at 0 covers images without positive samples, which still get curves of
    // one entry.
    const uint64_t length = static_cast<uint64_t>(std::max(0.0, maxIn)) + 1;
    for (Vector<double>& curve : curves) {
        curve = Vector<double>(length, 0.0);
    }
    // One upper end for both steps below: it sets the range of the curves and the scale of the
    // kernel distances. The two calls have to receive the same value.
    const double top = std::max(maxIn, outMax);
    SegmentWeights weights;
    CalcToneMappingCurve(low, top, inMax, inMin, outMax, outMin, threshold, transitionEnd, labels,
                         n, curves);
    MakeCrossRegionConsistencyMask(low, top, labels, n, weights);
    ApplyToneMapping(src, dst, labels.size(), curves, weights);
}

// Makes the tables without applying them, so they can be used later for a whole image or for its
// strips. The caller provides curves with at least n entries; a smaller table makes
// CalcToneMappingCurve throw.
void FastObjectAdaptiveToneMapping::operator()(const Matrix& src, double inMax, double inMin,
                                               double outMax, double outMin, double threshold,
                                               double transitionEnd, const Matrix_t<int>& labels,
                                               int n, VectorC<Vector<double>>& curves,
                                               VectorC<Matrix>& weights) const {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::operator(), data depth must be D16U/D32F");
    const double maxIn = GetMax(src);
    const Matrix low = OnLabelGrid(src, labels.size());
    const double top = std::max(maxIn, outMax);
    CalcToneMappingCurve(low, top, inMax, inMin, outMax, outMin, threshold, transitionEnd, labels,
                         n, curves);
    MakeCrossRegionConsistencyMask(low, top, labels, n, weights);
}

// As above with windowed maps. With deferMaps set, the weights may hold just the windows and what
// is needed to compute rows later, and WeightRows fills in the rows a strip asks for.
void FastObjectAdaptiveToneMapping::operator()(const Matrix& src, double inMax, double inMin,
                                               double outMax, double outMin, double threshold,
                                               double transitionEnd, const Matrix_t<int>& labels,
                                               int n, VectorC<Vector<double>>& curves,
                                               SegmentWeights& weights, bool deferMaps) const {
    CheckDepth(src,
               "Error in FastObjectAdaptiveToneMapping::operator(), data depth must be D16U/D32F");
    const double maxIn = GetMax(src);
    const Matrix low = OnLabelGrid(src, labels.size());
    const double top = std::max(maxIn, outMax);
    CalcToneMappingCurve(low, top, inMax, inMin, outMax, outMin, threshold, transitionEnd, labels,
                         n, curves);
    MakeCrossRegionConsistencyMask(low, top, labels, n, weights, deferMaps);
}

void FastObjectAdaptiveToneMapping::CalcToneMappingCurve(const Matrix& src, double top,
                                                         double inMax, double inMin, double outMax,
                                                         double outMin, double threshold,
                                                         double transitionEnd,
                                                         const Matrix_t<int>& labels, int n,
                                                         VectorC<Vector<double>>& curves) const {
    CheckDepth(
        src,
        "Error in FastObjectAdaptiveToneMapping::CalcToneMappingCurve, data depth must be D16U");
    // Never more curves than the caller's table holds.
    if (n < 0 || static_cast<uint64_t>(n) > curves.size()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in FastObjectAdaptiveToneMapping::CalcToneMappingCurve, number of "
                        "segments exceeds the curve table");
    }
    // One hundredth of the average slope from the input to the output range: 0 .. 4095 onto 0 ..
    // 255 gives 255 * 0.01 / 4095, about 0.00062. inMax and inMin have to differ.
    const double minSlope = (outMax - outMin) * 0.01 / (inMax - inMin);
    // A segment's histogram counts only pixels of its bounding box: on the
    // label grid each segment's mask and histogram are taken over its box
    // alone (one masked-out pixel for a segment that never occurs).
    const bool onGrid = src.rows() == labels.rows() && src.cols() == labels.cols() &&
                        src.rows() >= 1 && src.cols() >= 1;
    // One pass over the labels finds all boxes at once, instead of one search per segment in the
    // loop below.
    const std::vector<Rect> boxes = onGrid ? SegmentBoxes(labels, n) : std::vector<Rect>();
    const int channels = src.channels();
    Matrix mask;
    for (int i = 0; i < n; ++i) {
        // A new operator for each segment, so nothing gathered for one segment can reach the curve
        // of the next.
        GlobalToneMappingOperatorAdaptive op;
        op.Initialize(top, inMin, outMax, outMin, threshold, transitionEnd, 1024, 1.0, minSlope);
        if (onGrid) {
            // A segment that does not occur gets the single pixel at (0, 0). That pixel carries
            // another label, so its mask is 0, and the operator still receives a region that is
            // not empty.
            const Rect box = boxes[static_cast<std::size_t>(i)].width > 0
                                 ? boxes[static_cast<std::size_t>(i)]
                                 : Rect(0, 0, 1, 1);
            // Offset of the box's first column in samples, not pixels, because the channels of a
            // pixel lie side by side.
            const std::size_t at = std::size_t(box.x) * channels;
            void* first = src.depth() == D16U
                              ? static_cast<void*>(const_cast<unsigned short*>(
                                    src.ptr<unsigned short>(box.y) + at))
                              : static_cast<void*>(const_cast<float*>(src.ptr<float>(box.y) + at));
            // Takes the step of src, not one derived from the box's width, since consecutive rows
            // of the box lie a whole image row apart in memory. The region points into src and
            // must not outlive it.
            const Matrix region(box.height, box.width, src.step(), src.type(), first);
            mask.Create(box.height, box.width, D8UC1);
            ParallelRange(0, box.height, box.width, [&](int64_t top_, int64_t last) {
                for (int r = int(top_); r < int(last); ++r) {
                    // The row pointer is moved to the box's first column, so mask and region use
                    // the same (r, c) for the same pixel.
                    const int* l = labels[box.y + r] + box.x;
                    unsigned char* m = mask.ptr<unsigned char>(r);
                    for (int c = 0; c < box.width; ++c) {
                        m[c] = l[c] == i ? 1 : 0;
                    }
                }
            });
            op.MakeLUT(region, mask);
        } else {
            // Without a common grid the box says nothing about positions in src, so the full mask
            // goes along with the full image.
            GetSegmentMask(labels, i, mask);
            op.MakeLUT(src, mask);
        }
        // Curve i belongs to label i, as weight map i does; Blend pairs the two by this index.
        op.calcLUT(curves[static_cast<std::size_t>(i)]);
    }
}

namespace {

// The analysis image scaled to the kernel's index range.
Matrix KernelScaled(const Matrix& src, double top, uint64_t kernelSize) {
    CheckDepth(src, "Error in FastObjectAdaptiveToneMapping::MakeCrossRegionConsistencyMask, data "
                    "depth must be D16U");
    // Maps 0 .. top onto the kernel's indices, so a difference of two scaled values can serve as a
    // table index. With 65536 entries and top 4095 the factor is about 16.004, and a sample of
    // 2000 becomes 32007. A top of 0 or less gives factor 0 and an image of zeros.
    const double factor = top > 0.0 ? static_cast<double>(kernelSize - 1) / top : 0.0;
    Matrix scaled(src.rows(), src.cols(), src.type());
    // Counts samples, so all channels of a row are scaled in one loop.
    const std::size_t count = static_cast<std::size_t>(src.cols()) * src.channels();
    ParallelRange(0, src.rows(), int64_t(count), [&](int64_t first, int64_t last) {
        for (int r = int(first); r < int(last); ++r) {
            if (src.depth() == D16U) {
                const unsigned short* in = src.ptr<unsigned short>(r);
                unsigned short* out = scaled.ptr<unsigned short>(r);
                for (std::size_t i = 0; i < count; ++i) {
                    out[i] = StoreResult<unsigned short>(in[i] * factor);
                }
            } else {
                const float* in = src.ptr<float>(r);
                float* out = scaled.ptr<float>(r);
                for (std::size_t i = 0; i < count; ++i) {
                    out[i] = StoreResult<float>(in[i] * factor);
                }
            }
        }
    });
    return scaled;
}

} // namespace

void FastObjectAdaptiveToneMapping::MakeCrossRegionConsistencyMask(const Matrix& src, double top,
                                                                   const Matrix_t<int>& labels,
                                                                   int n,
                                                                   VectorC<Matrix>& weights) const {
    // The image is scaled first because the segment means and the distances to them are then both
    // in steps of the kernel.
    MakeSurroundAreaMatrix(labels, KernelScaled(src, top, kernel_.size()), windowSize_, n, weights);
}

void FastObjectAdaptiveToneMapping::MakeCrossRegionConsistencyMask(const Matrix& src, double top,
                                                                   const Matrix_t<int>& labels,
                                                                   int n, SegmentWeights& weights,
                                                                   bool deferMaps) const {
    MakeSurroundAreaMatrix(labels, KernelScaled(src, top, kernel_.size()), windowSize_, n, weights,
                           deferMaps);
}

// Makes the compact windowed maps and spreads each over a full grid of its own. Outside the window
// a segment has no weight, so zeros there lose nothing, and both forms lead to the same blend.
void FastObjectAdaptiveToneMapping::MakeSurroundAreaMatrix(const Matrix_t<int>& labels,
                                                           const Matrix& src, double windowSize,
                                                           int n, VectorC<Matrix>& weights) const {
    SegmentWeights windowed;
    MakeSurroundAreaMatrix(labels, src, windowSize, n, windowed);
    const int rows = labels.rows();
    const int cols = labels.cols();
    weights.Create(windowed.size());
    for (uint64_t i = 0; i < windowed.size(); ++i) {
        Matrix& w = weights[static_cast<std::size_t>(i)];
        w.Create(rows, cols, D32FC1);
        for (int r = 0; r < rows; ++r) {
            // Cleared in full before the window is copied in. A segment without a window copies no
            // rows, and its map stays zero everywhere.
            std::fill(w.ptr<float>(r), w.ptr<float>(r) + cols, 0.0f);
        }
        const Rect& window = windowed.window(i);
        const Matrix& values = windowed.values(i);
        for (int r = 0; r < window.height; ++r) {
            std::copy(values.ptr<float>(r), values.ptr<float>(r) + window.width,
                      w.ptr<float>(window.y + r) + window.x);
        }
    }
}

namespace {

// Where a clamped position reads a segment's box: 0 above (left of) it,
// its last row (column) below (right of) it.
int PlaceInBox(int v, int size, int start, int length) {
    // The result is the number of box rows (or columns) up to and including position v, which is
    // also its row in a count table that starts with zeros. For a box of 5 rows from row 10: v = 9
    // gives 0, v = 10 gives 1, v = 12 gives 3, and v = 14 or more gives 5.
    v = std::clamp(v, 0, size - 1);
    return v < start ? 0 : std::min(v - start, length - 1) + 1;
}

// Rows of a segment's integer count table over its bounding box: row R
// holds, at column c, the segment's pixels in box rows 0 .. R - 1 and box
// columns 0 .. c - 1 (one row and one column of zeros before the box's
// counts: a position above or left of the box reads them).
// The rows are the thread's scratch (made and read by one piece of the
// weights' loop).
struct BoxRows {
    // Room for rows from .. last of a box `width` wide; none for last < from.
    BoxRows(int from_, int last, int width)
        : from(from_)
        , stride(std::size_t(width) + 1)
        , data(last >= from_ ? std::size_t(last - from_ + 1) * stride : 0) {}

    // The table row stored first. Tables may start further down than row 0, and row() subtracts
    // this value.
    int from = 0;
    // One more than the box's width, for the leading column of zeros. It has to stay declared
    // before data, whose size is computed from it: members are initialised in the order of their
    // declaration.
    std::size_t stride = 0;
    detail::ScratchBuffer<int32_t> data;
    // r is a row of the full table, not of the stored part, and must lie between from and the last
    // row made.
    const int32_t* row(int r) const {
        return const_cast<BoxRows*>(this)->data.data() + std::size_t(r - from) * stride;
    }
};

// The first row a table of rows first .. last starts from: the kept row at
// or above `first` (every keptStep-th row, when kept is given) or row 0.
int BoxRowsStart(int first, const std::vector<int32_t>* kept, int keptStep) {
    // Integer division rounds down to a multiple of the step: with a step of 16, row 37 starts
    // from kept row 32 and counts on five rows from there.
    return kept != nullptr ? first / keptStep * keptStep : 0;
}

// Rows first .. last of the table into t (made for them, from
// BoxRowsStart), counted on from the kept row it starts at or from row 0.
void MakeBoxRows(BoxRows& t, const Matrix_t<int>& labels, int i, const Rect& box, int last,
                 const std::vector<int32_t>* kept, int keptStep) {
    const int start = t.from;
    int32_t* const rows = t.data.data();
    const std::size_t stride = t.stride;
    // The start row must be complete before the passes below, since every later row builds on it.
    // A kept row already holds the counts of all box rows above it; without one the table starts
    // at row 0, which is all zeros.
    if (kept != nullptr) {
        const int32_t* from = kept->data() + std::size_t(start / keptStep) * stride;
        std::copy(from, from + stride, rows);
    } else {
        std::fill(rows, rows + stride, 0);
    }
    // Each row's running count, then the rows added down each column.
    const int bw = box.width;
    // First pass: table row r + 1 receives the running count of box row r alone. The rows are
    // independent, so the pool can take them in any order.
    ParallelRange(start, last, bw, [&](int64_t firstRow, int64_t end) {
        for (int64_t r = firstRow; r < end; ++r) {
            const int* l = labels[box.y + int(r)] + box.x;
            int32_t* out = rows + (std::size_t(r - start) + 1) * stride;
            int32_t line = 0;
            out[0] = 0;
            for (int c = 0; c < bw; ++c) {
                line += l[c] == i ? 1 : 0;
                out[c + 1] = line;
            }
        }
    });
    // Second pass, after all of the first: each row adds the one above it. The work is split by
    // columns, so each piece can go down the rows in order. Box rows 1 0 1 and 1 1 0 give 0 1 1 2
    // and 0 1 2 2 in the first pass; the second turns the latter into 0 2 3 4.
    ParallelRange(0, int64_t(stride), last - start, [&](int64_t firstColumn, int64_t end) {
        for (int r = start + 1; r <= last; ++r) {
            const int32_t* above = rows + std::size_t(r - 1 - start) * stride;
            int32_t* out = rows + std::size_t(r - start) * stride;
            for (int64_t c = firstColumn; c < end; ++c) {
                out[c] += above[c];
            }
        }
    });
}

// The weights of segment i over grid rows ya..yb of its window (columns x0
// .. x1) from exact counts of its pixels: the rows of its count table that
// the rows' surround windows reach at their top and bottom. The mask sums
// of the integral image are whole numbers; up to 2^24 pixels the float
// integral holds them exactly, so these counts give its values.
Matrix WindowRows(const Matrix_t<int>& labels, const Matrix& src, const Vector<double>& kernel,
                  int h, int i, const Rect& segmentBox, double mean, int x0, int x1, int ya, int yb,
                  const std::vector<int32_t>* kept = nullptr, int keptStep = 0) {
    const int rows = labels.rows();
    const int cols = labels.cols();
    // The last kernel index, to which larger distances are limited.
    const uint64_t kernelLast = kernel.size() > 0 ? kernel.size() - 1 : 0;
    const bool wide = src.depth() == D16U;
    const int channels = src.channels();
    const int bx = segmentBox.x;
    const int by = segmentBox.y;
    const int bw = segmentBox.width;
    const int bh = segmentBox.height;
    const auto place = PlaceInBox;
    // The table rows the windows' tops and bottoms read: one run of rows
    // when the two meet, else two.
    const int topFirst = place(ya - h, rows, by, bh);
    // PlaceInBox does not fall as the position grows, so the first and last window rows give the
    // outermost table rows needed; every row in between lies within them.
    const int topLast = place(yb - h, rows, by, bh);
    const int bottomFirst = place(ya + h, rows, by, bh);
    const int bottomLast = place(yb + h, rows, by, bh);
    // Rows that overlap or follow each other directly share one table. With topLast 20, a
    // bottomFirst of 21 gives one table, while 60 gives two and rows 21 to 59 are not held.
    const bool one = bottomFirst <= topLast + 1;
    const int upperLast = one ? bottomLast : topLast;
    BoxRows upper(BoxRowsStart(topFirst, kept, keptStep), upperLast, bw);
    MakeBoxRows(upper, labels, i, segmentBox, upperLast, kept, keptStep);
    // A last row below the first makes a table without storage; it is not read in this case, as
    // below refers to upper.
    BoxRows lower = one ? BoxRows(0, -1, bw)
                        : BoxRows(BoxRowsStart(bottomFirst, kept, keptStep), bottomLast, bw);
    if (!one) {
        MakeBoxRows(lower, labels, i, segmentBox, bottomLast, kept, keptStep);
    }
    const BoxRows& below = one ? upper : lower;
    const int width = x1 - x0 + 1;
    detail::ScratchBuffer<std::size_t> left(static_cast<std::size_t>(width));
    detail::ScratchBuffer<std::size_t> right(static_cast<std::size_t>(width));
    for (int x = x0; x <= x1; ++x) {
        // Column positions are the same for every row, so they are worked out once. Positions at
        // the image's edges are already limited by place, which spares the inner loop any test.
        left[std::size_t(x - x0)] = std::size_t(place(x - h, cols, bx, bw));
        right[std::size_t(x - x0)] = std::size_t(place(x + h, cols, bx, bw));
    }
    const std::size_t* pl = left.data();
    const std::size_t* pr = right.data();
    // Holds just rows ya to yb, so grid row y goes to row y - ya. For a deferred map this is a
    // part of the window, not all of it.
    Matrix values(yb - ya + 1, width, D32FC1);
    ParallelRange(ya, int64_t(yb) + 1, int64_t(width) * 4, [&](int64_t first, int64_t end) {
        for (int y = int(first); y < int(end); ++y) {
            const int32_t* top = upper.row(place(y - h, rows, by, bh));
            const int32_t* bottom = below.row(place(y + h, rows, by, bh));
            const unsigned short* in16 = wide ? src.ptr<unsigned short>(y) : nullptr;
            const float* in32 = wide ? nullptr : src.ptr<float>(y);
            float* out = values.ptr<float>(y - ya);
            for (int j = 0; j < width; ++j) {
                // The four corners give the number of the segment's pixels in the window around
                // (x, y). Away from the edges it takes the columns after x - h up to x + h: with h
                // = 2 and x = 10 these are 9 to 12, and likewise for rows.
                const double area = double(top[pl[j]]) - double(bottom[pl[j]]) -
                                    double(top[pr[j]]) + double(bottom[pr[j]]);
                // The position of the pixel's first channel, the one compared with the mean.
                const std::size_t at0 = std::size_t(x0 + j) * channels;
                const double value =
                    wide ? static_cast<double>(in16[at0]) : static_cast<double>(in32[at0]);
                const double d = std::fabs(value - mean);
                // Limited before the cast, so a large distance reads the last entry rather than
                // one beyond the table. Smaller ones are cut off: value 1003.7 against mean 1000
                // reads entry 3.
                const uint64_t index =
                    d >= double(kernelLast) ? kernelLast : static_cast<uint64_t>(d);
                // The weight grows with the number of the segment's pixels nearby and shrinks as
                // the pixel's value departs from the segment's mean. A segment thus also reaches
                // over its border onto pixels that resemble it.
                out[j] = static_cast<float>(area * kernel[index]);
            }
        }
    });
    return values;
}

} // namespace

// Makes grid rows first to last, both included, of every map whose window reaches them. Maps that
// already hold their values are returned unchanged and in full, so a caller must not expect the
// result to be cut to these rows.
SegmentWeights WeightRows(const SegmentWeights& weights, int first, int last) {
    if (!weights.deferred()) {
        return weights;
    }
    const SegmentWeights::Source& source = weights.source();
    const uint64_t n = weights.size();
    // The segments are made side by side on the pool, each on one thread.
    std::vector<Rect> cut(static_cast<std::size_t>(n));
    std::vector<Matrix> values(static_cast<std::size_t>(n));
    for (uint64_t i = 0; i < n; ++i) {
        const Rect& w = weights.window(i);
        // The asked rows are cut to the window: rows 25 to 40 of a window over rows 10 to 29 leave
        // 25 to 29. Segments without common rows keep a cut of width 0 and get no map.
        const int ya = std::max(first, w.y);
        const int yb = std::min(last, w.y + w.height - 1);
        if (w.width >= 1 && w.height >= 1 && ya <= yb) {
            cut[i] = Rect(w.x, ya, w.width, yb - ya + 1);
        }
    }
    const int64_t cost = int64_t(weights.gridSize().cols) * (int64_t(last) - first + 1 + 64);
    // Each segment writes to its own slot of values, so the pieces need no lock.
    ParallelRangeFine(0, int64_t(n), cost, [&](int64_t firstSegment, int64_t end) {
        for (int64_t i = firstSegment; i < end; ++i) {
            const Rect& c = cut[std::size_t(i)];
            if (c.width > 0) {
                // Box, mean and kept rows were stored when the maps were deferred and all belong
                // to index i. The kept rows spare counting from the top of the box for every
                // strip.
                values[std::size_t(i)] =
                    WindowRows(source.labels, source.scaled, source.kernel, source.half, int(i),
                               source.boxes[std::size_t(i)], source.means[std::size_t(i)], c.x,
                               c.x + c.width - 1, c.y, c.y + c.height - 1,
                               &source.keptRows[std::size_t(i)], source.keptStep);
            }
        }
    });
    SegmentWeights made;
    made.Create(n);
    // The grid size is that of the whole label map although few rows are present. The windows stay
    // in grid coordinates, and CheckTables compares this size with labelSize.
    made.SetGridSize(weights.gridSize());
    // The results are put together on the calling thread after the parallel part, so made is
    // changed by one thread alone.
    for (uint64_t i = 0; i < n; ++i) {
        if (cut[i].width > 0) {
            made.Set(i, cut[i], values[i]);
        }
    }
    return made;
}

// Makes a weight map for each segment over the area its surround window reaches. There are three
// ways: deferred, where windows and row counts are stored for WeightRows; exact integer counts;
// and, for grids above 2^24 pixels, a float integral image. All three use the same window, corner
// formula and kernel lookup and have to be changed together.
void FastObjectAdaptiveToneMapping::MakeSurroundAreaMatrix(const Matrix_t<int>& labels,
                                                           const Matrix& src, double windowSize,
                                                           int n, SegmentWeights& weights,
                                                           bool deferMaps) const {
    const uint64_t count = n > 0 ? static_cast<uint64_t>(n) : 0;
    weights.Create(count);
    // Half the window, cut to whole pixels: sizes 20 and 21 both give 10.
    const int h = static_cast<int>(windowSize * 0.5);
    SEGMENTS_INFO info(n);
    // Besides the statistics this checks the input: differing sizes or a label outside 0 .. n - 1
    // throw here, before any label is used as an index.
    GetSegmentsInfo(src, labels, n, info);
    const int rows = labels.rows();
    const int cols = labels.cols();
    weights.SetGridSize(Size(rows, cols));
    const uint64_t kernelLast = kernel_.size() > 0 ? kernel_.size() - 1 : 0;
    // Up to 2^24 pixels the counts are taken exactly over each segment's
    // bounding box (WindowRows), which deferred maps do when a band asks.
    const bool exactCounts = int64_t(rows) * cols <= (int64_t(1) << 24);
    std::shared_ptr<SegmentWeights::Source> source;
    // Deferring depends on the exact counts, so on larger grids the request is passed over and the
    // maps are made at once. Callers have to ask deferred() rather than assume it.
    if (deferMaps && exactCounts) {
        source = std::make_shared<SegmentWeights::Source>();
        source->labels = labels;
        source->scaled = src;
        source->kernel = kernel_;
        source->half = h;
        source->boxes.resize(static_cast<std::size_t>(count));
        source->means.resize(static_cast<std::size_t>(count));
        source->keptRows.resize(static_cast<std::size_t>(count));
    }
    const bool wide = src.depth() == D16U;
    const int channels = src.channels();
    for (int i = 0; i < n; ++i) {
        // Tested first because an absent label has reversed extremes, from which no window can be
        // built. Such a segment gets no window and so no weight.
        if (info.area[i] <= 0.0 || kernel_.size() == 0) {
            continue;
        }
        // The segment's bounding box widened by h on each side and cut to the grid. Columns 40 to
        // 59 with h = 10 give 30 to 69. Further out the surround window holds none of the
        // segment's pixels and the weight would be 0, so nothing is lost by not storing it.
        const int x0 = std::max(info.minCol[i] - h, 0);
        const int x1 = std::min(info.maxCol[i] + h, cols - 1);
        const int y0 = std::max(info.minRow[i] - h, 0);
        const int y1 = std::min(info.maxRow[i] + h, rows - 1);
        if (x1 < x0 || y1 < y0) {
            continue;
        }
        const double mean = info.mean[i];
        const Rect window(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
        const Rect box(info.minCol[i], info.minRow[i], info.maxCol[i] - info.minCol[i] + 1,
                       info.maxRow[i] - info.minRow[i] + 1);
        if (source) {
            source->boxes[static_cast<std::size_t>(i)] = box;
            source->means[static_cast<std::size_t>(i)] = mean;
            // Every keptStep-th row of the count table, from which a band
            // counts on to the rows it reads.
            BoxRows table(0, box.height, box.width);
            // The full table is made once per segment and thrown away after its kept rows are
            // copied, which limits what stays in memory between strips.
            MakeBoxRows(table, labels, i, box, box.height, nullptr, 0);
            std::vector<int32_t>& kept = source->keptRows[static_cast<std::size_t>(i)];
            // Starting at row 0 and going in even steps puts table row r at position r / keptStep,
            // the place MakeBoxRows looks for it. The rows follow each other with the table's
            // stride.
            for (int r = 0; r <= box.height; r += source->keptStep) {
                kept.insert(kept.end(), table.row(r), table.row(r) + table.stride);
            }
            // The window is already final, but the matrix stays empty until WeightRows computes
            // values. These maps must not be handed to Blend as they are.
            weights.Set(static_cast<uint64_t>(i), window, Matrix());
            continue;
        }
        if (exactCounts) {
            weights.Set(static_cast<uint64_t>(i), window,
                        WindowRows(labels, src, kernel_, h, i, box, mean, x0, x1, y0, y1));
            continue;
        }
        Matrix values(y1 - y0 + 1, x1 - x0 + 1, D32FC1);
        Matrix mask;
        GetSegmentMask(labels, i, mask);
        const Matrix_t<float> integral = IntegralImage(mask);
        // The integral image replaces the mask from here on, so its memory is given back before
        // the weights are computed.
        mask.Release();
        // Reads the integral at a position limited to the grid, the same limit PlaceInBox applies
        // in the exact version.
        const auto at = [&](int x, int y) {
            x = std::clamp(x, 0, cols - 1);
            y = std::clamp(y, 0, rows - 1);
            return static_cast<double>(integral[y][x]);
        };
        ParallelRange(
            y0, int64_t(y1) + 1, int64_t(x1 - x0 + 1) * 4, [&](int64_t first, int64_t last) {
                for (int y = int(first); y < int(last); ++y) {
                    const unsigned short* in16 = wide ? src.ptr<unsigned short>(y) : nullptr;
                    const float* in32 = wide ? nullptr : src.ptr<float>(y);
                    float* out = values.ptr<float>(y - y0);
                    for (int x = x0; x <= x1; ++x) {
                        // The same four-corner count as in WindowRows, here from the integral
                        // image over the whole grid instead of a table over the box.
                        const double area = at(x - h, y - h) - at(x - h, y + h) - at(x + h, y - h) +
                                            at(x + h, y + h);
                        const std::size_t at0 = std::size_t(x) * channels;
                        const double value =
                            wide ? static_cast<double>(in16[at0]) : static_cast<double>(in32[at0]);
                        const double d = std::fabs(value - mean);
                        const uint64_t index =
                            d >= double(kernelLast) ? kernelLast : static_cast<uint64_t>(d);
                        out[x - x0] = static_cast<float>(area * kernel_[index]);
                    }
                }
            });
        weights.Set(static_cast<uint64_t>(i), window, values);
    }
    if (source) {
        // Done last, once every window is set and every segment's data is in the source, since the
        // source is moved away here.
        weights.Defer(std::move(source));
    }
}

// Applies full maps to a whole image. The adapter named in the call decides how Blend reads the
// weights.
void FastObjectAdaptiveToneMapping::ApplyToneMapping(const Matrix& src, Matrix& dst,
                                                     const Size& labelSize,
                                                     const VectorC<Vector<double>>& curves,
                                                     const VectorC<Matrix>& weights) const {
    ApplyWhole<FullMaps>(src, dst, labelSize, curves, weights);
}

// The windowed form; on each grid row just the segments whose window holds it are visited.
// Deferred maps are made for all rows on every call.
void FastObjectAdaptiveToneMapping::ApplyToneMapping(const Matrix& src, Matrix& dst,
                                                     const Size& labelSize,
                                                     const VectorC<Vector<double>>& curves,
                                                     const SegmentWeights& weights) const {
    ApplyWhole<WindowedMaps>(src, dst, labelSize, curves, weights);
}

// Maps a horizontal strip of a larger image, given the strip's first row there. labelSize
// describes the whole label map, not the part under the strip.
void FastObjectAdaptiveToneMapping::ApplyToneMapping_TB(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const VectorC<Matrix>& weights,
                                                        int rowOffset) const {
    BlendStrip<VectorC<Matrix>, FullMaps>(band, dst, fullSize, labelSize, curves, weights, true,
                                          rowOffset);
}

// The form that gains most from deferred maps: just the grid rows under this strip are made, used
// and dropped again at the end of the call.
void FastObjectAdaptiveToneMapping::ApplyToneMapping_TB(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const SegmentWeights& weights,
                                                        int rowOffset) const {
    BlendStrip<SegmentWeights, WindowedMaps>(band, dst, fullSize, labelSize, curves, weights, true,
                                             rowOffset);
}

// The counterpart for a vertical strip, placed by its first column in the full image.
void FastObjectAdaptiveToneMapping::ApplyToneMapping_LR(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const VectorC<Matrix>& weights,
                                                        int columnOffset) const {
    BlendStrip<VectorC<Matrix>, FullMaps>(band, dst, fullSize, labelSize, curves, weights, false,
                                          columnOffset);
}

// A vertical strip crosses all grid rows, so deferred maps are made in full on each call. With
// many such strips, maps that are not deferred save that repeated work.
void FastObjectAdaptiveToneMapping::ApplyToneMapping_LR(const Matrix& band, Matrix& dst,
                                                        const Size& fullSize, const Size& labelSize,
                                                        const VectorC<Vector<double>>& curves,
                                                        const SegmentWeights& weights,
                                                        int columnOffset) const {
    BlendStrip<SegmentWeights, WindowedMaps>(band, dst, fullSize, labelSize, curves, weights, false,
                                             columnOffset);
}

} // namespace vrl

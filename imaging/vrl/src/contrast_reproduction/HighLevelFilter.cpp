// Kernel normalisation and the region-only convolution of contrast reproduction.
#include "vrl/contrast_reproduction/HighLevelFilter.h"

#include "FilterRows.h"
#include "image_processing/PixelStore.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vrl {

namespace {

using Pair = detail::DoublePair;
using detail::LoadPair;
using detail::StorePair;

template <typename T> inline T StoreFiltered(double v) noexcept {
    if constexpr (std::is_integral_v<T>) {
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
        if (v != v) {
            return T(0);
        }
        return static_cast<T>(std::min(std::max(v, 0.0), hi));
    } else {
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
        return static_cast<T>(std::min(std::max(v, -hi), hi));
    }
}

} // namespace

HighLevelFilter::HighLevelFilter(const Vector<double>& kernel, int size) {
    Initialize(kernel, size);
}

void HighLevelFilter::Initialize(const Vector<double>& kernel, int size) {
    if (size < 1 || kernel.size() < static_cast<uint64_t>(size) * size) {
        throw Exception(
            Exception::PARAMETER_ERROR,
            "Error in HighLevelFilter::Initialize, kernel must hold size x size weights");
    }
    MakeFilters(kernel, size);
}

void HighLevelFilter::MakeFilters(const Vector<double>& kernel, int size) {
    const int c = size / 2;
    const uint64_t taps = static_cast<uint64_t>(size) * size;
    Vector<double> w;
    Vector<int> ox;
    Vector<int> oy;
    w.Create(taps);
    ox.Create(taps);
    oy.Create(taps);

    auto central = [c](int r, int k) {
        return r >= c - 2 && r <= c + 2 && k >= c - 2 && k <= c + 2;
    };
    double inner = 0.0;
    double outer = 0.0;
    for (int r = 0; r < size; ++r) {
        for (int k = 0; k < size; ++k) {
            const std::size_t i = static_cast<std::size_t>(r) * size + k;
            w[i] = kernel[i];
            ox[i] = k - c;
            oy[i] = r - c;
            (central(r, k) ? inner : outer) += w[i];
        }
    }
    // Scale the outer weights so that the whole kernel sums to 1. Without
    // outer weight there is nothing to scale, and the kernel stays as given.
    if (outer != 0.0) {
        const double factor = (1.0 - inner) / outer;
        for (int r = 0; r < size; ++r) {
            for (int k = 0; k < size; ++k) {
                if (!central(r, k)) {
                    w[static_cast<std::size_t>(r) * size + k] *= factor;
                }
            }
        }
    }
    weights = w;
    dx = ox;
    dy = oy;
    this->size = size;
}

void HighLevelFilter::operator()(const Matrix& source, Matrix& destination) const {
    if (source.channels() != 1 || source.data() == nullptr) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in HighLevelFilter::operator(), input "
                        "matrix type must be D8UC1/D16UC1/D32FC1/D64FC1");
    }
    switch (source.type()) {
    case D8UC1:
        ApplyFilter<unsigned char>(source, destination);
        break;
    case D16UC1:
        ApplyFilter<unsigned short>(source, destination);
        break;
    case D32FC1:
        ApplyFilter<float>(source, destination);
        break;
    case D64FC1:
        ApplyFilter<double>(source, destination);
        break;
    default:
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in HighLevelFilter::operator(), input "
                        "matrix type must be D8UC1/D16UC1/D32FC1/D64FC1");
    }
}

template <typename T>
void HighLevelFilter::ApplyFilter(const Matrix& sourceIn, Matrix& destination) const {
    // Hold the source: the destination may be the same matrix and is re-created.
    const Matrix source(sourceIn);
    const int rows = source.rows();
    const int cols = source.cols();
    destination.Create(rows, cols, source.type());

    // The region, clipped to the matrix.
    const Rect& roi = source.roi();
    const int x0 = std::max(roi.x, 0);
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t(roi.x) + roi.width, cols));
    const int y0 = std::max(roi.y, 0);
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t(roi.y) + roi.height, rows));
    detail::FilterRegionRows(
        *this, rows, cols, x0, x1, y0, y1,
        [&source](int r, int first, int count, double* out) {
            const T* in = source.ptr<T>(r) + first;
            for (int k = 0; k < count; ++k) {
                out[k] = static_cast<double>(in[k]);
            }
        },
        [&destination](int r, int first, int count, const double* sums) {
            T* out = destination.ptr<T>(r) + first;
            for (int x = 0; x < count; ++x) {
                out[x] = StoreFiltered<T>(sums[x]);
            }
        });
}

namespace detail {

namespace {

// Adds count taps of one input row (column offsets ox, weights as pairs w)
// to the sums s0 .. s3 of eight neighbouring pixels, two to a pair.
[[gnu::always_inline]] inline void AddRowTaps(const double* r, const int* ox, const Pair* w,
                                              std::size_t count, Pair& s0, Pair& s1, Pair& s2,
                                              Pair& s3) {
    for (std::size_t t = 0; t < count; ++t) {
        const double* p = r + ox[t];
        s0 += w[t] * LoadPair(p);
        s1 += w[t] * LoadPair(p + 2);
        s2 += w[t] * LoadPair(p + 4);
        s3 += w[t] * LoadPair(p + 6);
    }
}

// The sums of two neighbouring output rows from the n + 1 input rows they
// read, from pixel `from` on: the upper row takes kernel row k from in[k], the lower one from
// in[k + 1], so every loaded input feeds both. Each kernel row holds span
// taps with the column offsets ox; wide holds the weights as pairs. Made
// twice, the second with the three-operand instruction forms of processors
// with AVX (no copies before each product, unaligned loads folded into the
// multiplications); both do the same operations on the same values, 128 bits
// at a time and without fused multiply-adds.
[[gnu::always_inline]] inline void SumTwoRowsIn(const double* const* in, int n, std::size_t span,
                                                const int* ox, const Pair* wide, const double* w,
                                                int from, int width, double* upper, double* lower) {
    int x = from;
    for (; x + 8 <= width; x += 8) {
        Pair a0 = {0.0, 0.0};
        Pair a1 = a0;
        Pair a2 = a0;
        Pair a3 = a0;
        Pair b0 = a0;
        Pair b1 = a0;
        Pair b2 = a0;
        Pair b3 = a0;
        AddRowTaps(in[0] + x, ox, wide, span, a0, a1, a2, a3);
        for (int k = 1; k < n; ++k) {
            const double* r = in[k] + x;
            const Pair* wa = wide + std::size_t(k) * span;
            const Pair* wb = wa - span;
            for (std::size_t t = 0; t < span; ++t) {
                const double* p = r + ox[t];
                const Pair p0 = LoadPair(p);
                const Pair p1 = LoadPair(p + 2);
                const Pair p2 = LoadPair(p + 4);
                const Pair p3 = LoadPair(p + 6);
                a0 += wa[t] * p0;
                a1 += wa[t] * p1;
                a2 += wa[t] * p2;
                a3 += wa[t] * p3;
                b0 += wb[t] * p0;
                b1 += wb[t] * p1;
                b2 += wb[t] * p2;
                b3 += wb[t] * p3;
            }
        }
        AddRowTaps(in[n] + x, ox, wide + std::size_t(n - 1) * span, span, b0, b1, b2, b3);
        StorePair(upper + x, a0);
        StorePair(upper + x + 2, a1);
        StorePair(upper + x + 4, a2);
        StorePair(upper + x + 6, a3);
        StorePair(lower + x, b0);
        StorePair(lower + x + 2, b1);
        StorePair(lower + x + 4, b2);
        StorePair(lower + x + 6, b3);
    }
    for (; x < width; ++x) {
        double a = 0.0;
        double b = 0.0;
        for (int k = 0; k < n; ++k) {
            const double* wk = w + std::size_t(k) * span;
            for (std::size_t t = 0; t < span; ++t) {
                a += wk[t] * in[k][ox[t] + x];
            }
        }
        for (int k = 0; k < n; ++k) {
            const double* wk = w + std::size_t(k) * span;
            for (std::size_t t = 0; t < span; ++t) {
                b += wk[t] * in[k + 1][ox[t] + x];
            }
        }
        upper[x] = a;
        lower[x] = b;
    }
}

VRL_AVX_OR_BASE(void, SumTwoRows,
                (const double* const* in, int n, std::size_t span, const int* ox, const Pair* wide,
                 const double* w, int from, int width, double* upper, double* lower),
                (in, n, span, ox, wide, w, from, width, upper, lower),
                SumTwoRowsIn(in, n, span, ox, wide, w, from, width, upper, lower);)

#if defined(__x86_64__)
// Adds count taps of one input row to the sums of sixteen neighbouring
// pixels, four to a vector.
[[gnu::target("avx"), gnu::always_inline]] inline void
AddRowTaps16(const double* r, const int* ox, const double* w, std::size_t count, __m256d* s) {
    for (std::size_t t = 0; t < count; ++t) {
        const double* p = r + ox[t];
        const __m256d wt = _mm256_broadcast_sd(w + t);
        for (int q = 0; q < 4; ++q) {
            s[q] = _mm256_add_pd(s[q], _mm256_mul_pd(wt, _mm256_loadu_pd(p + 4 * q)));
        }
    }
}

// SumTwoRows for processors with AVX, sixteen pixels of both rows at a time
// in 256-bit vectors: every pixel the same products added in the same order,
// without fused multiply-adds. Gives the first pixel it did not do.
[[gnu::target("avx")]] int SumTwoRows16(const double* const* in, int n, std::size_t span,
                                        const int* ox, const double* w, int width, double* upper,
                                        double* lower) {
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        __m256d a[4];
        __m256d b[4];
        for (int q = 0; q < 4; ++q) {
            a[q] = _mm256_setzero_pd();
            b[q] = _mm256_setzero_pd();
        }
        AddRowTaps16(in[0] + x, ox, w, span, a);
        for (int k = 1; k < n; ++k) {
            const double* r = in[k] + x;
            const double* wa = w + std::size_t(k) * span;
            const double* wb = wa - span;
            for (std::size_t t = 0; t < span; ++t) {
                const double* p = r + ox[t];
                const __m256d ta = _mm256_broadcast_sd(wa + t);
                const __m256d tb = _mm256_broadcast_sd(wb + t);
                for (int q = 0; q < 4; ++q) {
                    const __m256d v = _mm256_loadu_pd(p + 4 * q);
                    a[q] = _mm256_add_pd(a[q], _mm256_mul_pd(ta, v));
                    b[q] = _mm256_add_pd(b[q], _mm256_mul_pd(tb, v));
                }
            }
        }
        AddRowTaps16(in[n] + x, ox, w + std::size_t(n - 1) * span, span, b);
        for (int q = 0; q < 4; ++q) {
            _mm256_storeu_pd(upper + x + 4 * q, a[q]);
            _mm256_storeu_pd(lower + x + 4 * q, b[q]);
        }
    }
    return x;
}
#endif

// The two rows' sums, sixteen pixels at a time in 256-bit vectors where the
// processor has AVX and the rest by SumTwoRows.
void SumTwoRowsWide(const double* const* in, int n, std::size_t span, const int* ox,
                    const Pair* wide, const double* w, int width, double* upper, double* lower) {
    int x = 0;
#if defined(__x86_64__)
    static const bool avx = qmk::base::cpu::avx();
    if (avx) {
        x = SumTwoRows16(in, n, span, ox, w, width, upper, lower);
    }
#endif
    SumTwoRows(in, n, span, ox, wide, w, x, width, upper, lower);
}

} // namespace

void FilterRegionRows(const ImageFilter::CONV_FILTER& filter, int rows, int cols, int x0, int x1,
                      int y0, int y1, const FilterRowSource& source, const FilterRowSink& sink) {
    const std::size_t taps = filter.weights.size();
    if (x1 <= x0 || y1 <= y0 || taps == 0) {
        return;
    }
    const int width = x1 - x0;
    const double* w = filter.weights.data();
    const int* dx = filter.dx.data();
    const int* dy = filter.dy.data();

    // Column reach of the taps, limited to the image (a tap further out reads
    // the edge column for every position).
    int dxMin = 0;
    int dxMax = 0;
    for (std::size_t i = 0; i < taps; ++i) {
        dxMin = std::min(dxMin, std::max(dx[i], -cols));
        dxMax = std::max(dxMax, std::min(dx[i], cols));
    }
    const int padLeft = -dxMin;

    // Runs of consecutive taps on one kernel row: they read one source row.
    struct Run {
        std::size_t begin;
        std::size_t end;
        int dy;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < taps; ++i) {
        if (runs.empty() || runs.back().dy != dy[i]) {
            runs.push_back(Run{i, i + 1, dy[i]});
        } else {
            runs.back().end = i + 1;
        }
    }
    std::vector<int> tapDx(taps);
    for (std::size_t i = 0; i < taps; ++i) {
        tapDx[i] = std::clamp(dx[i], -cols, cols);
    }

    int dyMin = 0;
    int dyMax = 0;
    for (std::size_t i = 0; i < taps; ++i) {
        dyMin = std::min(dyMin, dy[i]);
        dyMax = std::max(dyMax, dy[i]);
    }
    const int* ox = tapDx.data();

    // A square kernel's rows follow one another, each with the same column
    // offsets: two output rows then read one input row with one offset table.
    const int64_t kernelRows = int64_t(dyMax) - dyMin + 1;
    const std::size_t span = runs[0].end - runs[0].begin;
    bool stacked = int64_t(runs.size()) == kernelRows;
    for (std::size_t j = 0; stacked && j < runs.size(); ++j) {
        stacked = runs[j].dy == dyMin + int64_t(j) && runs[j].begin == j * span &&
                  runs[j].end - runs[j].begin == span &&
                  std::equal(ox, ox + span, ox + runs[j].begin);
    }
    // The weights as pairs, for two pixels at once.
    std::vector<Pair> wide(taps);
    for (std::size_t i = 0; i < taps; ++i) {
        wide[i] = Pair{w[i], w[i]};
    }
    // A ring of converted rows, indexed by source row modulo its height: the
    // rows of one output row, and one more for a pair.
    const int ring = static_cast<int>(std::min<int64_t>(kernelRows + (stacked ? 1 : 0), rows));

    // The region in tiles of columns, so that a ring stays in the core's
    // cache, and in blocks of rows. Each piece (a block of one tile) runs on
    // the pool with its own ring of source rows (the edge columns repeated)
    // and its own rows of sums; every piece converts the rows its block reads,
    // kernel rows above and below included, so the blocks are as tall as
    // giving every thread several pieces allows.
    constexpr int kTileColumns = 512;
    const int tileWidth = std::min(width, kTileColumns);
    const int tilePadded = padLeft + tileWidth + dxMax;
    const int64_t tiles = (int64_t(width) + tileWidth - 1) / tileWidth;
    const int64_t height = int64_t(y1) - y0;
    const int threads = ThreadPool::ThreadCount();
    const bool serial =
        threads <= 1 || height * width * int64_t(taps) / 8 < detail::kMinParallelElements;
    const int64_t blocks =
        serial ? 1 : std::min(height, (int64_t(threads) * 8 + tiles - 1) / tiles);
    auto piece = [&](int64_t firstRow, int64_t lastRow, int64_t firstTile, int64_t lastTile) {
        std::vector<double> rowCache(static_cast<std::size_t>(ring) * tilePadded, 0.0);
        std::vector<int> ringRow(static_cast<std::size_t>(ring));
        std::vector<double> sums(static_cast<std::size_t>(tileWidth));
        std::vector<double> lowerSums(stacked ? static_cast<std::size_t>(tileWidth) : 0);
        std::vector<const double*> inputs(stacked ? static_cast<std::size_t>(kernelRows) + 1 : 0);
        for (int64_t tile = firstTile; tile < lastTile; ++tile) {
            const int tx = x0 + static_cast<int>(tile) * tileWidth;
            const int tw = std::min(tileWidth, x1 - tx);
            // The part of a padded row inside the image; the rest repeats
            // its edges.
            const int padded = padLeft + tw + dxMax;
            const int lead = tx - padLeft;
            const int inFirst = std::max(0, -lead);
            const int inEnd = static_cast<int>(std::min<int64_t>(padded, int64_t(cols) - lead));
            std::fill(ringRow.begin(), ringRow.end(), -1);
            auto row = [&](int r) -> const double* {
                const int slot = r % ring;
                double* out = rowCache.data() + static_cast<std::size_t>(slot) * padded;
                if (ringRow[slot] != r) {
                    source(r, lead + inFirst, inEnd - inFirst, out + inFirst);
                    std::fill(out, out + inFirst, out[inFirst]);
                    std::fill(out + inEnd, out + padded, out[inEnd - 1]);
                    ringRow[slot] = r;
                }
                return out + padLeft;
            };
            for (int y = int(firstRow); y < int(lastRow);) {
                if (stacked && y + 1 < int(lastRow) && int64_t(y) + dyMin >= 0 &&
                    int64_t(y) + 1 + dyMax <= rows - 1) {
                    // Two rows whose taps all lie inside the image.
                    for (int64_t k = 0; k <= kernelRows; ++k) {
                        inputs[std::size_t(k)] = row(static_cast<int>(y + dyMin + k));
                    }
                    SumTwoRowsWide(inputs.data(), static_cast<int>(kernelRows), span, ox,
                                   wide.data(), w, tw, sums.data(), lowerSums.data());
                    sink(y, tx, tw, sums.data());
                    sink(y + 1, tx, tw, lowerSums.data());
                    y += 2;
                    continue;
                }
                // Tap sums for the row, each pixel's taps added in their order;
                // eight pixels at a time stay in registers over the taps of a run.
                std::fill(sums.begin(), sums.end(), 0.0);
                double* sum = sums.data();
                for (const Run& run : runs) {
                    const int64_t ry = std::clamp<int64_t>(int64_t(y) + run.dy, 0, rows - 1);
                    const double* in = row(static_cast<int>(ry));
                    int x = 0;
                    for (; x + 8 <= tw; x += 8) {
                        Pair s0 = LoadPair(sum + x);
                        Pair s1 = LoadPair(sum + x + 2);
                        Pair s2 = LoadPair(sum + x + 4);
                        Pair s3 = LoadPair(sum + x + 6);
                        AddRowTaps(in + x, ox + run.begin, wide.data() + run.begin,
                                   run.end - run.begin, s0, s1, s2, s3);
                        StorePair(sum + x, s0);
                        StorePair(sum + x + 2, s1);
                        StorePair(sum + x + 4, s2);
                        StorePair(sum + x + 6, s3);
                    }
                    for (; x < tw; ++x) {
                        double s = sum[x];
                        for (std::size_t i = run.begin; i < run.end; ++i) {
                            s += w[i] * in[ox[i] + x];
                        }
                        sum[x] = s;
                    }
                }
                sink(y, tx, tw, sum);
                ++y;
            }
        }
    };
    if (serial) {
        piece(y0, y1, 0, tiles);
        return;
    }
    RunTasks(blocks * tiles, [&](int64_t i) {
        const int64_t block = i / tiles;
        const int64_t tile = i % tiles;
        piece(y0 + height * block / blocks, y0 + height * (block + 1) / blocks, tile, tile + 1);
    });
}

} // namespace detail

} // namespace vrl

// Kernel normalisation and the region-only convolution of contrast reproduction.
#include "vrl/contrast_reproduction/HighLevelFilter.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace vrl {

namespace {

// Two doubles processed as one (the compiler's vector extension).
typedef double Pair __attribute__((vector_size(16)));

inline Pair Load(const double* p) noexcept {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store(double* p, Pair v) noexcept {
    std::memcpy(p, &v, sizeof v);
}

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
    const std::size_t taps = weights.size();
    if (x1 <= x0 || y1 <= y0 || taps == 0) {
        return;
    }
    const int width = x1 - x0;

    // Column reach of the taps, limited to the image (a tap further out reads
    // the edge column for every position).
    int dxMin = 0;
    int dxMax = 0;
    for (std::size_t i = 0; i < taps; ++i) {
        dxMin = std::min(dxMin, std::max(dx[i], -cols));
        dxMax = std::max(dxMax, std::min(dx[i], cols));
    }
    const int padLeft = -dxMin;
    const int padded = padLeft + width + dxMax;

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
    // A ring of converted rows, indexed by source row modulo its height.
    const int ring = std::min<int64_t>(int64_t(dyMax) - dyMin + 1, rows);
    const double* w = weights.data();
    const int* ox = tapDx.data();

    // Pieces of rows on the pool, each with its own ring of source rows
    // (converted to doubles with the edge columns repeated, once per row
    // and piece) and its own row of sums.
    ParallelRange(
        y0, y1, int64_t(width) * int64_t(taps) / 8, [&](int64_t firstRow, int64_t lastRow) {
            std::vector<double> rowCache(static_cast<std::size_t>(ring) * padded, 0.0);
            std::vector<int> ringRow(static_cast<std::size_t>(ring), -1);
            auto row = [&](int r) -> const double* {
                const int slot = r % ring;
                double* out = rowCache.data() + static_cast<std::size_t>(slot) * padded;
                if (ringRow[slot] != r) {
                    const T* in = source.ptr<T>(r);
                    for (int k = 0; k < padded; ++k) {
                        const int col = std::clamp(x0 - padLeft + k, 0, cols - 1);
                        out[k] = static_cast<double>(in[col]);
                    }
                    ringRow[slot] = r;
                }
                return out + padLeft;
            };
            std::vector<double> sums(static_cast<std::size_t>(width));
            for (int y = int(firstRow); y < int(lastRow); ++y) {
                // Tap sums for the row, each pixel's taps added in their order; eight
                // pixels at a time stay in registers over the taps of a run.
                std::fill(sums.begin(), sums.end(), 0.0);
                double* sum = sums.data();
                for (const Run& run : runs) {
                    const int64_t ry = std::clamp<int64_t>(int64_t(y) + run.dy, 0, rows - 1);
                    const double* in = row(static_cast<int>(ry));
                    int x = 0;
                    for (; x + 8 <= width; x += 8) {
                        Pair s0 = Load(sum + x);
                        Pair s1 = Load(sum + x + 2);
                        Pair s2 = Load(sum + x + 4);
                        Pair s3 = Load(sum + x + 6);
                        for (std::size_t i = run.begin; i < run.end; ++i) {
                            const double* p = in + ox[i] + x;
                            const Pair wi = {w[i], w[i]};
                            s0 += wi * Load(p);
                            s1 += wi * Load(p + 2);
                            s2 += wi * Load(p + 4);
                            s3 += wi * Load(p + 6);
                        }
                        Store(sum + x, s0);
                        Store(sum + x + 2, s1);
                        Store(sum + x + 4, s2);
                        Store(sum + x + 6, s3);
                    }
                    for (; x < width; ++x) {
                        double s = sum[x];
                        for (std::size_t i = run.begin; i < run.end; ++i) {
                            s += w[i] * in[ox[i] + x];
                        }
                        sum[x] = s;
                    }
                }
                T* out = destination.ptr<T>(y) + x0;
                for (int x = 0; x < width; ++x) {
                    out[x] = StoreFiltered<T>(sum[x]);
                }
            }
        });
}

} // namespace vrl

// Superpixel segmentation: grid seeds, windowed clustering, connectivity.
#include "vrl/image_analyzation/FastSlic.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vrl {

namespace {

constexpr float kSlicFloatMax = std::numeric_limits<float>::max();

[[noreturn]] void ThrowLabelRange() {
    throw Exception(Exception::PARAMETER_ERROR,
                    "In FastSlic(), numLabelsPreDefined must be between 1 and numLabelsMax_");
}

void CreateFloats(Vector<float>& v, uint64_t n) {
    v.Create(n);
}

void CreateSeeds(FastSlic::SEEDS& seeds, uint64_t n) {
    CreateFloats(seeds.ch0, n);
    CreateFloats(seeds.ch1, n);
    CreateFloats(seeds.ch2, n);
    CreateFloats(seeds.x, n);
    CreateFloats(seeds.y, n);
}

// The planes of an 8- or 16-bit image: its samples as they are, each read
// as the float the float planes would hold (a quarter or half of their
// memory to fill and to stream through every pass).
template <typename T> struct IntegerPlanes {
    Vector<T> ch0;
    Vector<T> ch1;
    Vector<T> ch2;
};

template <typename T> struct PlanesFor {
    using type = FastSlic::COLORS;
    using element = float;
};
template <> struct PlanesFor<unsigned char> {
    using type = IntegerPlanes<unsigned char>;
    using element = unsigned char;
};
template <> struct PlanesFor<unsigned short> {
    using type = IntegerPlanes<unsigned short>;
    using element = unsigned short;
};

// Seed n takes the colour of pixel (x, y) and that position.
template <typename Planes>
void PlaceSeed(const Planes& colors, int cols, int x, int y, FastSlic::SEEDS& seeds, uint64_t n) {
    const std::size_t i = static_cast<std::size_t>(y) * cols + x;
    seeds.ch0[n] = static_cast<float>(colors.ch0[i]);
    seeds.ch1[n] = static_cast<float>(colors.ch1[i]);
    seeds.ch2[n] = static_cast<float>(colors.ch2[i]);
    seeds.x[n] = static_cast<float>(x);
    seeds.y[n] = static_cast<float>(y);
}

// One row of a seed's window: each pixel's colour distance to the seed is
// kept, and the pixel goes to the seed when its combined distance is smaller
// than the best so far. Four pixels at a time where the processor has SSE2,
// each lane with the same single-precision operations in the same order as
// the one-pixel loop that does the rest.
// The staggered grid of seeds (FastSlic::GetSeeds) on either kind of planes.
template <typename Planes>
void PlaceGridSeeds(const Planes& colors, int cols, int rows, int numLabels,
                    FastSlic::SEEDS& seeds);

#if defined(__SSE2__)
inline __m128 Load4(const float* p) {
    return _mm_loadu_ps(p);
}
inline __m128 Load4(const unsigned short* p) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, _mm_setzero_si128()));
}
inline __m128 Load4(const unsigned char* p) {
    int32_t four = 0;
    std::memcpy(&four, p, sizeof four);
    const __m128i zero = _mm_setzero_si128();
    const __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero));
}
#endif

template <typename P>
inline void AssignRow(const P* c0, const P* c1, const P* c2, float* colour, float* best, int* label,
                      int x1, int width, float kx, float dy2, float k0, float k1, float k2,
                      float norm, float spatialWeight, int seed) {
    int j = 0;
#if defined(__SSE2__)
    const __m128 vk0 = _mm_set1_ps(k0);
    const __m128 vk1 = _mm_set1_ps(k1);
    const __m128 vk2 = _mm_set1_ps(k2);
    const __m128 vkx = _mm_set1_ps(kx);
    const __m128 vdy2 = _mm_set1_ps(dy2);
    const __m128 vnorm = _mm_set1_ps(norm);
    const __m128 vweight = _mm_set1_ps(spatialWeight);
    const __m128i vseed = _mm_set1_epi32(seed);
    for (; j + 4 <= width; j += 4) {
        const __m128 d0 = _mm_sub_ps(Load4(c0 + j), vk0);
        const __m128 d1 = _mm_sub_ps(Load4(c1 + j), vk1);
        const __m128 d2 = _mm_sub_ps(Load4(c2 + j), vk2);
        const __m128 dc =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(d0, d0), _mm_mul_ps(d1, d1)), _mm_mul_ps(d2, d2));
        const __m128i xs = _mm_add_epi32(_mm_set1_epi32(x1 + j), _mm_setr_epi32(0, 1, 2, 3));
        const __m128 fx = _mm_sub_ps(_mm_cvtepi32_ps(xs), vkx);
        const __m128 dxy = _mm_add_ps(_mm_mul_ps(fx, fx), vdy2);
        _mm_storeu_ps(colour + j, dc);
        const __m128 d = _mm_add_ps(_mm_mul_ps(dxy, vweight), _mm_div_ps(dc, vnorm));
        const __m128 old = _mm_loadu_ps(best + j);
        const __m128i closer = _mm_castps_si128(_mm_cmplt_ps(d, old));
        _mm_storeu_ps(best + j, _mm_min_ps(d, old));
        const __m128i owner = _mm_loadu_si128(reinterpret_cast<const __m128i*>(label + j));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(label + j),
            _mm_or_si128(_mm_andnot_si128(closer, owner), _mm_and_si128(closer, vseed)));
    }
#endif
    for (; j < width; ++j) {
        const float d0 = static_cast<float>(c0[j]) - k0;
        const float d1 = static_cast<float>(c1[j]) - k1;
        const float d2 = static_cast<float>(c2[j]) - k2;
        const float dc = d0 * d0 + d1 * d1 + d2 * d2;
        const float fx = static_cast<float>(x1 + j) - kx;
        const float dxy = fx * fx + dy2;
        colour[j] = dc;
        const float d = dxy * spatialWeight + dc / norm;
        // Without a branch: which seed wins is unpredictable.
        const bool closer = d < best[j];
        best[j] = closer ? d : best[j];
        label[j] = closer ? seed : label[j];
    }
}

} // namespace

FastSlic::FastSlic(double compactness, int iterations)
    : compactness_(compactness)
    , iterations_(iterations) {}

FastSlic::FastSlic(double compactness, int iterations, const VectorC<Point2D<int>>& seedPoints)
    : seedPoints_(seedPoints)
    , compactness_(compactness)
    , iterations_(iterations) {}

int FastSlic::operator()(const Matrix& image, int numLabels, Matrix_t<int>& labels) const {
    if (numLabels < 1 || numLabels > numLabelsMax_) {
        ThrowLabelRange();
    }
    const int depth = image.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR, "In FastSlic, data depth must be D8U/D16U/D32S");
    }
    if (image.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR, "In FastSlic, data channels must be 3");
    }
    switch (depth) {
    case D8U:
        return DoSegmentation<unsigned char>(image, numLabels, labels);
    case D16U:
        return DoSegmentation<unsigned short>(image, numLabels, labels);
    default:
        return DoSegmentation<float>(image, numLabels, labels);
    }
}

template <typename T>
int FastSlic::DoSegmentation(const Matrix& image, int numLabels, Matrix_t<int>& labels) const {
    const int rows = image.rows();
    const int cols = image.cols();
    const std::size_t count = static_cast<std::size_t>(rows) * cols;

    // Every label 0 when there is nothing to divide; otherwise the
    // connectivity pass writes every label into a compact matrix made only
    // then.
    labels.Release();
    const auto single = [&] {
        labels.Create(rows, cols, D32SC1);
        for (int r = 0; r < rows; ++r) {
            std::fill(labels[r], labels[r] + cols, 0);
        }
        return 1;
    };
    if (numLabels < 2 || count == 0) {
        return single();
    }

    // The three planes, values unchanged (16-bit samples kept in 16 bits).
    using Planes = typename PlanesFor<T>::type;
    using P = typename PlanesFor<T>::element;
    Planes colors;
    colors.ch0.Create(count);
    colors.ch1.Create(count);
    colors.ch2.Create(count);
    ParallelRange(0, rows, int64_t(cols) * 3, [&](int64_t first, int64_t last) {
        for (int64_t r = first; r < last; ++r) {
            const T* in = image.ptr<T>(static_cast<int>(r));
            const std::size_t base = static_cast<std::size_t>(r) * cols;
            for (int c = 0; c < cols; ++c) {
                colors.ch0[base + c] = static_cast<P>(in[3 * c]);
                colors.ch1[base + c] = static_cast<P>(in[3 * c + 1]);
                colors.ch2[base + c] = static_cast<P>(in[3 * c + 2]);
            }
        }
    });

    SEEDS seeds;
    if (seedPoints_.empty()) {
        PlaceGridSeeds(colors, cols, rows, numLabels, seeds);
    } else {
        SetSeedsWithGivenPoints(colors, cols, rows, seeds);
    }
    if (seeds.size() == 0) {
        return single();
    }

    ShiftSeeds(colors, cols, rows, seeds);
    const int step = static_cast<int>(std::sqrt(static_cast<double>(count) / numLabels) + 2.0);
    // Every label starts at 0 (the clustering clears them band by band);
    // pixels no seed's window reaches keep it.
    Vector<int> klabels;
    klabels.Create(count);
    Segmentation(colors, cols, rows, step, seeds, klabels);
    colors = Planes();

    labels.Create(rows, cols, D32SC1);
    return EnforceConnectivity(klabels.data(), rows, cols, numLabels, labels[0]);
}

namespace {

template <typename Planes>
void PlaceGridSeeds(const Planes& colors, int cols, int rows, int numLabels,
                    FastSlic::SEEDS& seeds) {
    const double s = std::sqrt(static_cast<double>(numLabels));
    const int dx = std::max(1, static_cast<int>(cols / s));
    const int dy = std::max(1, static_cast<int>(rows / s));

    // Count first, then place: a staggered grid, odd rows shifted by half a
    // step.
    auto forEachSeed = [&](auto&& f) {
        for (int r = 0;; ++r) {
            const int64_t y = int64_t(r) * dy + dy / 2;
            if (y >= rows) {
                break;
            }
            const int x0 = (r % 2 == 0) ? dx / 2 : 2 * (dx / 2);
            for (int64_t x = x0; x <= cols - 1; x += dx) {
                f(static_cast<int>(x), static_cast<int>(y));
            }
        }
    };
    uint64_t n = 0;
    forEachSeed([&](int, int) { ++n; });
    CreateSeeds(seeds, n);
    uint64_t k = 0;
    forEachSeed([&](int x, int y) { PlaceSeed(colors, cols, x, y, seeds, k++); });
}

} // namespace

void FastSlic::GetSeeds(const COLORS& colors, int cols, int rows, int numLabels,
                        SEEDS& seeds) const {
    PlaceGridSeeds(colors, cols, rows, numLabels, seeds);
}

template <typename Planes>
void FastSlic::SetSeedsWithGivenPoints(const Planes& colors, int cols, int rows,
                                       SEEDS& seeds) const {
    auto inside = [&](const Point2D<int>& p) {
        return p.x >= 0 && p.x < cols && p.y >= 0 && p.y < rows;
    };
    uint64_t n = 0;
    for (const Point2D<int>& p : seedPoints_) {
        n += inside(p) ? 1 : 0;
    }
    CreateSeeds(seeds, n);
    uint64_t k = 0;
    for (const Point2D<int>& p : seedPoints_) {
        if (inside(p)) {
            PlaceSeed(colors, cols, p.x, p.y, seeds, k++);
        }
    }
}

namespace {

// The edge strength of pixel (x, y): over the three planes the squared
// differences of its left and right and of its upper and lower neighbours;
// the border counts as the strongest edge so that no seed settles there.
template <typename Planes> float EdgeAt(const Planes& colors, int cols, int rows, int x, int y) {
    if (x <= 0 || y <= 0 || x >= cols - 1 || y >= rows - 1) {
        return kSlicFloatMax;
    }
    const std::size_t i = static_cast<std::size_t>(y) * cols + x;
    const std::size_t width = static_cast<std::size_t>(cols);
    float e = 0.0f;
    for (const auto* p : {colors.ch0.data(), colors.ch1.data(), colors.ch2.data()}) {
        const float dx = static_cast<float>(p[i - 1]) - static_cast<float>(p[i + 1]);
        const float dy = static_cast<float>(p[i - width]) - static_cast<float>(p[i + width]);
        e += dx * dx + dy * dy;
    }
    return e;
}

} // namespace

// Only the seeds' neighbourhoods are looked at, so the edge strength is
// taken there alone instead of for the whole image.
template <typename Planes>
void FastSlic::ShiftSeeds(const Planes& colors, int cols, int rows, SEEDS& seeds) const {
    static constexpr int kDx[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kDy[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};
    // Each seed looks at its own neighbourhood and changes only itself.
    ParallelRange(0, static_cast<int64_t>(seeds.size()), 27, [&](int64_t first, int64_t last) {
        for (int64_t n = first; n < last; ++n) {
            const int ox = static_cast<int>(seeds.x[n]);
            const int oy = static_cast<int>(seeds.y[n]);
            int bestX = ox;
            int bestY = oy;
            float best = EdgeAt(colors, cols, rows, ox, oy);
            for (int k = 1; k < 9; ++k) {
                const int x = ox + kDx[k];
                const int y = oy + kDy[k];
                if (x < 0 || x >= cols || y < 0 || y >= rows) {
                    continue;
                }
                const float e = EdgeAt(colors, cols, rows, x, y);
                if (e < best) {
                    best = e;
                    bestX = x;
                    bestY = y;
                }
            }
            if (bestX != ox || bestY != oy) {
                PlaceSeed(colors, cols, bestX, bestY, seeds, static_cast<uint64_t>(n));
            }
        }
    });
}

namespace {

// Rows of one band of the clustering. Fixed, so that the bands, and the
// order in which their partial sums are added, are the same at any thread
// count.
constexpr int kBandRows = 16;

// One seed's share of a band: the largest colour distance of its pixels
// there and the sums of their channels and positions, in raster order.
struct BandSums {
    float largest;
    float s0;
    float s1;
    float s2;
    float sx;
    float sy;
    int size;
};

// A seed whose window meets a band: its position, colour and normaliser for
// the pass, and the window's rows within the band and its columns.
struct BandWindow {
    float kx;
    float ky;
    float k0;
    float k1;
    float k2;
    float norm;
    int seed;
    int top;
    int bottom;
    int x1;
    int width;
};

// The seeds a band's pixels belong to lie in [first, first + sums.size()).
struct BandPart {
    int first = 0;
    std::vector<BandSums> sums;
};

} // namespace

template <typename Planes>
void FastSlic::Segmentation(const Planes& colors, int cols, int rows, int step, SEEDS& seeds,
                            Vector<int>& klabels) const {
    const uint64_t numSeeds = seeds.size();
    const int offset = step < 10 ? static_cast<int>(1.5 * step) : step;
    const float spatialWeight = 1.0f / static_cast<float>(step * step);
    const std::size_t width = static_cast<std::size_t>(cols);

    Vector<float> normaliser(numSeeds, static_cast<float>(compactness_ * compactness_));
    // The last colour distance of every pixel; it starts at the largest
    // value and outlives a pass for the pixels no window of the next reaches.
    Vector<float> lastColour;
    lastColour.Create(static_cast<uint64_t>(rows) * width);

    const auto* c0 = colors.ch0.data();
    const auto* c1 = colors.ch1.data();
    const auto* c2 = colors.ch2.data();
    int* label = klabels.data();
    float* colourDistance = lastColour.data();
    const float lastRow = static_cast<float>(rows - 1);
    const float lastCol = static_cast<float>(cols - 1);

    const int bands = (rows + kBandRows - 1) / kBandRows;
    std::vector<BandPart> parts(static_cast<std::size_t>(bands));
    // Each seed's window rows for the pass.
    std::vector<int> windowTop(numSeeds);
    std::vector<int> windowBottom(numSeeds);

    // Pass 0 clears the labels first (later passes keep those of pixels no
    // window reaches).
    const auto clearHalf = [&](int64_t half) {
        const int top = static_cast<int>(half / 2) * kBandRows;
        const int y0 = std::min(rows, top + int(half % 2) * (kBandRows / 2));
        const int y1 = std::min(rows, half % 2 == 0 ? top + kBandRows / 2 : top + kBandRows);
        std::fill(label + y0 * width, label + y1 * width, 0);
        std::fill(colourDistance + y0 * width, colourDistance + y1 * width, kSlicFloatMax);
    };
    if (iterations_ < 1) {
        ParallelChunks(2 * int64_t(bands), 1,
                       [&](int64_t half, int64_t, int64_t) { clearHalf(half); });
        return;
    }
    // How many halves of each band are assigned in this pass.
    std::unique_ptr<std::atomic<int>[]> halvesDone(new std::atomic<int>[std::size_t(bands)]);

    for (int pass = 0; pass < iterations_; ++pass) {
        for (uint64_t n = 0; n < numSeeds; ++n) {
            const float ky = seeds.y[n];
            windowTop[n] = static_cast<int>(std::max(ky - offset, 0.0f));
            windowBottom[n] = static_cast<int>(std::min(ky + offset, lastRow));
        }
        // Half a band at a time, any thread taking any half: every pixel
        // of the half's rows goes to the nearest seed whose window holds
        // it, the seeds in index order as in one pass over the image, so
        // each pixel ends with the same seed and distances at any thread
        // count. The thread that finishes a band's second half then takes
        // the band's pixels, in raster order, for each seed's largest
        // colour distance and its sums over the band: the halves share the
        // work of a band out more evenly over the threads than whole bands.
        for (int band = 0; band < bands; ++band) {
            halvesDone[static_cast<std::size_t>(band)].store(0, std::memory_order_relaxed);
        }
        ParallelChunks(2 * int64_t(bands), 1, [&](int64_t half, int64_t, int64_t) {
            const int64_t band = half / 2;
            if (pass == 0) {
                clearHalf(half);
            }
            const int bandTop = static_cast<int>(band) * kBandRows;
            const int bandBottom = std::min(rows, bandTop + kBandRows) - 1;
            const int y0 = std::min(bandBottom + 1, bandTop + int(half % 2) * (kBandRows / 2));
            const int y1 =
                half % 2 == 0 ? std::min(bandBottom, bandTop + kBandRows / 2 - 1) : bandBottom;
            // The seeds whose windows meet the half, in index order.
            std::vector<BandWindow> windows;
            for (uint64_t n = 0; n < numSeeds; ++n) {
                const int top = std::max(windowTop[n], y0);
                const int bottom = std::min(windowBottom[n], y1);
                if (top > bottom) {
                    continue;
                }
                const float kx = seeds.x[n];
                const int x1 = static_cast<int>(std::max(kx - offset, 0.0f));
                const int x2 = static_cast<int>(std::min(kx + offset, lastCol));
                windows.push_back(BandWindow{kx, seeds.y[n], seeds.ch0[n], seeds.ch1[n],
                                             seeds.ch2[n], normaliser[n], static_cast<int>(n), top,
                                             bottom, x1, x2 - x1 + 1});
            }
            // Row by row: a row's pixels meet its seeds in index order, as
            // in a walk seed by seed over the band, so each pixel ends with
            // the same seed and distances; the row's planes, labels,
            // distances and best distances stay in the core's nearest cache
            // while its seeds go over it.
            std::unique_ptr<float[]> best(new float[width]);
            for (int y = y0; y <= y1; ++y) {
                std::fill(best.get(), best.get() + width, kSlicFloatMax);
                const std::size_t row = static_cast<std::size_t>(y) * width;
                for (const BandWindow& w : windows) {
                    if (y < w.top || y > w.bottom) {
                        continue;
                    }
                    const float fy = static_cast<float>(y) - w.ky;
                    const float dy2 = fy * fy;
                    const std::size_t base = row + static_cast<std::size_t>(w.x1);
                    AssignRow(c0 + base, c1 + base, c2 + base, colourDistance + base,
                              best.get() + w.x1, label + base, w.x1, w.width, w.kx, dy2, w.k0, w.k1,
                              w.k2, w.norm, spatialWeight, w.seed);
                }
            }
            // The second half done sees the first one's rows.
            if (halvesDone[static_cast<std::size_t>(band)].fetch_add(
                    1, std::memory_order_acq_rel) == 0) {
                return;
            }
            // The seeds this band's pixels went to.
            const int* bandLabels = label + static_cast<std::size_t>(bandTop) * width;
            const std::size_t pixels = static_cast<std::size_t>(bandBottom - bandTop + 1) * width;
            int low = bandLabels[0];
            int high = bandLabels[0];
            for (std::size_t i = 1; i < pixels; ++i) {
                low = std::min(low, bandLabels[i]);
                high = std::max(high, bandLabels[i]);
            }
            BandPart& part = parts[static_cast<std::size_t>(band)];
            part.first = low;
            part.sums.assign(static_cast<std::size_t>(high - low + 1),
                             BandSums{-kSlicFloatMax, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0});
            // A run of one label along a row is added in registers.
            const auto* const p0 = c0;
            const auto* const p1 = c1;
            const auto* const p2 = c2;
            const int* const owners = label;
            const float* const distances = colourDistance;
            for (int y = bandTop; y <= bandBottom; ++y) {
                const std::size_t row = static_cast<std::size_t>(y) * width;
                const float fy = static_cast<float>(y);
                for (int x = 0; x < cols;) {
                    const int owner = owners[row + static_cast<std::size_t>(x)];
                    BandSums& sums = part.sums[static_cast<std::size_t>(owner - low)];
                    BandSums run = sums;
                    for (; x < cols && owners[row + static_cast<std::size_t>(x)] == owner; ++x) {
                        const std::size_t i = row + static_cast<std::size_t>(x);
                        if (distances[i] > run.largest) {
                            run.largest = distances[i];
                        }
                        run.s0 += static_cast<float>(p0[i]);
                        run.s1 += static_cast<float>(p1[i]);
                        run.s2 += static_cast<float>(p2[i]);
                        run.sx += static_cast<float>(x);
                        run.sy += fy;
                        run.size += 1;
                    }
                    sums = run;
                }
            }
        });

        // Each seed's normaliser follows the largest colour distance of its
        // cluster, and the seed moves to the cluster's mean: the bands'
        // shares added in band order.
        const int64_t perSeed = std::max<int64_t>(1, bands);
        ParallelRange(0, static_cast<int64_t>(numSeeds), perSeed, [&](int64_t first, int64_t last) {
            for (int64_t n = first; n < last; ++n) {
                const std::size_t s = static_cast<std::size_t>(n);
                float norm = normaliser[s];
                float s0 = 0.0f;
                float s1 = 0.0f;
                float s2 = 0.0f;
                float sx = 0.0f;
                float sy = 0.0f;
                int size = 0;
                for (const BandPart& part : parts) {
                    const int64_t k = n - part.first;
                    if (k < 0 || k >= static_cast<int64_t>(part.sums.size())) {
                        continue;
                    }
                    const BandSums& sums = part.sums[static_cast<std::size_t>(k)];
                    if (sums.size == 0) {
                        continue;
                    }
                    if (sums.largest > norm) {
                        norm = sums.largest;
                    }
                    s0 += sums.s0;
                    s1 += sums.s1;
                    s2 += sums.s2;
                    sx += sums.sx;
                    sy += sums.sy;
                    size += sums.size;
                }
                normaliser[s] = norm;
                const float inv = size > 0 ? 1.0f / static_cast<float>(size) : 1.0f;
                seeds.ch0[s] = s0 * inv;
                seeds.ch1[s] = s1 * inv;
                seeds.ch2[s] = s2 * inv;
                seeds.x[s] = sx * inv;
                seeds.y[s] = sy * inv;
            }
        });
    }
}

int FastSlic::EnforceLabelConnectivity(const Matrix_t<int>& labels, Matrix_t<int>& newLabels,
                                       int numLabels) const {
    if (labels.type() != D32SC1 || labels.empty()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "In FastSlic::EnforceLabelConnectivity, labels must be D32SC1");
    }
    const int rows = labels.rows();
    const int cols = labels.cols();
    // The labels as one compact block (a wrapped or strided matrix may not be).
    Vector<int> flat;
    flat.Create(static_cast<uint64_t>(rows) * cols);
    for (int r = 0; r < rows; ++r) {
        std::copy(labels[r], labels[r] + cols, flat.data() + static_cast<std::size_t>(r) * cols);
    }
    Matrix_t<int> out(rows, cols);
    const int found = EnforceConnectivity(flat.data(), rows, cols, numLabels, out[0]);
    newLabels = out;
    return found;
}

int FastSlic::EnforceLabelConnectivity(const Matrix_t<int>& labels, Vector<int>& newLabels,
                                       int numLabels) const {
    Matrix_t<int> out;
    const int found = EnforceLabelConnectivity(labels, out, numLabels);
    Vector<int> flat;
    flat.Create(static_cast<uint64_t>(out.rows()) * out.cols());
    std::copy(out[0], out[0] + flat.size(), flat.data());
    newLabels = flat;
    return found;
}

int FastSlic::EnforceConnectivity(int* labels, int rows, int cols, int numLabels,
                                  int* newLabels) const {
    if (numLabels < 1) {
        ThrowLabelRange();
    }
    const int64_t count = int64_t(rows) * cols;
    if (rows < 1 || cols < 1) {
        return 0;
    }
    if (count > int64_t(std::numeric_limits<uint32_t>::max())) {
        throw Exception(Exception::SIZE_ERROR,
                        "In FastSlic::EnforceConnectivity, the label image is too large");
    }
    const int64_t threshold = (count / numLabels) / 4;

    // The 4-connected components of equal old labels, each as a tree whose
    // root is its first pixel in raster order (a union always keeps the
    // smaller root). Strips of rows are joined on the pool, then the strips'
    // boundary rows in order; the trees of different strips never meet
    // before that, so no strip writes another's entries. The parents are
    // kept where the new labels go (each pixel's label replaces its own
    // entry at the end), so the work takes no image-sized array of its own.
    uint32_t* up = reinterpret_cast<uint32_t*>(newLabels);
    auto find = [up](uint32_t p) {
        while (up[p] != p) {
            up[p] = up[up[p]];
            p = up[p];
        }
        return p;
    };
    auto join = [&](uint32_t a, uint32_t b) {
        const uint32_t ra = find(a);
        const uint32_t rb = find(b);
        if (ra < rb) {
            up[rb] = ra;
        } else if (rb < ra) {
            up[ra] = rb;
        }
    };
    constexpr int64_t kStripRows = 16;
    // Whatever the order of the unions, each component's root is its
    // smallest pixel. A pixel equal to its left neighbour joins that
    // neighbour's tree directly; it needs a union with the pixel above only
    // when the pixels left and above-left do not already tie the two.
    ParallelChunks(rows, kStripRows, [&](int64_t, int64_t first, int64_t last) {
        for (int64_t y = first; y < last; ++y) {
            const uint32_t row = static_cast<uint32_t>(y * cols);
            const int* l = labels + row;
            const int* a = y > first ? l - cols : nullptr;
            for (int x = 0; x < cols; ++x) {
                const uint32_t p = row + static_cast<uint32_t>(x);
                const bool left = x > 0 && l[x - 1] == l[x];
                up[p] = left ? up[p - 1] : p;
                if (a != nullptr && a[x] == l[x] && !(left && a[x - 1] == l[x])) {
                    join(p, p - static_cast<uint32_t>(cols));
                }
            }
        }
    });
    // The strips' boundary rows join groups of strips two at a time, the
    // boundaries of one round on the pool: the trees of two groups hold
    // only their own pixels until their boundary joins them, so no union
    // of a round meets another's entries.
    const int64_t strips = (rows + kStripRows - 1) / kStripRows;
    for (int64_t span = 1; span < strips; span *= 2) {
        // The boundaries above strips span, 3 span, 5 span ...
        const int64_t boundaries = ((strips - 1) / span + 1) / 2;
        ParallelChunks(boundaries, 1, [&](int64_t j, int64_t, int64_t) {
            const int64_t y = span * (2 * j + 1) * kStripRows;
            for (int x = 0; x < cols; ++x) {
                const uint32_t p = static_cast<uint32_t>(y * cols + x);
                if (labels[p - cols] == labels[p]) {
                    join(p, p - static_cast<uint32_t>(cols));
                }
            }
        });
    }
    // Every component's size, counted at its root where the old labels
    // were: they are not read again.
    uint32_t* size = reinterpret_cast<uint32_t*>(labels);
    ParallelRange(0, count, 1,
                  [&](int64_t first, int64_t last) { std::fill(size + first, size + last, 0u); });
    // Every pixel's component (its root), written over its parent, and
    // every component's size. A parent is never after its child, so one
    // inside the piece already holds its root; a walk from a parent before
    // the piece may meet entries another piece is rewriting, each of them
    // its old parent or its root, both on the way to the same root. The
    // pixels of a run mostly share their parent, walked from once.
    // Neighbouring pixels mostly share their component: each run of them
    // is added at once.
    ParallelRange(0, count, 1, [&](int64_t first, int64_t last) {
        const auto entry = [up](uint32_t p) {
            return std::atomic_ref<uint32_t>(up[p]).load(std::memory_order_relaxed);
        };
        uint32_t walkedFrom = std::numeric_limits<uint32_t>::max();
        uint32_t walkedTo = 0;
        uint32_t run = std::numeric_limits<uint32_t>::max();
        uint32_t length = 0;
        for (int64_t p = first; p < last; ++p) {
            uint32_t r = entry(static_cast<uint32_t>(p));
            if (r != uint32_t(p)) {
                if (int64_t(r) >= first) {
                    r = entry(r);
                } else if (r == walkedFrom) {
                    r = walkedTo;
                } else {
                    walkedFrom = r;
                    for (uint32_t next = entry(r); next != r; next = entry(r)) {
                        r = next;
                    }
                    walkedTo = r;
                }
                std::atomic_ref<uint32_t>(up[p]).store(r, std::memory_order_relaxed);
            }
            if (r != run) {
                if (length > 0) {
                    std::atomic_ref<uint32_t>(size[run]).fetch_add(length,
                                                                   std::memory_order_relaxed);
                }
                run = r;
                length = 0;
            }
            ++length;
        }
        std::atomic_ref<uint32_t>(size[run]).fetch_add(length, std::memory_order_relaxed);
    });
    const uint32_t* root = up;

    // The components in the order of their first pixels, as one raster
    // scan meets them: a component larger than the threshold takes the next
    // label, a smaller one the label of the last of its first pixel's
    // neighbours (left, up, right, down) that an earlier component holds, or
    // 0 when there is none. Each root's slot then holds its label.
    static constexpr int kDx[4] = {-1, 0, 1, 0};
    static constexpr int kDy[4] = {0, -1, 0, 1};
    // The roots, gathered in chunks of pixels on the pool with the root of
    // that neighbour (the pixel's own root when there is none), and visited
    // in chunk order: ascending, as the scan meets them.
    constexpr int64_t kRootChunk = int64_t(1) << 14;
    struct Start {
        uint32_t root;
        uint32_t adjacent;
    };
    std::vector<std::vector<Start>> roots(
        static_cast<std::size_t>((count + kRootChunk - 1) / kRootChunk));
    ParallelChunks(count, kRootChunk, [&](int64_t c, int64_t first, int64_t last) {
        std::vector<Start>& found = roots[static_cast<std::size_t>(c)];
        for (int64_t p = first; p < last; ++p) {
            if (root[p] != uint32_t(p)) {
                continue;
            }
            const int x = static_cast<int>(p % cols);
            const int y = static_cast<int>(p / cols);
            uint32_t adjacent = static_cast<uint32_t>(p);
            for (int k = 0; k < 4; ++k) {
                const int nx = x + kDx[k];
                const int ny = y + kDy[k];
                if (nx >= 0 && nx < cols && ny >= 0 && ny < rows) {
                    const uint32_t r = root[int64_t(ny) * cols + nx];
                    if (r < uint32_t(p)) {
                        adjacent = r;
                    }
                }
            }
            found.push_back(Start{static_cast<uint32_t>(p), adjacent});
        }
    });
    // An earlier root's slot holds its label by the time a later one asks.
    int next = 0;
    for (const std::vector<Start>& chunk : roots) {
        for (const Start& start : chunk) {
            const uint32_t s = start.root;
            const int adjacent = start.adjacent == s ? 0 : static_cast<int>(size[start.adjacent]);
            const bool large = int64_t(size[s]) > threshold;
            size[s] = static_cast<uint32_t>(large ? next++ : adjacent);
        }
    }
    // Each pixel's label over its own entry, the last read of it.
    ParallelRange(0, count, 1, [&](int64_t first, int64_t last) {
        for (int64_t p = first; p < last; ++p) {
            newLabels[p] = static_cast<int>(size[root[p]]);
        }
    });
    return next;
}

} // namespace vrl

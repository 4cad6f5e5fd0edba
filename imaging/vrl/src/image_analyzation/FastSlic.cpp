// Superpixel segmentation: grid seeds, windowed clustering, connectivity.
#include "vrl/image_analyzation/FastSlic.h"

#include "image_analyzation/LabelBuckets.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The planes of a 16-bit image: its samples as they are, each read as the
// float the float planes would hold.
struct Planes16 {
    Vector<unsigned short> ch0;
    Vector<unsigned short> ch1;
    Vector<unsigned short> ch2;
};

template <typename T> struct PlanesFor {
    using type = FastSlic::COLORS;
    using element = float;
};
template <> struct PlanesFor<unsigned short> {
    using type = Planes16;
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

    // Edge strength of the interior pixels; the border counts as the
    // strongest edge so that no seed settles there.
    // Each row is written whole on the pool: border rows and the first and
    // last pixel of the others take the largest value.
    Vector<float> edges;
    edges.Create(count);
    const P* planes[3] = {colors.ch0.data(), colors.ch1.data(), colors.ch2.data()};
    ParallelRange(0, rows, int64_t(cols) * 3, [&](int64_t first, int64_t last) {
        for (int64_t r = first; r < last; ++r) {
            float* row = edges.data() + static_cast<std::size_t>(r) * cols;
            if (r == 0 || r == rows - 1) {
                std::fill(row, row + cols, kSlicFloatMax);
                continue;
            }
            row[0] = kSlicFloatMax;
            row[cols - 1] = kSlicFloatMax;
            for (int c = 1; c <= cols - 2; ++c) {
                const std::size_t i = static_cast<std::size_t>(r) * cols + c;
                float e = 0.0f;
                for (const P* p : planes) {
                    const float dx = static_cast<float>(p[i - 1]) - static_cast<float>(p[i + 1]);
                    const float dy =
                        static_cast<float>(p[i - cols]) - static_cast<float>(p[i + cols]);
                    e += dx * dx + dy * dy;
                }
                edges[i] = e;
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

    ShiftSeeds(colors, edges, cols, rows, seeds);
    edges = Vector<float>();
    const int step = static_cast<int>(std::sqrt(static_cast<double>(count) / numLabels) + 2.0);
    // Pixels no seed's window reaches keep label 0.
    Vector<int> klabels;
    klabels.Create(count);
    ParallelRange(0, static_cast<int64_t>(count), 1, [&](int64_t first, int64_t last) {
        std::fill(klabels.data() + first, klabels.data() + last, 0);
    });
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

template <typename Planes>
void FastSlic::ShiftSeeds(const Planes& colors, const Vector<float>& edges, int cols, int rows,
                          SEEDS& seeds) const {
    static constexpr int kDx[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr int kDy[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};
    for (uint64_t n = 0; n < seeds.size(); ++n) {
        const int ox = static_cast<int>(seeds.x[n]);
        const int oy = static_cast<int>(seeds.y[n]);
        int bestX = ox;
        int bestY = oy;
        float best = edges[static_cast<std::size_t>(oy) * cols + ox];
        for (int k = 1; k < 9; ++k) {
            const int x = ox + kDx[k];
            const int y = oy + kDy[k];
            if (x < 0 || x >= cols || y < 0 || y >= rows) {
                continue;
            }
            const float e = edges[static_cast<std::size_t>(y) * cols + x];
            if (e < best) {
                best = e;
                bestX = x;
                bestY = y;
            }
        }
        if (bestX != ox || bestY != oy) {
            PlaceSeed(colors, cols, bestX, bestY, seeds, n);
        }
    }
}

template <typename Planes>
void FastSlic::Segmentation(const Planes& colors, int cols, int rows, int step, SEEDS& seeds,
                            Vector<int>& klabels) const {
    const std::size_t count = static_cast<std::size_t>(rows) * cols;
    const uint64_t numSeeds = seeds.size();
    const int offset = step < 10 ? static_cast<int>(1.5 * step) : step;
    const float spatialWeight = 1.0f / static_cast<float>(step * step);

    Vector<float> normaliser(numSeeds, static_cast<float>(compactness_ * compactness_));
    // Every pass sets best in full; the last colour distances start at the
    // largest value, filled on the pool.
    Vector<float> best;
    Vector<float> lastColour;
    best.Create(count);
    lastColour.Create(count);
    ParallelRange(0, static_cast<int64_t>(count), 1, [&](int64_t first, int64_t last) {
        std::fill(lastColour.data() + first, lastColour.data() + last, kSlicFloatMax);
    });

    const auto* c0 = colors.ch0.data();
    const auto* c1 = colors.ch1.data();
    const auto* c2 = colors.ch2.data();
    // Every 16-bit value as a float, looked up in the cluster sums.
    constexpr bool kWide =
        std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(c0)>>, unsigned short>;
    std::vector<float> asFloat(kWide ? 65536 : 0);
    for (std::size_t v = 0; v < asFloat.size(); ++v) {
        asFloat[v] = static_cast<float>(v);
    }
    const float* toFloat = asFloat.data();
    int* label = klabels.data();
    float* bestDistance = best.data();
    float* colourDistance = lastColour.data();
    const float lastRow = static_cast<float>(rows - 1);
    const float lastCol = static_cast<float>(cols - 1);

    detail::LabelBuckets members;
    for (int pass = 0; pass < iterations_; ++pass) {
        // Assign every pixel of each seed's window to the nearest seed. The
        // rows go to the pool in pieces; within a piece the seeds come in
        // index order as in one pass over the image, so each pixel ends with
        // the same seed and distances at any thread count.
        const int64_t windowWork = int64_t(2 * offset + 1) * (2 * offset + 1);
        ParallelRange(
            0, rows, std::max<int64_t>(cols, windowWork), [&](int64_t first, int64_t last) {
                std::fill(bestDistance + first * cols, bestDistance + last * cols, kSlicFloatMax);
                for (uint64_t n = 0; n < numSeeds; ++n) {
                    const float kx = seeds.x[n];
                    const float ky = seeds.y[n];
                    const int y1 = std::max(static_cast<int>(std::max(ky - offset, 0.0f)),
                                            static_cast<int>(first));
                    const int y2 = std::min(static_cast<int>(std::min(ky + offset, lastRow)),
                                            static_cast<int>(last - 1));
                    if (y1 > y2) {
                        continue;
                    }
                    const float k0 = seeds.ch0[n];
                    const float k1 = seeds.ch1[n];
                    const float k2 = seeds.ch2[n];
                    const float norm = normaliser[n];
                    const int x1 = static_cast<int>(std::max(kx - offset, 0.0f));
                    const int x2 = static_cast<int>(std::min(kx + offset, lastCol));
                    for (int y = y1; y <= y2; ++y) {
                        const float fy = static_cast<float>(y) - ky;
                        const float dy2 = fy * fy;
                        const std::size_t base = static_cast<std::size_t>(y) * cols + x1;
                        AssignRow(c0 + base, c1 + base, c2 + base, colourDistance + base,
                                  bestDistance + base, label + base, x1, x2 - x1 + 1, kx, dy2, k0,
                                  k1, k2, norm, spatialWeight, static_cast<int>(n));
                    }
                }
            });

        // Each seed's normaliser follows the largest colour distance of its
        // cluster, and the seed moves to the cluster's mean. The clusters'
        // pixels are visited seed by seed in raster order, so the float sums
        // add the same values in the same order as one raster scan.
        members.Build(rows, cols, static_cast<int>(numSeeds),
                      [&](int y) { return label + static_cast<std::size_t>(y) * cols; });
        const int64_t perSeed =
            std::max<int64_t>(1, static_cast<int64_t>(count / std::max<uint64_t>(numSeeds, 1)));
        ParallelRange(0, static_cast<int64_t>(numSeeds), perSeed, [&](int64_t first, int64_t last) {
            for (int64_t n = first; n < last; ++n) {
                const int s = static_cast<int>(n);
                float norm = normaliser[static_cast<std::size_t>(n)];
                float s0 = 0.0f;
                float s1 = 0.0f;
                float s2 = 0.0f;
                float sx = 0.0f;
                float sy = 0.0f;
                int size = 0;
                // The pixels ascend in raster order: the row changes seldom
                // and is found again only then.
                const std::size_t width = static_cast<std::size_t>(cols);
                std::size_t rowStart = 0;
                std::size_t rowEnd = 0;
                float fy = 0.0f;
                for (const uint32_t* p = members.begin(s); p != members.end(s); ++p) {
                    const std::size_t i = *p;
                    if (i >= rowEnd) {
                        const int y = static_cast<int>(i / width);
                        fy = static_cast<float>(y);
                        rowStart = static_cast<std::size_t>(y) * width;
                        rowEnd = rowStart + width;
                    }
                    if (colourDistance[i] > norm) {
                        norm = colourDistance[i];
                    }
                    if constexpr (kWide) {
                        s0 += toFloat[c0[i]];
                        s1 += toFloat[c1[i]];
                        s2 += toFloat[c2[i]];
                    } else {
                        s0 += c0[i];
                        s1 += c1[i];
                        s2 += c2[i];
                    }
                    sx += static_cast<float>(static_cast<int>(i - rowStart));
                    sy += fy;
                    size += 1;
                }
                normaliser[static_cast<std::size_t>(n)] = norm;
                const float inv = size > 0 ? 1.0f / static_cast<float>(size) : 1.0f;
                seeds.ch0[static_cast<std::size_t>(n)] = s0 * inv;
                seeds.ch1[static_cast<std::size_t>(n)] = s1 * inv;
                seeds.ch2[static_cast<std::size_t>(n)] = s2 * inv;
                seeds.x[static_cast<std::size_t>(n)] = sx * inv;
                seeds.y[static_cast<std::size_t>(n)] = sy * inv;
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

int FastSlic::EnforceConnectivity(const int* labels, int rows, int cols, int numLabels,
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
    // before that, so no strip writes another's entries.
    Vector<uint32_t> parent;
    parent.Create(static_cast<uint64_t>(count));
    uint32_t* up = parent.data();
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
    for (int64_t y = kStripRows; y < rows; y += kStripRows) {
        for (int x = 0; x < cols; ++x) {
            const uint32_t p = static_cast<uint32_t>(y * cols + x);
            if (labels[p - cols] == labels[p]) {
                join(p, p - static_cast<uint32_t>(cols));
            }
        }
    }
    // Every pixel's component (its root) and every component's size; the
    // trees are only read from here on.
    Vector<uint32_t> rootOf;
    rootOf.Create(static_cast<uint64_t>(count));
    Vector<uint32_t> slot;
    slot.Create(static_cast<uint64_t>(count));
    uint32_t* root = rootOf.data();
    uint32_t* size = slot.data();
    ParallelRange(0, count, 1, [&](int64_t first, int64_t last) {
        for (int64_t p = first; p < last; ++p) {
            uint32_t r = static_cast<uint32_t>(p);
            while (up[r] != r) {
                r = up[r];
            }
            root[p] = r;
            size[p] = 0;
        }
    });
    // Neighbouring pixels mostly share their component: each run of them
    // is added at once.
    ParallelRange(0, count, 1, [&](int64_t first, int64_t last) {
        uint32_t run = root[first];
        uint32_t length = 0;
        for (int64_t p = first; p < last; ++p) {
            if (root[p] != run) {
                std::atomic_ref<uint32_t>(size[run]).fetch_add(length, std::memory_order_relaxed);
                run = root[p];
                length = 0;
            }
            ++length;
        }
        std::atomic_ref<uint32_t>(size[run]).fetch_add(length, std::memory_order_relaxed);
    });

    // The components in the order of their first pixels, as one raster
    // scan meets them: a component larger than the threshold takes the next
    // label, a smaller one the label of the last of its first pixel's
    // neighbours (left, up, right, down) that an earlier component holds, or
    // 0 when there is none. Each root's slot then holds its label.
    static constexpr int kDx[4] = {-1, 0, 1, 0};
    static constexpr int kDy[4] = {0, -1, 0, 1};
    // The roots, gathered in chunks of pixels on the pool and visited in
    // chunk order: ascending, as the scan meets them.
    constexpr int64_t kRootChunk = int64_t(1) << 16;
    std::vector<std::vector<uint32_t>> roots(
        static_cast<std::size_t>((count + kRootChunk - 1) / kRootChunk));
    ParallelChunks(count, kRootChunk, [&](int64_t c, int64_t first, int64_t last) {
        std::vector<uint32_t>& found = roots[static_cast<std::size_t>(c)];
        for (int64_t p = first; p < last; ++p) {
            if (root[p] == uint32_t(p)) {
                found.push_back(static_cast<uint32_t>(p));
            }
        }
    });
    int next = 0;
    for (const std::vector<uint32_t>& chunk : roots) {
        for (const uint32_t s : chunk) {
            const int x = static_cast<int>(s % cols);
            const int y = static_cast<int>(s / cols);
            int adjacent = 0;
            for (int k = 0; k < 4; ++k) {
                const int nx = x + kDx[k];
                const int ny = y + kDy[k];
                if (nx >= 0 && nx < cols && ny >= 0 && ny < rows) {
                    const uint32_t r = root[int64_t(ny) * cols + nx];
                    if (r < uint32_t(s)) {
                        adjacent = static_cast<int>(size[r]);
                    }
                }
            }
            const bool large = int64_t(size[s]) > threshold;
            size[s] = static_cast<uint32_t>(large ? next++ : adjacent);
        }
    }
    ParallelRange(0, count, 1, [&](int64_t first, int64_t last) {
        for (int64_t p = first; p < last; ++p) {
            newLabels[p] = static_cast<int>(size[root[p]]);
        }
    });
    return next;
}

} // namespace vrl

// Weighted-least-squares smoothing by alternating exact 1-D solves.
#include "vrl/image_processing/FastWlsFilter.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/core/ThreadPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vrl {

namespace {

// The passes solve a work image laid out in tiles: strips of kTile columns,
// each strip's rows one after the other (the last strip padded to the
// width). A vertical solve then walks its strip as one stream, and a block
// of the horizontal pass's rows is one run of memory per strip, so neither
// pass strides through memory another core has just written, whichever
// core takes which strip or block. The width only changes where an
// element is kept, never a result.
constexpr int kTile = 32;
// Rows ahead of a vertical solve's walk whose pieces of the row-major
// guidance and source are asked for early: a step reads a few cache lines
// of each, a whole row apart, which the processor does not foresee.
constexpr int kAhead = 8;
constexpr int kBytesPerLine = 64;

// Asks for the bytes [from, from + bytes) ahead of their use.
inline void PrefetchRun(const void* from, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(from);
    for (std::size_t at = 0; at < bytes; at += kBytesPerLine) {
        __builtin_prefetch(p + at, 0);
    }
}

int TileCount(int cols) {
    return (cols + kTile - 1) / kTile;
}

// Four floats processed as one (the compiler's vector extension).
typedef float Quad __attribute__((vector_size(16)));

// Rows solved side by side in the horizontal pass, two vectors of
// independent chains: the block's coefficients and values of a row as wide
// as a print band stay within the core's cache.
constexpr int kRowBlock = 8;
constexpr int kQuads = kRowBlock / 4;

// Lays `count` floats of each of the rows rows[0 .. block) into a
// column-major block of Lanes lanes: out[i * Lanes + r] = rows[r][i]. Lanes
// from block on are zero. Four rows by four columns at a time go through
// registers, so that both sides are read and written in whole vectors.
template <int Lanes> void ToColumns(const float* const* rows, int block, int count, float* out) {
    int r0 = 0;
#if defined(__SSE2__)
    for (; r0 + 4 <= block; r0 += 4) {
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            __m128 q0 = _mm_loadu_ps(rows[r0] + i);
            __m128 q1 = _mm_loadu_ps(rows[r0 + 1] + i);
            __m128 q2 = _mm_loadu_ps(rows[r0 + 2] + i);
            __m128 q3 = _mm_loadu_ps(rows[r0 + 3] + i);
            _MM_TRANSPOSE4_PS(q0, q1, q2, q3);
            float* to = out + static_cast<std::size_t>(i) * Lanes + r0;
            _mm_storeu_ps(to, q0);
            _mm_storeu_ps(to + Lanes, q1);
            _mm_storeu_ps(to + 2 * Lanes, q2);
            _mm_storeu_ps(to + 3 * Lanes, q3);
        }
        for (; i < count; ++i) {
            for (int r = r0; r < r0 + 4; ++r) {
                out[static_cast<std::size_t>(i) * Lanes + r] = rows[r][i];
            }
        }
    }
#endif
    for (int i = 0; i < count; ++i) {
        float* to = out + static_cast<std::size_t>(i) * Lanes;
        for (int r = r0; r < Lanes; ++r) {
            to[r] = r < block ? rows[r][i] : 0.0f;
        }
    }
}

// The inverse of ToColumns for the rows rows[0 .. block).
template <int Lanes> void FromColumns(const float* in, int block, int count, float* const* rows) {
    int r0 = 0;
#if defined(__SSE2__)
    for (; r0 + 4 <= block; r0 += 4) {
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const float* from = in + static_cast<std::size_t>(i) * Lanes + r0;
            __m128 q0 = _mm_loadu_ps(from);
            __m128 q1 = _mm_loadu_ps(from + Lanes);
            __m128 q2 = _mm_loadu_ps(from + 2 * Lanes);
            __m128 q3 = _mm_loadu_ps(from + 3 * Lanes);
            _MM_TRANSPOSE4_PS(q0, q1, q2, q3);
            _mm_storeu_ps(rows[r0] + i, q0);
            _mm_storeu_ps(rows[r0 + 1] + i, q1);
            _mm_storeu_ps(rows[r0 + 2] + i, q2);
            _mm_storeu_ps(rows[r0 + 3] + i, q3);
        }
        for (; i < count; ++i) {
            for (int r = r0; r < r0 + 4; ++r) {
                rows[r][i] = in[static_cast<std::size_t>(i) * Lanes + r];
            }
        }
    }
#endif
    for (int r = r0; r < block; ++r) {
        for (int i = 0; i < count; ++i) {
            rows[r][i] = in[static_cast<std::size_t>(i) * Lanes + r];
        }
    }
}

// Range weight of two guidance pixels: the table entry of their squared
// distance, summed over the channels in float. Distances beyond the table
// (16-bit or float guidance) and NaN use its last entry.
template <typename G>
inline float RangeWeight(const float* table, const G* p, const G* q, int channels) {
    float d = 0.0f;
    for (int k = 0; k < channels; ++k) {
        const float diff = static_cast<float>(p[k]) - static_cast<float>(q[k]);
        d += diff * diff;
    }
    const uint64_t index = d < static_cast<float>(FastWlsFilter::kTableSize)
                               ? static_cast<uint64_t>(d)
                               : FastWlsFilter::kTableSize - 1;
    return table[index];
}

#if defined(__x86_64__)
// Eight one-channel 8- or 16-bit guidance values from p on, as floats.
template <typename G> [[gnu::target("avx2"), gnu::always_inline]] inline __m256 Load8(const G* p) {
    if constexpr (std::is_same_v<G, unsigned char>) {
        return _mm256_cvtepi32_ps(
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    } else {
        return _mm256_cvtepi32_ps(
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
    }
}

// RangeWeights for one-channel guidance with AVX2, eight pixels at a time
// from the first on: each lane the scalar form's operations (the distance
// in float, the table position truncated, distances beyond the table its
// last entry, then the product by scale). Gives how many it did.
template <typename G>
[[gnu::target("avx2")]] int RangeWeights8(const float* table, const G* p, const G* q, int count,
                                          float scale, float* out) {
    const __m256 size = _mm256_set1_ps(static_cast<float>(FastWlsFilter::kTableSize));
    const __m256i last = _mm256_set1_epi32(static_cast<int>(FastWlsFilter::kTableSize - 1));
    const __m256 by = _mm256_set1_ps(scale);
    int j = 0;
    for (; j + 8 <= count; j += 8) {
        const __m256 diff = _mm256_sub_ps(Load8(p + j), Load8(q + j));
        const __m256 d = _mm256_mul_ps(diff, diff);
        const __m256i inside = _mm256_castps_si256(_mm256_cmp_ps(d, size, _CMP_LT_OQ));
        const __m256i index = _mm256_blendv_epi8(last, _mm256_cvttps_epi32(d), inside);
        // The masked form: its lanes start from a given value, not an
        // undefined one.
        const __m256 w = _mm256_mask_i32gather_ps(_mm256_setzero_ps(), table, index,
                                                  _mm256_castsi256_ps(_mm256_set1_epi32(-1)), 4);
        _mm256_storeu_ps(out + j, _mm256_mul_ps(w, by));
    }
    return j;
}
#endif

// The range weights of count pixels of one-channel or colour guidance to
// their partners, out[j] = RangeWeight(table, p + j, q + j) * scale; one
// channel of 8 or 16 bits eight pixels at a time where the processor has
// AVX2, with the same result.
template <typename G>
inline void RangeWeights(const float* table, const G* p, const G* q, int gch, int count,
                         float scale, float* out) {
    int j = 0;
#if defined(__x86_64__)
    if constexpr (std::is_same_v<G, unsigned char> || std::is_same_v<G, unsigned short>) {
        static const bool avx2 = qmk::base::cpu::avx2();
        if (gch == 1 && avx2) {
            j = RangeWeights8<G>(table, p, q, count, scale, out);
        }
    }
#endif
    for (; j < count; ++j) {
        out[j] = RangeWeight(table, p + static_cast<std::size_t>(j) * gch,
                             q + static_cast<std::size_t>(j) * gch, gch) *
                 scale;
    }
}

// The range weights to their left neighbours of the pixels in columns
// [first, first + count) of the rows y0 .. y0 + kRowBlock - 1, laid out as
// the horizontal pass reads them: column-major, weights[j * kRowBlock + r]
// for row r and column first + j. Column 0 has none, and lanes past the
// last row are zero. The scratch holds count floats a row.
template <typename G>
void LeftWeights(const Matrix& guidance, const float* table, int y0, int first, int count,
                 float* scratch, float* weights) {
    const int block = std::min(kRowBlock, guidance.rows() - y0);
    const int gch = guidance.channels();
    const float* rows[kRowBlock];
    for (int r = 0; r < block; ++r) {
        const G* g = guidance.ptr<G>(y0 + r);
        float* left = scratch + static_cast<std::size_t>(r) * count;
        // Column 0 has no left neighbour.
        const int from = first == 0 && count > 0 ? 1 : 0;
        if (from == 1) {
            left[0] = 0.0f;
        }
        const G* at = g + static_cast<std::size_t>(first + from) * gch;
        RangeWeights(table, at, at - gch, gch, count - from, 1.0f, left + from);
        rows[r] = left;
    }
    ToColumns<kRowBlock>(rows, block, count, weights);
}

// The range weights of every pixel to its left neighbour (across, in the
// layout of LeftWeights, one matrix row per block of rows) and to the one
// below it (down, in tiles of kTile columns, one matrix row per strip, the
// last row zero), looked up once for a filter that solves the same systems
// in several iterations. Made here, filled by the two functions below.
void CreateNeighbourWeights(const Matrix& guidance, Matrix& across, Matrix& down) {
    const int rows = guidance.rows();
    const int cols = guidance.cols();
    const int blocks = (rows + kRowBlock - 1) / kRowBlock;
    across.Create(blocks, cols * kRowBlock, MakeType(D32F, 1));
    down.Create(TileCount(cols), rows * kTile, MakeType(D32F, 1));
}

// The weights across of the blocks of rows [first, last).
template <typename G>
void AcrossWeights(const Matrix& guidance, const float* table, int first, int last,
                   Matrix& across) {
    const int cols = guidance.cols();
    detail::ScratchBuffer<float> scratch(static_cast<std::size_t>(cols) * kRowBlock);
    for (int b = first; b < last; ++b) {
        LeftWeights<G>(guidance, table, b * kRowBlock, 0, cols, scratch.data(),
                       across.ptr<float>(b));
    }
}

// The weights down of the rows [first, last).
template <typename G>
void DownWeights(const Matrix& guidance, const float* table, int first, int last, Matrix& down) {
    const int rows = guidance.rows();
    const int cols = guidance.cols();
    const int gch = guidance.channels();
    for (int y = first; y < last; ++y) {
        const G* g = guidance.ptr<G>(y);
        const G* g1 = guidance.ptr<G>(y + (y + 1 < rows ? 1 : 0));
        for (int x0 = 0; x0 < cols; x0 += kTile) {
            float* below = down.ptr<float>(x0 / kTile) + static_cast<std::size_t>(y) * kTile;
            const int w = std::min(kTile, cols - x0);
            for (int j = 0; j < w; ++j) {
                const std::size_t at = static_cast<std::size_t>(x0 + j) * gch;
                below[j] = y + 1 < rows ? RangeWeight(table, g1 + at, g + at, gch) : 0.0f;
            }
        }
    }
}

// Both weights of the whole image, on the pool.
template <typename G>
void NeighbourWeights(const Matrix& guidance, const float* table, Matrix& across, Matrix& down) {
    const int rows = guidance.rows();
    const int cols = guidance.cols();
    const int blocks = (rows + kRowBlock - 1) / kRowBlock;
    ParallelRange(0, blocks, int64_t(cols) * kRowBlock, [&](int64_t first, int64_t last) {
        AcrossWeights<G>(guidance, table, int(first), int(last), across);
    });
    ParallelRange(0, rows, int64_t(cols), [&](int64_t first, int64_t last) {
        DownWeights<G>(guidance, table, int(first), int(last), down);
    });
}

template <typename T> void ToFloat(const Matrix& source, Matrix& work) {
    const std::size_t n = static_cast<std::size_t>(source.cols()) * source.channels();
    ParallelRange(0, source.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int y = int(first_); y < int(last_); ++y) {
            const T* in = source.ptr<T>(y);
            float* out = work.ptr<float>(y);
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = static_cast<float>(in[i]);
            }
        }
    });
}

template <typename T> inline T FromFloat(float v) {
    if constexpr (std::is_same_v<T, unsigned char>) {
        return v > 255.0f ? 255 : (v > 0.0f ? static_cast<T>(v) : 0);
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        return v > 65535.0f ? 65535 : (v > 0.0f ? static_cast<T>(v) : 0);
    } else {
        constexpr float hi = std::numeric_limits<float>::max();
        return v > hi ? hi : (v < -hi ? -hi : v);
    }
}

template <typename T> void FromFloatMatrix(const Matrix& work, Matrix& target) {
    const std::size_t n = static_cast<std::size_t>(work.cols()) * work.channels();
    ParallelRange(0, work.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int y = int(first_); y < int(last_); ++y) {
            const float* in = work.ptr<float>(y);
            T* out = target.ptr<T>(y);
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = FromFloat<T>(in[i]);
            }
        }
    });
}

// The source scaled by factor in its own element type, saturated.
template <typename T> void ScaleInto(const Matrix& source, double factor, Matrix& out) {
    out.Create(source.rows(), source.cols(), source.type());
    const std::size_t n = static_cast<std::size_t>(source.cols()) * source.channels();
    ParallelRange(0, source.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int y = int(first_); y < int(last_); ++y) {
            const T* in = source.ptr<T>(y);
            T* o = out.ptr<T>(y);
            for (std::size_t i = 0; i < n; ++i) {
                o[i] = detail::SaturateStore<T>(static_cast<double>(in[i]) * factor);
            }
        }
    });
}

// The iterations of a call on bands of rows, so that the part of the work
// image, its coefficients and weights that a band holds stay in one core's
// cache through the passes. The vertical solves go down the bands strip by
// strip as a wavefront: a band's forward sweep of a strip follows the sweep
// of the band above it, its back substitution that of the band below; then
// each band solves its own blocks of rows across. Every step is a small
// piece of work that any thread may take once what it needs is done: each
// thread takes its own band's steps first and its neighbours' when its own
// wait, so a thread that the system stops holds up only the step it was in.
// Every element sees the same operations in the same order as in the
// line-by-line solve, so the bands change no result.
constexpr int kMinBandRows = 2 * kRowBlock;
constexpr int64_t kMinBandedElements = 16384;

// The steps of one band handed out in order (counted over the iterations:
// iteration times steps a pass plus the step) and how many are finished.
// One cache line each.
struct alignas(64) BandSteps {
    std::atomic<int> weightsTaken{0};
    std::atomic<int> weightsDone{0};
    std::atomic<int64_t> forwardTaken{0};
    std::atomic<int64_t> backwardTaken{0};
    std::atomic<int64_t> acrossTaken{0};
    std::atomic<int64_t> backwardDone{0};
    std::atomic<int64_t> acrossDone{0};
};

// A thread that finds no step ready looks again after a short pause, and
// once kBandSpin has passed it sleeps on `steps`: it counts itself among the
// sleepers first and looks once more, so a step finished meanwhile shows
// either in that look or to its finisher, who then bumps `steps` and wakes
// the sleepers. While no thread sleeps a finished step writes nothing
// shared. `bandsLeft` counts the bands whose last step is still to come.
struct alignas(64) BandSignal {
    std::atomic<uint32_t> steps{0};
    std::atomic<int> sleepers{0};
    std::atomic<int> bandsLeft{0};
    std::atomic<bool> failed{false};
};

constexpr std::chrono::microseconds kBandSpin{50};
// Pauses between two looks for a ready step: each look reads the state of
// every band, which the threads working on them then have to take back.
constexpr int kPausesBetweenLooks = 16;
// The step count is the word a sleeping thread waits on.
static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) &&
              std::atomic<uint32_t>::is_always_lock_free);

inline void PauseBriefly() noexcept {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits until look() holds (it takes a step, or sees the loop ended). A
// thread that spins also lets others that want its core run (the pool may
// have more threads than the process has cores).
template <typename Look> void WaitForStep(BandSignal& signal, Look&& look) {
    const auto deadline = std::chrono::steady_clock::now() + kBandSpin;
    for (int i = 1;; ++i) {
        for (int k = 0; k < kPausesBetweenLooks; ++k) {
            PauseBriefly();
        }
        if (look()) {
            return;
        }
        if (i % 4 != 0) {
            continue;
        }
        if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
            continue;
        }
        signal.sleepers.fetch_add(1, std::memory_order_seq_cst);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        const uint32_t seen = signal.steps.load(std::memory_order_acquire);
        if (!look()) {
            signal.steps.wait(seen, std::memory_order_acquire);
        }
        signal.sleepers.fetch_sub(1, std::memory_order_seq_cst);
        return;
    }
}

// After a step's results and state are stored: wakes the sleepers, if any.
inline void StepFinished(BandSignal& signal) {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (signal.sleepers.load(std::memory_order_relaxed) > 0) {
        signal.steps.fetch_add(1, std::memory_order_seq_cst);
        signal.steps.notify_all();
    }
}

inline void WakeAll(BandSignal& signal) {
    signal.steps.fetch_add(1, std::memory_order_seq_cst);
    signal.steps.notify_all();
}

// One row's step of the vertical solve's forward sweep. With the row's
// eliminations made earlier (`eliminated`) its values alone are swept with
// the kept pivots; otherwise its coefficient and pivot are made and kept
// first. xr holds the row's values as read; ai and ci its weights to the rows
// above and below; b is scratch of the tile's width.
inline void ForwardRow(int i, float* xr, std::size_t pitch, float* cp, float* piv, const float* ai,
                       const float* ci, float* b, int w, int wch, bool eliminated) {
    if (eliminated) {
        if (i == 0) {
            for (int j = 0; j < w * wch; ++j) {
                xr[j] = xr[j] / piv[j / wch];
            }
        } else if (wch == 1) {
            const float* xp = xr - pitch;
            for (int j = 0; j < w; ++j) {
                xr[j] = (xr[j] - ai[j] * xp[j]) * piv[j];
            }
        } else {
            const float* xp = xr - pitch;
            for (int j = 0; j < w; ++j) {
                for (int k = 0; k < wch; ++k) {
                    const int e = j * wch + k;
                    xr[e] = (xr[e] - ai[j] * xp[e]) * piv[j];
                }
            }
        }
        return;
    }
    for (int j = 0; j < w; ++j) {
        b[j] = 1.0f - ai[j] - ci[j];
    }
    if (i == 0) {
        for (int j = 0; j < w; ++j) {
            cp[j] = ci[j] / b[j];
            piv[j] = b[j];
        }
        for (int j = 0; j < w * wch; ++j) {
            xr[j] = xr[j] / b[j / wch];
        }
    } else {
        const float* cpPrev = cp - kTile;
        const float* xp = xr - pitch;
        for (int j = 0; j < w; ++j) {
            piv[j] = 1.0f / (b[j] - ai[j] * cpPrev[j]);
            cp[j] = ci[j] * piv[j];
        }
        if (wch == 1) {
            for (int j = 0; j < w; ++j) {
                xr[j] = (xr[j] - ai[j] * xp[j]) * piv[j];
            }
        } else {
            for (int j = 0; j < w; ++j) {
                for (int k = 0; k < wch; ++k) {
                    const int e = j * wch + k;
                    xr[e] = (xr[e] - ai[j] * xp[e]) * piv[j];
                }
            }
        }
    }
}

// The forward sweep of the vertical solve over the rows [r0, r1) of strip s
// of the work image (n rows, columns x0 .. x0 + w, wch channels), with the
// weights to the row below looked up beforehand; cPrime holds the strip's
// eliminated coefficients, a matrix row per strip. Row r0 - 1 of the strip
// must have been swept. A source (of type G) is read into each work row
// first. The operations are those of Vertical1DSolver's. Pivots, when
// given, keep each row's divisor (the first row's) or inverted pivot, made
// when `eliminated` is false and only read when it is true: an iteration of
// the same weight as the one that made them then sweeps the values alone.
template <typename G>
void ForwardSweep(Matrix& work, Matrix& cPrime, const Matrix& down, const Matrix* source, int s,
                  int r0, int r1, int n, int w, int wch, float negWeight, Matrix* pivots,
                  bool eliminated) {
    const std::size_t pitch = static_cast<std::size_t>(kTile) * wch;
    const int x0 = s * kTile;
    float* tile = work.ptr<float>(s);
    float* cps = cPrime.ptr<float>(s);
    float* pivs = pivots != nullptr ? pivots->ptr<float>(s) : nullptr;
    const float* toBelow = down.ptr<float>(s);
    float a[kTile];
    float c[kTile];
    float b[kTile];
    float m[kTile];
    float* ai = a;
    float* ci = c;
    if (r0 == 0) {
        std::fill(ai, ai + w, 0.0f);
    } else {
        const float* above = toBelow + static_cast<std::size_t>(r0 - 1) * kTile;
        for (int j = 0; j < w; ++j) {
            ai[j] = above[j] * negWeight;
        }
    }
    for (int i = r0; i < r1; ++i) {
        if (i + kAhead < r1 && source != nullptr) {
            PrefetchRun(source->ptr<G>(i + kAhead) + static_cast<std::size_t>(x0) * wch,
                        static_cast<std::size_t>(w) * wch * sizeof(G));
        }
        if (i + 1 < n) {
            const float* below = toBelow + static_cast<std::size_t>(i) * kTile;
            for (int j = 0; j < w; ++j) {
                ci[j] = below[j] * negWeight;
            }
        } else {
            std::fill(ci, ci + w, 0.0f);
        }
        float* cp = cps + static_cast<std::size_t>(i) * kTile;
        float* xr = tile + static_cast<std::size_t>(i) * pitch;
        if (source != nullptr) {
            const G* in = source->ptr<G>(i) + static_cast<std::size_t>(x0) * wch;
            for (int j = 0; j < w * wch; ++j) {
                xr[j] = static_cast<float>(in[j]);
            }
        }
        float* piv = pivs != nullptr ? pivs + static_cast<std::size_t>(i) * kTile : m;
        ForwardRow(i, xr, pitch, cp, piv, ai, ci, b, w, wch, eliminated);
        std::swap(ai, ci);
    }
}

// The back substitution of the vertical solve over the rows [r0, r1) of one
// strip (its work rows and eliminated coefficients), bottom to top; below
// holds the solved row r1 (none when r1 is the last row).
void SubstituteBack(float* tile, const float* cps, const float* below, int r0, int r1, int w,
                    int wch) {
    const std::size_t pitch = static_cast<std::size_t>(kTile) * wch;
    for (int i = below != nullptr ? r1 : r1 - 1; i > r0; --i) {
        const float* cp = cps + static_cast<std::size_t>(i - 1) * kTile;
        const float* xr = i == r1 ? below : tile + static_cast<std::size_t>(i) * pitch;
        float* xp = tile + static_cast<std::size_t>(i - 1) * pitch;
        if (wch == 1) {
            for (int j = 0; j < w; ++j) {
                xp[j] = xp[j] - cp[j] * xr[j];
            }
        } else {
            for (int j = 0; j < w; ++j) {
                for (int k = 0; k < wch; ++k) {
                    const int e = j * wch + k;
                    xp[e] = xp[e] - cp[j] * xr[e];
                }
            }
        }
    }
}

void BackSubstitution(Matrix& work, const Matrix& cPrime, const float* below, int s, int r0, int r1,
                      int w, int wch) {
    SubstituteBack(work.ptr<float>(s), cPrime.ptr<float>(s), below, r0, r1, w, wch);
}

// The forward sweep of a one-iteration vertical solve over the rows
// [r0, r1) of one strip (columns x0 .. x0 + w), the source read into each
// work row first, image row i held in row i - base of the strip's tile;
// ai holds row r0's weights to the row above and, once done, row r1 - 1's
// to the row below. Row r1 - 1's weights to the row below are taken from
// `last` when given (the row below may since have been written over) and
// stored into `keep` when given. The operations are those of
// Vertical1DSolver's.
template <typename G>
void SweepRows(const Matrix& guidance, const float* table, const Matrix& source, float* tile,
               float* cps, int x0, int w, int wch, float negWeight, int r0, int r1, int base,
               float*& ai, float*& ci, const float* last, float* keep) {
    const int n = guidance.rows();
    const int gch = guidance.channels();
    const std::size_t pitch = static_cast<std::size_t>(kTile) * wch;
    float b[kTile];
    float m[kTile];
    for (int i = r0; i < r1; ++i) {
        if (i + 1 + kAhead < r1) {
            PrefetchRun(guidance.ptr<G>(i + 1 + kAhead) + static_cast<std::size_t>(x0) * gch,
                        static_cast<std::size_t>(w) * gch * sizeof(G));
        }
        if (i + kAhead < r1) {
            PrefetchRun(source.ptr<G>(i + kAhead) + static_cast<std::size_t>(x0) * wch,
                        static_cast<std::size_t>(w) * wch * sizeof(G));
        }
        if (i + 1 == r1 && last != nullptr) {
            std::copy(last, last + w, ci);
        } else if (i + 1 < n) {
            const G* g0 = guidance.ptr<G>(i) + static_cast<std::size_t>(x0) * gch;
            const G* g1 = guidance.ptr<G>(i + 1) + static_cast<std::size_t>(x0) * gch;
            RangeWeights(table, g1, g0, gch, w, negWeight, ci);
        } else {
            std::fill(ci, ci + w, 0.0f);
        }
        if (i + 1 == r1 && keep != nullptr) {
            std::copy(ci, ci + w, keep);
        }
        float* cp = cps + static_cast<std::size_t>(i) * kTile;
        float* xr = tile + static_cast<std::size_t>(i - base) * pitch;
        const G* in = source.ptr<G>(i) + static_cast<std::size_t>(x0) * wch;
        for (int j = 0; j < w * wch; ++j) {
            xr[j] = static_cast<float>(in[j]);
        }
        ForwardRow(i, xr, pitch, cp, m, ai, ci, b, w, wch, false);
        std::swap(ai, ci);
    }
}

} // namespace

FastWlsFilter::FastWlsFilter(float sigma, float lambda, int iterations, bool decay)
    : sigmaColor_(sigma * 255.0f)
    , lambda_(lambda)
    , numIterations_(iterations)
    , decayLambda_(decay) {
    PrepareBlfKernel(sigma * 255.0f);
}

FastWlsFilter::FastWlsFilter(float sigma, float lambda, int iterations, bool decay, double maxValue)
    : FastWlsFilter(sigma, lambda, iterations, decay) {
    maxValue_ = maxValue;
}

namespace {

Vector<float> MakeBlfKernel(float s) {
    Vector<float> table;
    table.Create(FastWlsFilter::kTableSize);
    // Each entry on its own, pieces of the table on the pool.
    ParallelRange(0, int64_t(FastWlsFilter::kTableSize), 16, [&](int64_t first, int64_t last) {
        for (uint64_t i = uint64_t(first); i < uint64_t(last); ++i) {
            table[i] = std::exp(-std::sqrt(static_cast<float>(i)) / s);
        }
    });
    return table;
}

// The table of each s, shared by every filter made for it while any of
// those holds it (a band's tone reproduction and its detail compensation
// smooth with the same sigma); a table goes when its last filter does.
struct SharedTables {
    struct Entry {
        uint32_t key;
        Vector<float> table;
    };
    std::mutex mutex;
    std::vector<Entry> entries;

    // Under the lock. A table only the list holds can be taken by no other
    // thread but through the list, so it can go.
    void DropUnheld() {
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const Entry& e) { return e.table.useCount() == 1; }),
                      entries.end());
    }
};

SharedTables& BlfTables() {
    static SharedTables* tables = new SharedTables;
    return *tables;
}

Vector<float> SharedBlfKernel(float s) {
    SharedTables& shared = BlfTables();
    uint32_t key = 0;
    std::memcpy(&key, &s, sizeof key);
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        for (const SharedTables::Entry& e : shared.entries) {
            if (e.key == key) {
                return e.table;
            }
        }
    }
    Vector<float> made = MakeBlfKernel(s);
    const std::lock_guard<std::mutex> lock(shared.mutex);
    for (const SharedTables::Entry& e : shared.entries) {
        if (e.key == key) {
            return e.table;
        }
    }
    shared.entries.push_back(SharedTables::Entry{key, made});
    return made;
}

} // namespace

FastWlsFilter::~FastWlsFilter() {
    SharedTables& shared = BlfTables();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    blfKernel_ = Vector<float>();
    shared.DropUnheld();
}

void FastWlsFilter::PrepareBlfKernel(float s) {
    blfKernel_ = SharedBlfKernel(s);
    SharedTables& shared = BlfTables();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    shared.DropUnheld();
}

float FastWlsFilter::IterationWeight(int t) const {
    if (!decayLambda_) {
        return lambda_;
    }
    const int n = numIterations_;
    const double share = double(lambda_ * 3.0f);
    // 4^(n-1-t) / (4^n - 1), in the stable form once 4^n leaves double's
    // exact integers.
    if (n <= 26) {
        return static_cast<float>(share * std::ldexp(1.0, 2 * (n - 1 - t)) /
                                  (std::ldexp(1.0, 2 * n) - 1.0));
    }
    return static_cast<float>(share * std::ldexp(1.0, -2 * (t + 1)) /
                              (1.0 - std::ldexp(1.0, -2 * n)));
}

void FastWlsFilter::SolveTridiagonal(float* x, const float* a, const float* b, float* c,
                                     int n) const {
    if (n < 1) {
        return;
    }
    c[0] = c[0] / b[0];
    x[0] = x[0] / b[0];
    for (int i = 1; i < n; ++i) {
        const float m = 1.0f / (b[i] - a[i] * c[i - 1]);
        c[i] = c[i] * m;
        x[i] = (x[i] - a[i] * x[i - 1]) * m;
    }
    for (int i = n - 1; i > 0; --i) {
        x[i - 1] = x[i - 1] - c[i - 1] * x[i];
    }
}

void FastWlsFilter::operator()(const Matrix& source, const Matrix& guidance, Matrix& target) const {
    const bool selfGuided = guidance.rows() < 1 || guidance.cols() < 1;
    Dispatch(source, selfGuided ? source : guidance, target,
             "Error: In FastWlsFilter::operator(), depth type must be D8U/D16U/D32F");
}

void FastWlsFilter::operator()(const Matrix& source, Matrix& target, double /*unused*/) const {
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error: In FastWlsFilter::operator() depth type must be D8U/D16U/D32F");
    }
    if (!(maxValue_ > 0.0) || !std::isfinite(maxValue_)) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error: In FastWlsFilter::operator() maxValue must be greater than 0");
    }
    const Matrix src(source);
    Matrix guidance;
    const double factor = 255.0 / maxValue_;
    if (depth == D8U) {
        ScaleInto<unsigned char>(src, factor, guidance);
    } else if (depth == D16U) {
        ScaleInto<unsigned short>(src, factor, guidance);
    } else {
        ScaleInto<float>(src, factor, guidance);
    }
    Dispatch(src, guidance, target,
             "Error: In FastWlsFilter::operator() depth type must be D8U/D16U/D32F");
}

void FastWlsFilter::Dispatch(const Matrix& source, const Matrix& guidance, Matrix& target,
                             const char* depthMessage) const {
    if (guidance.depth() != source.depth()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in FastWlsFilter::operator(), src and guidance depth must be same");
    }
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR, depthMessage);
    }
    // The passes walk the guidance's lines and solve the image at the same
    // positions.
    if (guidance.rows() != source.rows() || guidance.cols() != source.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in FastWlsFilter::operator(), src and guidance size must be same");
    }
    switch (depth) {
    case D8U:
        ApplyFilter<unsigned char>(source, guidance, target);
        break;
    case D16U:
        ApplyFilter<unsigned short>(source, guidance, target);
        break;
    default:
        ApplyFilter<float>(source, guidance, target);
        break;
    }
}

template <typename T>
void FastWlsFilter::ApplyFilter(const Matrix& sourceIn, const Matrix& guidanceIn,
                                Matrix& target) const {
    // With one iteration the first pass alone reads the source, and the
    // last pass reads a block's guidance rows before it writes the block's
    // result rows: a target that is the source or the guidance, of the
    // source's size and type and its buffer held by no other matrix, takes
    // the result in that buffer. Any other target is re-created.
    const bool intoOwnBuffer =
        numIterations_ == 1 && (&target == &sourceIn || &target == &guidanceIn) &&
        target.data() != nullptr && target.type() == sourceIn.type() &&
        target.rows() == sourceIn.rows() && target.cols() == sourceIn.cols() &&
        (target.isWrapped() || target.useCount() == 1);
    // Hold both inputs: the target may be one of them.
    const Matrix source(sourceIn);
    const Matrix guidance(guidanceIn);
    if (!intoOwnBuffer) {
        target.Create(source.rows(), source.cols(), source.type());
    }
    if (source.rows() < 1 || source.cols() < 1) {
        return;
    }
    if (numIterations_ < 1) {
        Matrix flat(source.rows(), source.cols(), MakeType(D32F, source.channels()));
        ToFloat<T>(source, flat);
        FromFloatMatrix<T>(flat, target);
        return;
    }
    if (numIterations_ == 1 && SolveOnceInHalves<T>(source, guidance, target)) {
        return;
    }
    // The float work image in tiles, a matrix row per strip.
    Matrix work(TileCount(source.cols()), source.rows() * kTile * source.channels(),
                MakeType(D32F, 1));
    // Every iteration weighs the same neighbour pairs: with more than one,
    // their range weights are looked up once.
    // The bands look up their own weights.
    Matrix across, down;
    if (numIterations_ > 1) {
        CreateNeighbourWeights(guidance, across, down);
        if (SolveOnBands<T>(guidance, across, down, work, source, target)) {
            return;
        }
        NeighbourWeights<T>(guidance, blfKernel_.data(), across, down);
    }
    const Matrix* acrossWeights = numIterations_ > 1 ? &across : nullptr;
    const Matrix* downWeights = numIterations_ > 1 ? &down : nullptr;
    // The first vertical pass reads the source as it goes and the last
    // horizontal pass writes the target, so the work image is not filled
    // or read back in passes of their own.
    // Iterations of one weight solve the same rows across: their
    // eliminations are made once.
    Matrix eliminations;
    if (numIterations_ > 1 && !decayLambda_) {
        eliminations.Create((source.rows() + kRowBlock - 1) / kRowBlock, source.cols() * kRowBlock,
                            MakeType(D32F, 1));
    }
    Matrix columnEliminations;
    if (numIterations_ > 1 && !decayLambda_) {
        columnEliminations.Create(TileCount(source.cols()), 2 * source.rows() * kTile,
                                  MakeType(D32F, 1));
    }
    Matrix* kept = eliminations.empty() ? nullptr : &eliminations;
    Matrix* columnsKept = columnEliminations.empty() ? nullptr : &columnEliminations;
    for (int t = 0; t < numIterations_; ++t) {
        const float weight = IterationWeight(t);
        Vertical1DSolver<T>(guidance, downWeights, work, weight, t == 0 ? &source : nullptr,
                            columnsKept, columnsKept != nullptr && t > 0);
        Horizontal1DSolver<T>(guidance, acrossWeights, work, weight,
                              t + 1 == numIterations_ ? &target : nullptr, 0, -1, kept,
                              kept != nullptr && t > 0);
    }
}

// A one-iteration solve holds its work image whole only between the passes
// down and across, beside the planes its caller keeps: the bottom rows
// [mid, rows) are swept down from the first row, substituted back and
// solved across, their work rows then serve the top rows, which are swept
// down once more and substituted back from the solved row mid. The top
// sweep is the same to the bit both times, and row mid - 1's weights to
// row mid are kept from the first (a target that is the guidance has
// since written row mid), so every element sees the operations of the
// whole solve.
template <typename T>
bool FastWlsFilter::SolveOnceInHalves(const Matrix& source, const Matrix& guidance,
                                      Matrix& target) const {
    const int rows = source.rows();
    const int cols = source.cols();
    // The top part is whole blocks of the pass across, at most half the rows.
    const int mid = rows / 2 / kRowBlock * kRowBlock;
    if (mid < kRowBlock) {
        return false;
    }
    const int wch = source.channels();
    const std::size_t pitch = static_cast<std::size_t>(kTile) * wch;
    const int strips = TileCount(cols);
    const int blocks = (rows + kRowBlock - 1) / kRowBlock;
    const float weight = IterationWeight(0);
    const float* table = blfKernel_.data();
    // Rows mid - 1 .. rows - 1, the first for the top sweep's last row; the
    // top part's mid rows fit in it too.
    const int slots = rows - mid + 1;
    Matrix work(strips, slots * kTile * wch, MakeType(D32F, 1));
    // Each strip's weights of row mid - 1 to row mid, then its solved row mid.
    Matrix edge(strips, static_cast<int>(kTile + pitch), MakeType(D32F, 1));
    ParallelRangeFine(0, strips, int64_t(kTile) * rows, [&](int64_t first, int64_t last) {
        detail::ScratchBuffer<float> cPrime(static_cast<std::size_t>(kTile) * rows);
        float a[kTile];
        float c[kTile];
        for (int s = int(first); s < int(last); ++s) {
            const int x0 = s * kTile;
            const int w = std::min(kTile, cols - x0);
            float* tile = work.ptr<float>(s);
            float* kept = edge.ptr<float>(s);
            float* ai = a;
            float* ci = c;
            std::fill(ai, ai + w, 0.0f);
            SweepRows<T>(guidance, table, source, tile, cPrime.data(), x0, w, wch, -weight, 0, mid,
                         0, ai, ci, nullptr, kept);
            std::copy(tile + (mid - 1) * pitch, tile + (mid - 1) * pitch + w * wch, tile);
            SweepRows<T>(guidance, table, source, tile, cPrime.data(), x0, w, wch, -weight, mid,
                         rows, mid - 1, ai, ci, nullptr, nullptr);
            SubstituteBack(tile + pitch, cPrime.data() + static_cast<std::size_t>(mid) * kTile,
                           nullptr, 0, rows - mid, w, wch);
            std::copy(tile + pitch, tile + pitch + w * wch, kept + kTile);
        }
    });
    ParallelRange(mid / kRowBlock, blocks, int64_t(cols) * kRowBlock,
                  [&](int64_t first, int64_t last) {
                      Horizontal1DSolver<T>(guidance, nullptr, work, weight, &target, int(first),
                                            int(last), nullptr, false, mid - 1, wch);
                  });
    ParallelRangeFine(0, strips, int64_t(kTile) * mid, [&](int64_t first, int64_t last) {
        detail::ScratchBuffer<float> cPrime(static_cast<std::size_t>(kTile) * mid);
        float a[kTile];
        float c[kTile];
        for (int s = int(first); s < int(last); ++s) {
            const int x0 = s * kTile;
            const int w = std::min(kTile, cols - x0);
            float* tile = work.ptr<float>(s);
            const float* kept = edge.ptr<float>(s);
            float* ai = a;
            float* ci = c;
            std::fill(ai, ai + w, 0.0f);
            SweepRows<T>(guidance, table, source, tile, cPrime.data(), x0, w, wch, -weight, 0, mid,
                         0, ai, ci, kept, nullptr);
            SubstituteBack(tile, cPrime.data(), kept + kTile, 0, mid, w, wch);
        }
    });
    ParallelRange(0, mid / kRowBlock, int64_t(cols) * kRowBlock, [&](int64_t first, int64_t last) {
        Horizontal1DSolver<T>(guidance, nullptr, work, weight, &target, int(first), int(last),
                              nullptr, false, 0, wch);
    });
    return true;
}

// One tridiagonal solve per column, all columns of a strip at once so that
// every step walks a whole row of the strip's tile.
template <typename G>
void FastWlsFilter::Vertical1DSolver(const Matrix& guidance, const Matrix* weights, Matrix& work,
                                     float weight, const Matrix* source, Matrix* eliminations,
                                     bool eliminated) const {
    const int n = guidance.rows();
    const int cols = guidance.cols();
    const int gch = guidance.channels();
    const int wch = work.cols() / (n * kTile);
    const std::size_t pitch = static_cast<std::size_t>(kTile) * wch;
    const float* table = blfKernel_.data();
    const float negWeight = -weight;

    const int strips = TileCount(cols);
    // Strips of columns are independent systems: pieces of strips run on
    // the pool, each with its own coefficient rows.
    ParallelRangeFine(0, strips, int64_t(kTile) * n, [&](int64_t firstStrip, int64_t lastStrip) {
        float a[kTile];
        float c[kTile];
        float b[kTile];
        float m[kTile];
        const bool kept = eliminations != nullptr;
        detail::ScratchBuffer<float> cPrime(kept ? 0 : static_cast<std::size_t>(kTile) * n);

        for (int s = int(firstStrip); s < int(lastStrip); ++s) {
            float* cps = kept ? eliminations->ptr<float>(s) : cPrime.data();
            float* pivs = kept ? cps + static_cast<std::size_t>(kTile) * n : nullptr;
            const int x0 = s * kTile;
            const int w = std::min(kTile, cols - x0);
            float* tile = work.ptr<float>(s);
            const float* toBelow = weights != nullptr ? weights->ptr<float>(s) : nullptr;
            float* ai = a;
            float* ci = c;
            std::fill(ai, ai + w, 0.0f);
            for (int i = 0; i < n; ++i) {
                if (i + 1 + kAhead < n && toBelow == nullptr) {
                    PrefetchRun(guidance.ptr<G>(i + 1 + kAhead) +
                                    static_cast<std::size_t>(x0) * gch,
                                static_cast<std::size_t>(w) * gch * sizeof(G));
                }
                if (i + kAhead < n && source != nullptr) {
                    PrefetchRun(source->ptr<G>(i + kAhead) + static_cast<std::size_t>(x0) * wch,
                                static_cast<std::size_t>(w) * wch * sizeof(G));
                }
                // Weights towards the next row (none below the last one).
                if (i + 1 < n && toBelow != nullptr) {
                    const float* below = toBelow + static_cast<std::size_t>(i) * kTile;
                    for (int j = 0; j < w; ++j) {
                        ci[j] = below[j] * negWeight;
                    }
                } else if (i + 1 < n) {
                    const G* g0 = guidance.ptr<G>(i) + static_cast<std::size_t>(x0) * gch;
                    const G* g1 = guidance.ptr<G>(i + 1) + static_cast<std::size_t>(x0) * gch;
                    RangeWeights(table, g1, g0, gch, w, negWeight, ci);
                } else {
                    std::fill(ci, ci + w, 0.0f);
                }
                float* cp = cps + static_cast<std::size_t>(i) * kTile;
                float* piv = pivs != nullptr ? pivs + static_cast<std::size_t>(i) * kTile : m;
                float* xr = tile + static_cast<std::size_t>(i) * pitch;
                if (source != nullptr) {
                    const G* in = source->ptr<G>(i) + static_cast<std::size_t>(x0) * wch;
                    for (int j = 0; j < w * wch; ++j) {
                        xr[j] = static_cast<float>(in[j]);
                    }
                }
                ForwardRow(i, xr, pitch, cp, piv, ai, ci, b, w, wch, eliminated);
                std::swap(ai, ci);
            }
            SubstituteBack(tile, cps, nullptr, 0, n, w, wch);
        }
    });
}

// One tridiagonal solve per row; the system is set up once per row and
// solved for each channel. Each solve is a chain of dependent steps, so a
// block of rows is solved side by side (independent chains in the lanes of
// a few vectors), with the weights and the channel being solved laid out
// column-major within the block. The first channel's forward substitution
// runs in the same walk as the elimination; every element sees the
// operations of a solve of its row alone, in the same order. Weights not
// looked up beforehand are looked up a chunk of columns at a time, as the
// walk reaches them.
template <typename G>
void FastWlsFilter::Horizontal1DSolver(const Matrix& guidance, const Matrix* weights, Matrix& work,
                                       float weight, Matrix* target, int firstOwn, int lastOwn,
                                       Matrix* eliminations, bool eliminated, int workFirstRow,
                                       int workChannels) const {
    constexpr int kChunkColumns = 256;
    const int rows = guidance.rows();
    const int n = guidance.cols();
    const int wch = workChannels > 0 ? workChannels : work.cols() / (rows * kTile);
    const std::size_t pitch = static_cast<std::size_t>(kTile) * wch;
    const int strips = TileCount(n);
    const float* table = blfKernel_.data();
    const Quad zero = {0.0f, 0.0f, 0.0f, 0.0f};
    const Quad one = {1.0f, 1.0f, 1.0f, 1.0f};
    const Quad negWeight = {-weight, -weight, -weight, -weight};

    const std::size_t size = static_cast<std::size_t>(n) * kRowBlock;
    const std::size_t chunk = std::size_t{kChunkColumns + 1} * kRowBlock;
    const int blocks = (rows + kRowBlock - 1) / kRowBlock;
    // Blocks of rows are independent systems: pieces of blocks run on the
    // pool, each with its own coefficients.
    // One channel whose weights are looked up as the walk reaches them and
    // whose eliminations are neither kept nor read solves a whole block in
    // its own work rows: each strip's rows of the block are
    // as many values as the block's columns of that strip, laid out
    // column-major in place. A last block that is not full has no work
    // rows for its lanes past the last row, and is solved in a column of
    // its piece's own.
    const bool inPlace = wch == 1 && eliminations == nullptr && weights == nullptr;
    auto solveBlocks = [&](int64_t firstBlock, int64_t lastBlock) {
        const bool kept = eliminations != nullptr;
        // Kept eliminations hold the inverted pivots alone: an iteration
        // that reads them makes each eliminated coefficient again from its
        // weight and pivot as it substitutes back, where both are still in
        // the core's cache, the same product as the first one's.
        detail::ScratchBuffer<float> cPrime(eliminated ? 0 : size);
        const bool partial = rows % kRowBlock != 0 && lastBlock == blocks;
        detail::ScratchBuffer<float> column(!inPlace || partial ? size : 0);
        detail::ScratchBuffer<float> inverse(wch > 1 && !kept ? size : 0);
        detail::ScratchBuffer<float> own(weights == nullptr ? chunk : 0);
        detail::ScratchBuffer<float> scratch(weights == nullptr ? chunk : 0);
        Quad* xs = reinterpret_cast<Quad*>(column.data());
        float* xf = column.data();
        for (int b = int(firstBlock); b < int(lastBlock); ++b) {
            Quad* cp = reinterpret_cast<Quad*>(cPrime.data());
            Quad* m = reinterpret_cast<Quad*>(kept ? eliminations->ptr<float>(b) : inverse.data());
            const int y0 = b * kRowBlock;
            const int block = std::min(kRowBlock, rows - y0);
            // Row r of the block in strip t.
            auto rowOf = [&](int t, int r) {
                return work.ptr<float>(t) + static_cast<std::size_t>(y0 + r - workFirstRow) * pitch;
            };
            // Below-diagonal weights of the columns from `first` on, w[i]
            // between pixels i - 1 and i (the above-diagonal weight of pixel
            // i is the below-diagonal one of i + 1): those of the block when
            // given, else the chunk's and one more column's, looked up now.
            auto weightsFrom = [&](int first, int last) -> const Quad* {
                if (weights != nullptr) {
                    return reinterpret_cast<const Quad*>(weights->ptr<float>(b)) +
                           static_cast<std::size_t>(first) * kQuads;
                }
                LeftWeights<G>(guidance, table, y0, first, std::min(n, last + 1) - first,
                               scratch.data(), own.data());
                return reinterpret_cast<const Quad*>(own.data());
            };
            const bool ownRows = inPlace && block == kRowBlock;
            if (ownRows) {
                // Pixel i's lanes in its strip's work rows of the block.
                auto lanesOf = [&](int i) {
                    return reinterpret_cast<Quad*>(rowOf(i / kTile, 0) +
                                                   static_cast<std::size_t>(i % kTile) * kRowBlock);
                };
                float rowsHeld[kTile * kRowBlock];
                for (int t = 0; t < strips; ++t) {
                    const int w = std::min(kTile, n - t * kTile);
                    float* at = rowOf(t, 0);
                    std::copy(at, at + kTile * kRowBlock, rowsHeld);
                    const float* from[kRowBlock];
                    for (int r = 0; r < kRowBlock; ++r) {
                        from[r] = rowsHeld + static_cast<std::size_t>(r) * kTile;
                    }
                    ToColumns<kRowBlock>(from, kRowBlock, w, at);
                }
                // The operations of the column's solve below, in its order.
                for (int first = 0; first < n; first += kChunkColumns) {
                    const int last = std::min(n, first + kChunkColumns);
                    const Quad* w = weightsFrom(first, last);
                    if (first == 0) {
                        Quad* x0 = lanesOf(0);
                        for (int q = 0; q < kQuads; ++q) {
                            const Quad c0 = n > 1 ? w[kQuads + q] * negWeight : zero;
                            const Quad b0 = one - c0;
                            cp[q] = c0 / b0;
                            x0[q] = x0[q] / b0;
                        }
                    }
                    for (int i = std::max(first, 1); i < last; ++i) {
                        const std::size_t at = static_cast<std::size_t>(i) * kQuads;
                        const Quad* wi = w + static_cast<std::size_t>(i - first) * kQuads;
                        Quad* xi = lanesOf(i);
                        const Quad* xp = lanesOf(i - 1);
                        for (int q = 0; q < kQuads; ++q) {
                            const Quad ai = wi[q] * negWeight;
                            const Quad ci = i + 1 < n ? wi[kQuads + q] * negWeight : zero;
                            const Quad bi = one - ai - ci;
                            const Quad mi = one / (bi - ai * cp[at - kQuads + q]);
                            cp[at + q] = ci * mi;
                            xi[q] = (xi[q] - ai * xp[q]) * mi;
                        }
                    }
                }
                for (int i = n - 1; i > 0; --i) {
                    const std::size_t at = static_cast<std::size_t>(i) * kQuads;
                    const Quad* xi = lanesOf(i);
                    Quad* xp = lanesOf(i - 1);
                    for (int q = 0; q < kQuads; ++q) {
                        xp[q] = xp[q] - cp[at - kQuads + q] * xi[q];
                    }
                }
                for (int t = 0; t < strips; ++t) {
                    const int w = std::min(kTile, n - t * kTile);
                    float* at = rowOf(t, 0);
                    std::copy(at, at + static_cast<std::size_t>(w) * kRowBlock, rowsHeld);
                    float* to[kRowBlock];
                    for (int r = 0; r < kRowBlock; ++r) {
                        to[r] = at + static_cast<std::size_t>(r) * kTile;
                    }
                    FromColumns<kRowBlock>(rowsHeld, kRowBlock, w, to);
                }
            }
            for (int k = 0; k < (ownRows ? 0 : wch); ++k) {
                // The channel's values of the block's rows, column-major.
                // Lanes past the last row solve an identity system.
                for (int t = 0; t < strips; ++t) {
                    const int x0 = t * kTile;
                    const int w = std::min(kTile, n - x0);
                    float* to = xf + static_cast<std::size_t>(x0) * kRowBlock;
                    if (wch == 1) {
                        const float* rows[kRowBlock];
                        for (int r = 0; r < block; ++r) {
                            rows[r] = rowOf(t, r);
                        }
                        ToColumns<kRowBlock>(rows, block, w, to);
                        continue;
                    }
                    for (int r = 0; r < kRowBlock; ++r) {
                        const float* from = r < block ? rowOf(t, r) + k : nullptr;
                        for (int j = 0; j < w; ++j) {
                            to[static_cast<std::size_t>(j) * kRowBlock + r] =
                                from != nullptr ? from[static_cast<std::size_t>(j) * wch] : 0.0f;
                        }
                    }
                }
                // Forward elimination, made with the first channel and
                // shared by the others, and forward substitution.
                for (int first = 0; first < n; first += kChunkColumns) {
                    const int last = std::min(n, first + kChunkColumns);
                    // w[(i - first) * kQuads + q]: lanes 4q .. 4q + 3 of column i.
                    const Quad* w = weightsFrom(first, last);
                    if (first == 0) {
                        for (int q = 0; q < kQuads; ++q) {
                            if (k > 0 || eliminated) {
                                xs[q] = xs[q] / m[q];
                                continue;
                            }
                            const Quad c0 = n > 1 ? w[kQuads + q] * negWeight : zero;
                            const Quad b0 = one - c0;
                            cp[q] = c0 / b0;
                            xs[q] = xs[q] / b0;
                            if (wch > 1 || kept) {
                                m[q] = b0;
                            }
                        }
                    }
                    for (int i = std::max(first, 1); i < last; ++i) {
                        const std::size_t at = static_cast<std::size_t>(i) * kQuads;
                        const Quad* wi = w + static_cast<std::size_t>(i - first) * kQuads;
                        if (k > 0 || eliminated) {
                            for (int q = 0; q < kQuads; ++q) {
                                const Quad ai = wi[q] * negWeight;
                                xs[at + q] = (xs[at + q] - ai * xs[at - kQuads + q]) * m[at + q];
                            }
                            continue;
                        }
                        for (int q = 0; q < kQuads; ++q) {
                            const Quad ai = wi[q] * negWeight;
                            const Quad ci = i + 1 < n ? wi[kQuads + q] * negWeight : zero;
                            const Quad bi = one - ai - ci;
                            const Quad mi = one / (bi - ai * cp[at - kQuads + q]);
                            cp[at + q] = ci * mi;
                            xs[at + q] = (xs[at + q] - ai * xs[at - kQuads + q]) * mi;
                            if (wch > 1 || kept) {
                                m[at + q] = mi;
                            }
                        }
                    }
                }
                // Back substitution, right to left.
                if (eliminated) {
                    // Column i - 1's coefficient: its weight to column i
                    // times its inverted pivot (the first column's over its
                    // divisor).
                    const Quad* w = weightsFrom(0, n);
                    for (int i = n - 1; i > 1; --i) {
                        const std::size_t at = static_cast<std::size_t>(i) * kQuads;
                        for (int q = 0; q < kQuads; ++q) {
                            const Quad ci = w[at + q] * negWeight;
                            xs[at - kQuads + q] =
                                xs[at - kQuads + q] - (ci * m[at - kQuads + q]) * xs[at + q];
                        }
                    }
                    if (n > 1) {
                        for (int q = 0; q < kQuads; ++q) {
                            const Quad c0 = w[kQuads + q] * negWeight;
                            xs[q] = xs[q] - (c0 / m[q]) * xs[kQuads + q];
                        }
                    }
                } else {
                    for (int i = n - 1; i > 0; --i) {
                        const std::size_t at = static_cast<std::size_t>(i) * kQuads;
                        for (int q = 0; q < kQuads; ++q) {
                            xs[at - kQuads + q] =
                                xs[at - kQuads + q] - cp[at - kQuads + q] * xs[at + q];
                        }
                    }
                }
                for (int t = 0; t < strips; ++t) {
                    const int x0 = t * kTile;
                    const int w = std::min(kTile, n - x0);
                    const float* from = xf + static_cast<std::size_t>(x0) * kRowBlock;
                    if (wch == 1) {
                        float* rows[kRowBlock];
                        for (int r = 0; r < block; ++r) {
                            rows[r] = rowOf(t, r);
                        }
                        FromColumns<kRowBlock>(from, block, w, rows);
                        continue;
                    }
                    for (int r = 0; r < block; ++r) {
                        float* to = rowOf(t, r) + k;
                        for (int j = 0; j < w; ++j) {
                            to[static_cast<std::size_t>(j) * wch] =
                                from[static_cast<std::size_t>(j) * kRowBlock + r];
                        }
                    }
                }
            }
            if (target != nullptr) {
                for (int r = 0; r < block; ++r) {
                    G* out = target->ptr<G>(y0 + r);
                    for (int t = 0; t < strips; ++t) {
                        const int x0 = t * kTile;
                        const std::size_t count =
                            static_cast<std::size_t>(std::min(kTile, n - x0)) * wch;
                        const float* in = rowOf(t, r);
                        G* o = out + static_cast<std::size_t>(x0) * wch;
                        for (std::size_t e = 0; e < count; ++e) {
                            o[e] = FromFloat<G>(in[e]);
                        }
                    }
                }
            }
        }
    };
    if (lastOwn >= 0) {
        solveBlocks(firstOwn, lastOwn);
    } else {
        ParallelRange(0, blocks, int64_t(n) * kRowBlock, solveBlocks);
    }
}

template <typename T>
bool FastWlsFilter::SolveOnBands(const Matrix& guidance, Matrix& across, Matrix& down, Matrix& work,
                                 const Matrix& source, Matrix& target) const {
    const int rows = guidance.rows();
    const int cols = guidance.cols();
    const int threads = ThreadPool::ThreadCount();
    const int bands = std::min(threads, rows / kMinBandRows);
    if (bands < 2 || int64_t(rows) * cols < kMinBandedElements) {
        return false;
    }
    const int wch = source.channels();
    const std::size_t pitch = static_cast<std::size_t>(kTile) * wch;
    const int strips = TileCount(cols);
    const int blocks = (rows + kRowBlock - 1) / kRowBlock;
    const int iterations = numIterations_;
    Matrix cPrime(strips, rows * kTile, MakeType(D32F, 1));
    // Iterations of one weight solve the same systems: the first one's
    // eliminations serve the others, which sweep the values alone.
    Matrix pivots;
    Matrix eliminations;
    if (!decayLambda_) {
        pivots.Create(strips, rows * kTile, MakeType(D32F, 1));
        eliminations.Create(blocks, cols * kRowBlock, MakeType(D32F, 1));
    }
    Matrix* pivotsKept = decayLambda_ ? nullptr : &pivots;
    Matrix* eliminationsKept = decayLambda_ ? nullptr : &eliminations;
    // Each band's top row of every strip once substituted, read by the band
    // above (whose own pass across may meanwhile change the row itself).
    Matrix tops(bands, static_cast<int>(strips * pitch), MakeType(D32F, 1));
    std::unique_ptr<BandSteps[]> steps(new BandSteps[bands]);
    // The iteration (plus one) up to which each strip of each band is swept
    // forward and substituted back.
    std::unique_ptr<std::atomic<int>[]> swept(new std::atomic<int>[std::size_t(bands) * strips]);
    std::unique_ptr<std::atomic<int>[]> solved(new std::atomic<int>[std::size_t(bands) * strips]);
    for (std::size_t i = 0; i < std::size_t(bands) * strips; ++i) {
        swept[i].store(0, std::memory_order_relaxed);
        solved[i].store(0, std::memory_order_relaxed);
    }
    std::vector<int> firstBlock(bands + 1);
    for (int k = 0; k <= bands; ++k) {
        firstBlock[k] = int(int64_t(blocks) * k / bands);
    }
    const int64_t vertical = int64_t(iterations) * strips;
    BandSignal signal;
    signal.bandsLeft.store(bands, std::memory_order_relaxed);

    // Takes step `at` of a band's counter when it is still the next one.
    auto take = [](std::atomic<int64_t>& counter, int64_t at) {
        return counter.compare_exchange_strong(at, at + 1, std::memory_order_acq_rel);
    };
    auto finish = [&] { StepFinished(signal); };
    // Band k's first step: the weights across of its blocks and down of its
    // rows (the band below reads the one of its last row once the band's
    // sweeps, which follow this step, are done).
    auto weightsStep = [&](int k) {
        BandSteps& band = steps[k];
        int none = 0;
        if (band.weightsTaken.load(std::memory_order_relaxed) != 0 ||
            !band.weightsTaken.compare_exchange_strong(none, 1, std::memory_order_acq_rel)) {
            return false;
        }
        const float* table = blfKernel_.data();
        AcrossWeights<T>(guidance, table, firstBlock[k], firstBlock[k + 1], across);
        DownWeights<T>(guidance, table, firstBlock[k] * kRowBlock,
                       std::min(rows, firstBlock[k + 1] * kRowBlock), down);
        band.weightsDone.store(1, std::memory_order_release);
        finish();
        return true;
    };
    // The next forward sweep of band k: strip s of iteration t, once the
    // band's weights, its pass across of the iteration before and the band
    // above's sweep of the strip are done.
    auto forwardStep = [&](int k) {
        BandSteps& band = steps[k];
        const int64_t at = band.forwardTaken.load(std::memory_order_acquire);
        if (at >= vertical) {
            return false;
        }
        const int t = int(at / strips);
        const int s = int(at % strips);
        const int own = firstBlock[k + 1] - firstBlock[k];
        if (band.weightsDone.load(std::memory_order_acquire) == 0 ||
            band.acrossDone.load(std::memory_order_acquire) < int64_t(t) * own ||
            (k > 0 &&
             swept[std::size_t(k - 1) * strips + s].load(std::memory_order_acquire) <= t) ||
            !take(band.forwardTaken, at)) {
            return false;
        }
        const int r0 = firstBlock[k] * kRowBlock;
        const int r1 = std::min(rows, firstBlock[k + 1] * kRowBlock);
        ForwardSweep<T>(work, cPrime, down, t == 0 ? &source : nullptr, s, r0, r1, rows,
                        std::min(kTile, cols - s * kTile), wch, -IterationWeight(t), pivotsKept,
                        pivotsKept != nullptr && t > 0);
        swept[std::size_t(k) * strips + s].store(t + 1, std::memory_order_release);
        finish();
        return true;
    };
    // The next back substitution of band k, once the band has swept the
    // strip and the band below has substituted it.
    auto backwardStep = [&](int k) {
        BandSteps& band = steps[k];
        const int64_t at = band.backwardTaken.load(std::memory_order_acquire);
        if (at >= vertical) {
            return false;
        }
        const int t = int(at / strips);
        const int s = int(at % strips);
        if (swept[std::size_t(k) * strips + s].load(std::memory_order_acquire) <= t ||
            (k + 1 < bands &&
             solved[std::size_t(k + 1) * strips + s].load(std::memory_order_acquire) <= t) ||
            !take(band.backwardTaken, at)) {
            return false;
        }
        const int r0 = firstBlock[k] * kRowBlock;
        const int r1 = std::min(rows, firstBlock[k + 1] * kRowBlock);
        const int w = std::min(kTile, cols - s * kTile);
        BackSubstitution(work, cPrime, k + 1 < bands ? tops.ptr<float>(k + 1) + s * pitch : nullptr,
                         s, r0, r1, w, wch);
        std::memcpy(tops.ptr<float>(k) + s * pitch,
                    work.ptr<float>(s) + static_cast<std::size_t>(r0) * pitch,
                    static_cast<std::size_t>(w) * wch * sizeof(float));
        solved[std::size_t(k) * strips + s].store(t + 1, std::memory_order_release);
        band.backwardDone.fetch_add(1, std::memory_order_acq_rel);
        finish();
        return true;
    };
    // The next block of band k's pass across, once the band is substituted
    // back in every strip.
    auto acrossStep = [&](int k) {
        BandSteps& band = steps[k];
        const int own = firstBlock[k + 1] - firstBlock[k];
        const int64_t at = band.acrossTaken.load(std::memory_order_acquire);
        if (own < 1 || at >= int64_t(iterations) * own) {
            return false;
        }
        const int t = int(at / own);
        const int j = firstBlock[k] + int(at % own);
        if (band.backwardDone.load(std::memory_order_acquire) < int64_t(t + 1) * strips ||
            !take(band.acrossTaken, at)) {
            return false;
        }
        Horizontal1DSolver<T>(guidance, &across, work, IterationWeight(t),
                              t + 1 == iterations ? &target : nullptr, j, j + 1, eliminationsKept,
                              eliminationsKept != nullptr && t > 0);
        // A band's last block of the last iteration is its last step: every
        // other step of the band comes before it.
        if (band.acrossDone.fetch_add(1, std::memory_order_acq_rel) + 1 ==
            int64_t(iterations) * own) {
            signal.bandsLeft.fetch_sub(1, std::memory_order_acq_rel);
        }
        finish();
        return true;
    };
    auto stepOf = [&](int k) {
        return weightsStep(k) || forwardStep(k) || backwardStep(k) || acrossStep(k);
    };
    RunTasks(bands, [&](int64_t task) {
        const int home = int(task);
        auto running = [&] {
            return signal.bandsLeft.load(std::memory_order_acquire) > 0 &&
                   !signal.failed.load(std::memory_order_acquire);
        };
        // One step, its own band's first, then its neighbours' nearest first.
        auto anyStep = [&] {
            bool found = stepOf(home);
            for (int d = 1; !found && d < bands; ++d) {
                found =
                    (home - d >= 0 && stepOf(home - d)) || (home + d < bands && stepOf(home + d));
            }
            return found;
        };
        try {
            while (running()) {
                if (!anyStep()) {
                    WaitForStep(signal, [&] { return !running() || anyStep(); });
                }
            }
        } catch (...) {
            signal.failed.store(true, std::memory_order_release);
            WakeAll(signal);
            throw;
        }
    });
    return true;
}

} // namespace vrl

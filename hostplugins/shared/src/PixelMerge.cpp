// Interleaving and area-average reduction of planar host channels.
#include "qmk/hostplugin/PixelMerge.h"

#include "qmk/base/Compiler.h"
#include "vrl/core/ThreadPool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <vector>

// Loops built for AVX2 and plain x86-64, the form the processor runs read
// once, as the library loads.
#define MQT_MERGE_AVX2_OR_BASE(...) MQT_FOR_PROCESSOR(avx2, __VA_ARGS__)

namespace qmk::hostplugin {

namespace {

// Work of fewer samples than this is left to the caller by splitWork.
constexpr std::int64_t kSamplesToShare = std::int64_t{1} << 18;

// Runs work(begin, end) over [0, count) in contiguous pieces on the thread
// pool, when the work is large enough to pay for handing it out. The pieces
// only share out the indices: each index's result is the same at any
// thread count. A small band (the export module's one output row of a
// band the host has just written into the module's buffers, its samples
// still in the cache) is summed on the caller alone: waking the workers
// and waiting for them costs more than its sums (but see
// splitBandFromMemory).
template <typename Work> void splitWork(int count, std::int64_t samplesEach, Work work) {
    constexpr std::int64_t kSamplesPerPiece = 1 << 13;
    constexpr int kPiecesPerThread = 4;
    const int threads = vrl::ThreadPool::ThreadCount();
    const std::int64_t total = samplesEach * count;
    const std::int64_t pieces =
        std::min<std::int64_t>({std::int64_t{threads} * kPiecesPerThread, count,
                                std::max<std::int64_t>(1, total / kSamplesPerPiece)});
    if (threads <= 1 || pieces <= 1 || total < kSamplesToShare) {
        work(0, count);
        return;
    }
    vrl::RunTasks(pieces, [&](std::int64_t piece) {
        const auto begin = static_cast<int>(count * piece / pieces);
        const auto end = static_cast<int>(count * (piece + 1) / pieces);
        if (begin < end) {
            work(begin, end);
        }
    });
}

// Whether this thread's last one-row band had its planes elsewhere: bands
// read straight from a whole document advance through memory the caches
// have not seen, while the export module's bands come in the same buffers
// each time, just written by the host and still in the caller's cache.
// Kept per thread: the plug-in may be called from more than one.
bool planesMoved(PlaneList planes, int count) {
    constexpr int kMaxPlanes = 5;
    thread_local const void* last[kMaxPlanes] = {};
    bool moved = false;
    for (int k = 0; k < count; ++k) {
        moved = moved || last[k] != planes[k];
        last[k] = planes[k];
    }
    return moved;
}

// Runs work(begin, end) over the columns [0, count) of a one-row band whose
// planes are new to the caches (see planesMoved), in a few pieces on the
// pool: too small for splitWork, such a band is worth sharing all the same
// because its sums wait on memory, and the pieces' waits overlap. Each
// piece's reads start cold, a few microseconds however short the piece, so
// more than four pieces cost more in their starts than they save. Piece
// edges fall on multiples of 32 output pixels: whole runs of the vector
// loops, and in a halving of 16-bit rows whole cache lines, so no two
// threads read the same lines.
template <typename Work> void splitBandFromMemory(int count, std::int64_t samplesEach, Work work) {
    constexpr std::int64_t kSamplesPerPiece = 1 << 13;
    constexpr std::int64_t kMaxPieces = 4;
    constexpr int kColumnsTogether = 32;
    const std::int64_t pieces =
        std::min<std::int64_t>({vrl::ThreadPool::ThreadCount(), kMaxPieces,
                                count / kColumnsTogether, samplesEach * count / kSamplesPerPiece});
    if (pieces <= 1) {
        work(0, count);
        return;
    }
    const auto edge = [&](std::int64_t piece) {
        return piece == pieces ? count
                               : static_cast<int>(count * piece / pieces) & ~(kColumnsTogether - 1);
    };
    vrl::RunTasks(pieces, [&](std::int64_t piece) {
        const int begin = edge(piece);
        const int end = edge(piece + 1);
        if (begin < end) {
            work(begin, end);
        }
    });
}

// One sample converted: composited over white, widened, inverted for CMYK.
template <typename T> struct Sample;

template <> struct Sample<std::uint8_t> {
    static constexpr std::uint32_t kMax = 255;
    static std::uint32_t convert(std::uint32_t v, const std::uint8_t* alpha, bool invert) {
        std::uint32_t x = v;
        if (alpha) {
            const std::uint32_t a = std::min<std::uint32_t>(*alpha, 255);
            x = ((255 - a) * 255 + v * a) / 255;
        }
        return invert ? 255 - x : x;
    }
};

template <> struct Sample<std::uint16_t> {
    static constexpr std::uint32_t kMax = 65535;
    static std::uint32_t convert(std::uint32_t v, const std::uint16_t* alpha, bool invert) {
        // The host's range is 0 to 32768; a larger value is taken as 32768.
        // Every product stays below 2^31.
        std::uint32_t t = std::min<std::uint32_t>(v, 32768);
        if (alpha) {
            const std::uint32_t a = std::min<std::uint32_t>(*alpha, 32768);
            t = ((32768 - a) * 32768 + t * a) / 32768;
        }
        const std::uint32_t x = t * 65535 / 32768;
        return invert ? 65535 - x : x;
    }
};

template <typename T, int Colors, bool Invert>
void merge(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out) {
    if (width <= 0 || height <= 0) {
        return;
    }
    splitWork(height, std::int64_t{width} * Colors, [&](int begin, int end) {
        const T* alphaPlane = alpha ? static_cast<const T*>(planes[Colors]) : nullptr;
        for (int y = begin; y < end; ++y) {
            const std::size_t rowStart = static_cast<std::size_t>(y) * width;
            T* row = reinterpret_cast<T*>(out + rowStart * Colors * sizeof(T));
            const T* colour[Colors];
            for (int c = 0; c < Colors; ++c) {
                colour[c] = static_cast<const T*>(planes[c]) + rowStart;
            }
            const T* a = alphaPlane ? alphaPlane + rowStart : nullptr;
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < Colors; ++c) {
                    row[static_cast<std::size_t>(x) * Colors + c] = static_cast<T>(
                        Sample<T>::convert(colour[c][x], a ? a + x : nullptr, Invert));
                }
            }
        }
    });
}

// The source span of each destination pixel along one direction, with its
// weights already divided by the scale (or normalised to 1 when the
// direction is enlarged): destination d takes the source pixels from
// first[d] on with the weights from offset[d] to offset[d + 1].
struct Spans {
    std::vector<int> first;
    std::vector<std::size_t> offset;
    std::vector<double> weights;
};

double axisWeight(int i, double p0, double p1) {
    if (p0 > i) {
        return 1 - (p0 - std::trunc(p0));
    }
    if (i > p1 - 1) {
        return p1 - std::trunc(p1);
    }
    return 1;
}

Spans spans(int source, int destination) {
    const double scale = static_cast<double>(source) / destination;
    Spans result;
    result.first.resize(destination);
    result.offset.resize(destination + 1);
    result.weights.reserve(static_cast<std::size_t>(destination) *
                           (static_cast<std::size_t>(std::ceil(scale)) + 1));
    for (int d = 0; d < destination; ++d) {
        const double p0 = d * scale;
        const double p1 = p0 + scale;
        const int first = static_cast<int>(std::floor(p0));
        const int last = std::min(static_cast<int>(std::ceil(p1)), source) - 1;
        result.first[d] = first;
        result.offset[d] = result.weights.size();
        double sum = 0;
        for (int i = first; i <= last; ++i) {
            result.weights.push_back(axisWeight(i, p0, p1));
            sum += result.weights.back();
        }
        const double divisor = scale >= 1 ? scale : sum;
        for (std::size_t w = result.offset[d]; w < result.weights.size(); ++w) {
            result.weights[w] = divisor > 0 ? result.weights[w] / divisor : 0;
        }
    }
    result.offset[destination] = result.weights.size();
    return result;
}

// The exponent of a power of two from 1 to 2^limit, else -1.
int powerOfTwo(int value, int limit) {
    for (int shift = 0; shift <= limit; ++shift) {
        if (value == 1 << shift) {
            return shift;
        }
    }
    return -1;
}

// sum[d] += the converted samples 2d and 2d + 1 of a 16-bit row (with its
// transparency row, or none), built for AVX2 and plain x86-64: integer
// operations, the same results either way.
[[gnu::always_inline]] inline void addPairs16LoopIn(const std::uint16_t* __restrict p,
                                                    const std::uint16_t* __restrict a,
                                                    std::uint32_t* __restrict sum, int n,
                                                    bool invert) {
    using S = Sample<std::uint16_t>;
    if (a && invert) {
        for (int d = 0; d < n; ++d) {
            sum[d] += S::convert(p[2 * d], a + 2 * d, true) +
                      S::convert(p[2 * d + 1], a + 2 * d + 1, true);
        }
    } else if (a) {
        for (int d = 0; d < n; ++d) {
            sum[d] += S::convert(p[2 * d], a + 2 * d, false) +
                      S::convert(p[2 * d + 1], a + 2 * d + 1, false);
        }
    } else if (invert) {
        for (int d = 0; d < n; ++d) {
            sum[d] += S::convert(p[2 * d], nullptr, true) + S::convert(p[2 * d + 1], nullptr, true);
        }
    } else {
        for (int d = 0; d < n; ++d) {
            sum[d] +=
                S::convert(p[2 * d], nullptr, false) + S::convert(p[2 * d + 1], nullptr, false);
        }
    }
}

MQT_MERGE_AVX2_OR_BASE(void, addPairs16Loop,
                       (const std::uint16_t* __restrict p, const std::uint16_t* __restrict a,
                        std::uint32_t* __restrict sum, int n, bool invert),
                       (p, a, sum, n, invert), addPairs16LoopIn(p, a, sum, n, invert);)

// sum[d] = the converted samples 2d and 2d + 1 summed over `rows` rows
// `stride` samples apart, sixteen samples of a row at a time in 16-bit
// lanes with AVX2, the rows' sums kept in registers. The conversion in 16
// bits gives the same integers as addPairs16Loop: with t and a clamped to
// 32768, ((32768 - a) * 32768 + t * a) / 32768 is 32768 - a + (t * a >> 15)
// (the first term is a whole multiple of 32768), at most 32768; and
// t * 65535 / 32768 is 2 t - 1 for t from 1 to 32768, 0 for 0 (2 t wraps
// to 0 at 32768, minus 1 gives 65535), which is t + (t - 1 saturated at 0)
// with no wrap. Each pair of neighbours is summed in a 32-bit lane by a
// signed multiply-add of the samples less 32768, the 2 × 32768 taken off
// each pair added back at the end: the same whole numbers.
__attribute__((target("avx2"))) void
sumPairRows16Avx2(const std::uint16_t* __restrict p, const std::uint16_t* __restrict a,
                  std::size_t stride, int rows, std::uint32_t* __restrict sum, int n, bool invert) {
    const __m256i top = _mm256_set1_epi16(static_cast<short>(32768));
    const __m256i one = _mm256_set1_epi16(1);
    // x - 32768 as a signed sample; for CMYK also the complement of x.
    const __m256i bias = _mm256_set1_epi16(static_cast<short>(invert ? 0x7FFF : 0x8000));
    const __m256i removed = _mm256_set1_epi32(rows * 65536);
    int d = 0;
    for (; d + 8 <= n; d += 8) {
        __m256i total = removed;
        for (int r = 0; r < rows; ++r) {
            const std::size_t at = r * stride + 2 * static_cast<std::size_t>(d);
            __m256i t =
                _mm256_min_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + at)), top);
            if (a) {
                const __m256i w = _mm256_min_epu16(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + at)), top);
                const __m256i hi = _mm256_mulhi_epu16(t, w);
                const __m256i lo = _mm256_mullo_epi16(t, w);
                const __m256i shifted =
                    _mm256_or_si256(_mm256_slli_epi16(hi, 1), _mm256_srli_epi16(lo, 15));
                t = _mm256_add_epi16(_mm256_sub_epi16(top, w), shifted);
            }
            const __m256i x =
                _mm256_xor_si256(_mm256_add_epi16(t, _mm256_subs_epu16(t, one)), bias);
            total = _mm256_add_epi32(total, _mm256_madd_epi16(x, one));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sum + d), total);
    }
    if (d < n) {
        std::fill(sum + d, sum + n, 0u);
        for (int r = 0; r < rows; ++r) {
            const std::size_t at = r * stride + 2 * static_cast<std::size_t>(d);
            addPairs16Loop(p + at, a ? a + at : nullptr, sum + d, n - d, invert);
        }
    }
}

void sumPairRows16(const std::uint16_t* p, const std::uint16_t* a, std::size_t stride, int rows,
                   std::uint32_t* sum, int n, bool invert) {
    static const bool avx2 = base::cpu::avx2();
    if (avx2) {
        sumPairRows16Avx2(p, a, stride, rows, sum, n, invert);
        return;
    }
    std::fill(sum, sum + n, 0u);
    for (int r = 0; r < rows; ++r) {
        const std::size_t at = r * stride;
        addPairs16Loop(p + at, a ? a + at : nullptr, sum, n, invert);
    }
}

// The shuffles that interleave eight samples of each of Colors planes
// into Colors runs of eight: run o's byte pair j is word (8 o + j) / Colors
// of plane (8 o + j) % Colors, the other planes' bytes cleared.
template <int Colors> struct Interleave {
    alignas(16) std::uint8_t masks[Colors][Colors][16];
    Interleave() {
        for (int o = 0; o < Colors; ++o) {
            for (int c = 0; c < Colors; ++c) {
                for (int j = 0; j < 8; ++j) {
                    const int word = 8 * o + j;
                    const bool from = word % Colors == c;
                    masks[o][c][2 * j] =
                        from ? static_cast<std::uint8_t>(2 * (word / Colors)) : 0x80;
                    masks[o][c][2 * j + 1] =
                        from ? static_cast<std::uint8_t>(2 * (word / Colors) + 1) : 0x80;
                }
            }
        }
    }
};

// into[d * Colors + k] = (sums[k][d] + half) >> shift for the first whole
// eights of d below n, with AVX2; returns how many d it wrote. Each mean is
// at most 65535, so packing to 16 bits keeps it.
template <int Colors>
__attribute__((target("avx2"))) int storeMeans16Avx2(const std::uint32_t* const* sums, int n,
                                                     std::uint32_t half, int shift,
                                                     std::uint16_t* into) {
    static const Interleave<Colors> interleave;
    const __m128i add = _mm_set1_epi32(static_cast<int>(half));
    const __m128i count = _mm_cvtsi32_si128(shift);
    int d = 0;
    for (; d + 8 <= n; d += 8) {
        __m128i means[Colors];
        for (int k = 0; k < Colors; ++k) {
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums[k] + d));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums[k] + d + 4));
            means[k] = _mm_packus_epi32(_mm_srl_epi32(_mm_add_epi32(lo, add), count),
                                        _mm_srl_epi32(_mm_add_epi32(hi, add), count));
        }
        for (int o = 0; o < Colors; ++o) {
            __m128i run = _mm_setzero_si128();
            for (int k = 0; k < Colors; ++k) {
                run = _mm_or_si128(
                    run, _mm_shuffle_epi8(means[k], _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                        interleave.masks[o][k]))));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(into + std::size_t(d) * Colors + 8 * o),
                             run);
        }
    }
    return d;
}

// How far ahead of its loads a halving loop asks for each row of each
// plane: a band's rows of four or five planes are eight to ten short
// streams, begun afresh at every band, which the processor's own look-ahead
// follows too late when they come from memory (the loop then waits on
// nearly every line); from the cache the requests cost next to nothing.
// Past a row's end they ask for the next row's start (the next band's in a
// whole document); a request never faults, wherever it points.
constexpr std::uintptr_t kAheadBytes = 1024;

// The address is reckoned as a number: past the planes it points at no
// object of the program.
inline void askFor(const std::uint16_t* sample) {
    _mm_prefetch(
        reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(sample) + kAheadBytes),
        _MM_HINT_T0);
}

inline void askAhead(const std::uint16_t* const* colour, const std::uint16_t* alpha, int colors,
                     std::size_t at) {
    if (alpha) {
        askFor(alpha + at);
    }
    for (int k = 0; k < colors; ++k) {
        askFor(colour[k] + at);
    }
}

// The halving of 16-bit rows in one pass, with AVX2: for the first whole
// eights of d below n, into[d * Colors + k] = the rounded mean of the
// converted samples 2d and 2d + 1 of plane k over `rows` rows `stride`
// samples apart; returns how many d it wrote. The transparency is taken
// once for all planes and the sums stay in registers up to the interleaved
// store: the same integers as sumPairRows16Avx2 and storeMeans16Avx2. With
// t and a clamped to 32768, t * a >> 15 is the high word of t × 2a, but
// for a = 32768 (2a wraps to 0), where it is t. It starts on a cache line:
// where its loop fell in one otherwise moved the in-cache reductions by some
// 2 % from one build to the next.
template <int Colors>
__attribute__((target("avx2"), aligned(64))) int
halveRows16Avx2(const std::uint16_t* const* colour, const std::uint16_t* alpha, std::size_t stride,
                int rows, int n, bool invert, std::uint32_t half, int shift, std::uint16_t* into) {
    static const Interleave<Colors> interleave;
    const __m256i top = _mm256_set1_epi16(static_cast<short>(32768));
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i bias = _mm256_set1_epi16(static_cast<short>(invert ? 0x7FFF : 0x8000));
    // The 2 × 32768 taken off each pair, added back with the rounding's half.
    const __m256i removed =
        _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(rows) * 65536u + half));
    const __m128i count = _mm_cvtsi32_si128(shift);
    int d = 0;
    for (; d + 8 <= n; d += 8) {
        __m256i total[Colors];
        for (int k = 0; k < Colors; ++k) {
            total[k] = removed;
        }
        for (int r = 0; r < rows; ++r) {
            const std::size_t at = r * stride + 2 * static_cast<std::size_t>(d);
            if (d % 16 == 0) {
                // Once a line: a load here takes half of one.
                askAhead(colour, alpha, Colors, at);
            }
            __m256i base = _mm256_setzero_si256();
            __m256i twice = _mm256_setzero_si256();
            __m256i full = _mm256_setzero_si256();
            if (alpha) {
                const __m256i w = _mm256_min_epu16(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(alpha + at)), top);
                base = _mm256_sub_epi16(top, w);
                twice = _mm256_slli_epi16(w, 1);
                full = _mm256_cmpeq_epi16(w, top);
            }
            for (int k = 0; k < Colors; ++k) {
                __m256i t = _mm256_min_epu16(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colour[k] + at)), top);
                if (alpha) {
                    const __m256i product =
                        _mm256_add_epi16(_mm256_mulhi_epu16(t, twice), _mm256_and_si256(t, full));
                    t = _mm256_add_epi16(base, product);
                }
                const __m256i x =
                    _mm256_xor_si256(_mm256_add_epi16(t, _mm256_subs_epu16(t, one)), bias);
                total[k] = _mm256_add_epi32(total[k], _mm256_madd_epi16(x, one));
            }
        }
        __m128i means[Colors];
        for (int k = 0; k < Colors; ++k) {
            const __m256i mean = _mm256_srl_epi32(total[k], count);
            // Each mean is at most 65535: packed to 16 bits, the low words of
            // both halves brought together.
            means[k] = _mm256_castsi256_si128(
                _mm256_permute4x64_epi64(_mm256_packus_epi32(mean, mean), 0x08));
        }
        for (int o = 0; o < Colors; ++o) {
            __m128i run = _mm_setzero_si128();
            for (int k = 0; k < Colors; ++k) {
                run = _mm_or_si128(
                    run, _mm_shuffle_epi8(means[k], _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                        interleave.masks[o][k]))));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(into + std::size_t(d) * Colors + 8 * o),
                             run);
        }
    }
    return d;
}

// halveRows16Avx2 sixteen means at a time, with AVX-512 (byte and word
// operations): the same integers, the blend by the mask of full
// transparencies in one step.
template <int Colors>
__attribute__((target("avx512f,avx512bw"))) int
halveRows16Avx512(const std::uint16_t* const* colour, const std::uint16_t* alpha,
                  std::size_t stride, int rows, int n, bool invert, std::uint32_t half, int shift,
                  std::uint16_t* into) {
    static const Interleave<Colors> interleave;
    const __m512i top = _mm512_set1_epi16(static_cast<short>(32768));
    const __m512i one = _mm512_set1_epi16(1);
    const __m512i bias = _mm512_set1_epi16(static_cast<short>(invert ? 0x7FFF : 0x8000));
    const __m512i removed =
        _mm512_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(rows) * 65536u + half));
    const __m128i count = _mm_cvtsi32_si128(shift);
    int d = 0;
    for (; d + 16 <= n; d += 16) {
        __m512i total[Colors];
        for (int k = 0; k < Colors; ++k) {
            total[k] = removed;
        }
        for (int r = 0; r < rows; ++r) {
            const std::size_t at = r * stride + 2 * static_cast<std::size_t>(d);
            askAhead(colour, alpha, Colors, at);
            __m512i base = _mm512_setzero_si512();
            __m512i twice = _mm512_setzero_si512();
            __mmask32 full = 0;
            if (alpha) {
                const __m512i w = _mm512_min_epu16(_mm512_loadu_si512(alpha + at), top);
                base = _mm512_sub_epi16(top, w);
                twice = _mm512_slli_epi16(w, 1);
                full = _mm512_cmpeq_epi16_mask(w, top);
            }
            for (int k = 0; k < Colors; ++k) {
                __m512i t = _mm512_min_epu16(_mm512_loadu_si512(colour[k] + at), top);
                if (alpha) {
                    t = _mm512_add_epi16(
                        base, _mm512_mask_mov_epi16(_mm512_mulhi_epu16(t, twice), full, t));
                }
                const __m512i x =
                    _mm512_xor_si512(_mm512_add_epi16(t, _mm512_subs_epu16(t, one)), bias);
                total[k] = _mm512_add_epi32(total[k], _mm512_madd_epi16(x, one));
            }
        }
        __m128i means[2][Colors];
        for (int k = 0; k < Colors; ++k) {
            // Each mean is at most 65535: its low word is the whole of it.
            const __m256i words = _mm512_maskz_cvtepi32_epi16(
                0xFFFF, _mm512_maskz_srl_epi32(0xFFFF, total[k], count));
            means[0][k] = _mm256_castsi256_si128(words);
            means[1][k] = _mm256_extracti128_si256(words, 1);
        }
        for (int h = 0; h < 2; ++h) {
            for (int o = 0; o < Colors; ++o) {
                __m128i run = _mm_setzero_si128();
                for (int k = 0; k < Colors; ++k) {
                    run = _mm_or_si128(
                        run, _mm_shuffle_epi8(means[h][k],
                                              _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                  interleave.masks[o][k]))));
                }
                _mm_storeu_si128(
                    reinterpret_cast<__m128i*>(into + std::size_t(d + 8 * h) * Colors + 8 * o),
                    run);
            }
        }
    }
    return d;
}

// The reduction by whole blocks of 2^shiftX × 2^shiftY source pixels. Every
// weight of the area average is then a power of two, so its sum of
// products in doubles is exact and equals the integer sum of the block's
// samples shifted back with rounding to nearest, half up: the same bytes
// as the weighted sum, with integer loops over contiguous samples.
template <typename T, int Colors, bool Invert>
void reduceByBlocks(int srcWidth, int dstWidth, int dstHeight, int shiftX, int shiftY,
                    PlaneList planes, bool alpha, std::uint8_t* out) {
    const int kx = 1 << shiftX;
    const int ky = 1 << shiftY;
    // Output pixels handled at a time: their sums and one converted source
    // run stay in the first-level cache.
    constexpr int kSourceRun = 1024;
    const int chunk = kSourceRun >> shiftX;
    constexpr std::size_t kPrefetchBytes = std::size_t{256} << 10;
    const int shift = shiftX + shiftY;
    const std::uint32_t half = (1u << shift) >> 1;
    const T* alphaPlane = alpha ? static_cast<const T*>(planes[Colors]) : nullptr;
    const T* colour[Colors];
    for (int k = 0; k < Colors; ++k) {
        colour[k] = static_cast<const T*>(planes[k]);
    }
    // Output pixels [x0, x1) of output row y.
    const auto span = [&](int y, int x0, int x1) {
        std::uint32_t sums[Colors][kSourceRun];
        std::uint32_t converted[kSourceRun];
        int start = x0;
        if constexpr (sizeof(T) == 2) {
            static const bool avx2 = base::cpu::avx2();
            static const bool avx512 = base::cpu::avx512f() && base::cpu::avx512bw();
            if (avx2 && kx == 2) {
                // The one pass reads its rows' planes in step, asking for
                // each a little ahead as it goes (asking for all of a
                // band's lines before it starts only holds it back).
                const std::size_t rowStart = static_cast<std::size_t>(y) * ky * srcWidth +
                                             (static_cast<std::size_t>(x0) << shiftX);
                const T* at[Colors];
                for (int k = 0; k < Colors; ++k) {
                    at[k] = colour[k] + rowStart;
                }
                const T* a = alphaPlane ? alphaPlane + rowStart : nullptr;
                T* into = reinterpret_cast<T*>(out) +
                          (static_cast<std::size_t>(y) * dstWidth + x0) * Colors;
                int done = 0;
                if (avx512) {
                    done = halveRows16Avx512<Colors>(at, a, srcWidth, ky, x1 - x0, Invert, half,
                                                     shift, into);
                }
                const std::size_t skip = static_cast<std::size_t>(done) << shiftX;
                for (int k = 0; k < Colors; ++k) {
                    at[k] += skip;
                }
                done += halveRows16Avx2<Colors>(at, a ? a + skip : nullptr, srcWidth, ky,
                                                x1 - x0 - done, Invert, half, shift,
                                                into + std::size_t(done) * Colors);
                start += done;
                if (start == x1) {
                    return;
                }
            }
        }
        // A small span (a one-row band shared out by columns) asks for all
        // its source lines at once: its short runs of each plane would
        // otherwise wait for memory line after line, before the processor's
        // own look-ahead catches on. Larger spans are left to it.
        const std::size_t from = static_cast<std::size_t>(start) << shiftX;
        const std::size_t to = static_cast<std::size_t>(x1) << shiftX;
        if ((to - from) * sizeof(T) * static_cast<std::size_t>(ky) * (Colors + 1) <=
            kPrefetchBytes) {
            for (int r = 0; r < ky; ++r) {
                const std::size_t rowStart = (static_cast<std::size_t>(y) * ky + r) * srcWidth;
                for (int k = 0; k <= Colors; ++k) {
                    const T* plane = k < Colors ? colour[k] : alphaPlane;
                    if (!plane) {
                        continue;
                    }
                    const char* b = reinterpret_cast<const char*>(plane + rowStart + from);
                    const char* e = reinterpret_cast<const char*>(plane + rowStart + to);
                    for (; b < e; b += 64) {
                        __builtin_prefetch(b, 0, 2);
                    }
                }
            }
        }
        for (int xs = start; xs < x1; xs += chunk) {
            const int n = std::min(chunk, x1 - xs);
            const int samples = n << shiftX;
            bool summed = false;
            if constexpr (sizeof(T) == 2) {
                if (kx == 2) {
                    const std::size_t rowStart = static_cast<std::size_t>(y) * ky * srcWidth +
                                                 (static_cast<std::size_t>(xs) << shiftX);
                    const T* a = alphaPlane ? alphaPlane + rowStart : nullptr;
                    for (int k = 0; k < Colors; ++k) {
                        sumPairRows16(colour[k] + rowStart, a, srcWidth, ky, sums[k], n, Invert);
                    }
                    summed = true;
                }
            }
            for (int k = 0; k < Colors && !summed; ++k) {
                std::fill(sums[k], sums[k] + n, 0u);
            }
            for (int r = 0; r < ky && !summed; ++r) {
                const std::size_t rowStart = (static_cast<std::size_t>(y) * ky + r) * srcWidth +
                                             (static_cast<std::size_t>(xs) << shiftX);
                const T* a = alphaPlane ? alphaPlane + rowStart : nullptr;
                for (int k = 0; k < Colors; ++k) {
                    const T* p = colour[k] + rowStart;
                    if (a) {
                        for (int i = 0; i < samples; ++i) {
                            converted[i] = Sample<T>::convert(p[i], a + i, Invert);
                        }
                    } else {
                        for (int i = 0; i < samples; ++i) {
                            converted[i] = Sample<T>::convert(p[i], nullptr, Invert);
                        }
                    }
                    std::uint32_t* sum = sums[k];
                    if (kx == 2) {
                        for (int d = 0; d < n; ++d) {
                            sum[d] += converted[2 * d] + converted[2 * d + 1];
                        }
                    } else {
                        for (int d = 0; d < n; ++d) {
                            for (int j = 0; j < kx; ++j) {
                                sum[d] += converted[d * kx + j];
                            }
                        }
                    }
                }
            }
            T* into =
                reinterpret_cast<T*>(out) + (static_cast<std::size_t>(y) * dstWidth + xs) * Colors;
            int d = 0;
            if constexpr (sizeof(T) == 2) {
                static const bool avx2 = base::cpu::avx2();
                if (avx2) {
                    const std::uint32_t* rows[Colors];
                    for (int k = 0; k < Colors; ++k) {
                        rows[k] = sums[k];
                    }
                    d = storeMeans16Avx2<Colors>(rows, n, half, shift, into);
                }
            }
            for (; d < n; ++d) {
                for (int k = 0; k < Colors; ++k) {
                    into[d * Colors + k] = static_cast<T>((sums[k][d] + half) >> shift);
                }
            }
        }
    };
    const std::int64_t perPixel = std::int64_t{Colors} << shift;
    if (dstHeight == 1) {
        const auto columns = [&](int begin, int end) { span(0, begin, end); };
        const bool moved = planesMoved(planes, alpha ? Colors + 1 : Colors);
        if (moved && perPixel * dstWidth < kSamplesToShare) {
            splitBandFromMemory(dstWidth, perPixel, columns);
        } else {
            splitWork(dstWidth, perPixel, columns);
        }
        return;
    }
    splitWork(dstHeight, perPixel * dstWidth, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            span(y, 0, dstWidth);
        }
    });
}

template <typename T, int Colors, bool Invert>
void reduce(int srcWidth, int srcHeight, int dstWidth, int dstHeight, PlaneList planes, bool alpha,
            std::uint8_t* out) {
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0) {
        return;
    }
    // Whole blocks of at most 2^16 pixels, 2^10 a side: a block's sum of
    // 16-bit samples stays below 2^32.
    constexpr int kMaxBlockShift = 10;
    const int shiftX = powerOfTwo(srcWidth / dstWidth, kMaxBlockShift);
    const int shiftY = powerOfTwo(srcHeight / dstHeight, kMaxBlockShift);
    if (srcWidth % dstWidth == 0 && srcHeight % dstHeight == 0 && shiftX >= 0 && shiftY >= 0 &&
        shiftX + shiftY <= 16) {
        reduceByBlocks<T, Colors, Invert>(srcWidth, dstWidth, dstHeight, shiftX, shiftY, planes,
                                          alpha, out);
        return;
    }
    // The export module reduces band after band of one width to one: the
    // columns' spans are kept for the next call of the thread.
    thread_local struct {
        int source = -1;
        int destination = -1;
        Spans spans;
    } kept;
    if (kept.source != srcWidth || kept.destination != dstWidth) {
        kept.spans = spans(srcWidth, dstWidth);
        kept.source = srcWidth;
        kept.destination = dstWidth;
    }
    const Spans& columns = kept.spans;
    const Spans rows = spans(srcHeight, dstHeight);
    const T* alphaPlane = alpha ? static_cast<const T*>(planes[Colors]) : nullptr;
    const T* colour[Colors];
    for (int k = 0; k < Colors; ++k) {
        colour[k] = static_cast<const T*>(planes[k]);
    }
    auto pixel = [&](int x, int y) {
        double sums[Colors] = {};
        for (std::size_t r = rows.offset[y]; r < rows.offset[y + 1]; ++r) {
            const std::size_t rowStart =
                static_cast<std::size_t>(rows.first[y] + (r - rows.offset[y])) * srcWidth +
                columns.first[x];
            const double rowWeight = rows.weights[r];
            for (std::size_t c = columns.offset[x]; c < columns.offset[x + 1]; ++c) {
                const double weight = rowWeight * columns.weights[c];
                const std::size_t at = rowStart + (c - columns.offset[x]);
                const T* a = alphaPlane ? alphaPlane + at : nullptr;
                for (int k = 0; k < Colors; ++k) {
                    sums[k] += weight * Sample<T>::convert(colour[k][at], a, Invert);
                }
            }
        }
        T* into = reinterpret_cast<T*>(out) + (static_cast<std::size_t>(y) * dstWidth + x) * Colors;
        for (int k = 0; k < Colors; ++k) {
            const double v = std::floor(sums[k] + 0.5);
            into[k] = static_cast<T>(std::clamp(v, 0.0, static_cast<double>(Sample<T>::kMax)));
        }
    };
    const std::int64_t perPixel =
        std::int64_t{Colors} * static_cast<std::int64_t>(std::ceil(double(srcWidth) / dstWidth)) *
        static_cast<std::int64_t>(std::ceil(double(srcHeight) / dstHeight));
    if (dstHeight == 1) {
        splitWork(dstWidth, perPixel, [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                pixel(x, 0);
            }
        });
        return;
    }
    splitWork(dstHeight, perPixel * dstWidth, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            for (int x = 0; x < dstWidth; ++x) {
                pixel(x, y);
            }
        }
    });
}

} // namespace

void mergeRGB8(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out) {
    merge<std::uint8_t, 3, false>(width, height, planes, alpha, out);
}
void mergeRGB16(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out) {
    merge<std::uint16_t, 3, false>(width, height, planes, alpha, out);
}
void mergeCMYK8(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out) {
    merge<std::uint8_t, 4, true>(width, height, planes, alpha, out);
}
void mergeCMYK16(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out) {
    merge<std::uint16_t, 4, true>(width, height, planes, alpha, out);
}
void mergeGray8(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out) {
    merge<std::uint8_t, 1, false>(width, height, planes, alpha, out);
}
void mergeGray16(int width, int height, PlaneList planes, bool alpha, std::uint8_t* out) {
    merge<std::uint16_t, 1, false>(width, height, planes, alpha, out);
}

void mergeRGB8ByAreaAvarage(int sw, int sh, int dw, int dh, PlaneList planes, bool alpha,
                            std::uint8_t* out) {
    reduce<std::uint8_t, 3, false>(sw, sh, dw, dh, planes, alpha, out);
}
void mergeRGB16ByAreaAvarage(int sw, int sh, int dw, int dh, PlaneList planes, bool alpha,
                             std::uint8_t* out) {
    reduce<std::uint16_t, 3, false>(sw, sh, dw, dh, planes, alpha, out);
}
void mergeCMYK8ByAreaAvarage(int sw, int sh, int dw, int dh, PlaneList planes, bool alpha,
                             std::uint8_t* out) {
    reduce<std::uint8_t, 4, true>(sw, sh, dw, dh, planes, alpha, out);
}
void mergeCMYK16ByAreaAvarage(int sw, int sh, int dw, int dh, PlaneList planes, bool alpha,
                              std::uint8_t* out) {
    reduce<std::uint16_t, 4, true>(sw, sh, dw, dh, planes, alpha, out);
}
void mergeGray8ByAreaAvarage(int sw, int sh, int dw, int dh, PlaneList planes, bool alpha,
                             std::uint8_t* out) {
    reduce<std::uint8_t, 1, false>(sw, sh, dw, dh, planes, alpha, out);
}
void mergeGray16ByAreaAvarage(int sw, int sh, int dw, int dh, PlaneList planes, bool alpha,
                              std::uint8_t* out) {
    reduce<std::uint16_t, 1, false>(sw, sh, dw, dh, planes, alpha, out);
}

double getPixelRatio(int c, int r, double x0, double x1, double y0, double y1, double sx,
                     double sy) {
    return axisWeight(r, y0, y1) * axisWeight(c, x0, x1) / (sy * sx);
}

} // namespace qmk::hostplugin

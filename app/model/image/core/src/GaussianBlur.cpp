#include "GaussianBlur.h"

#include "qmk/base/Compiler.h"
#include "qmk/image/PixelThreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <vector>

// The loops below are built for AVX2 and the base instruction set, the form
// the processor runs read once, as the library loads.
#define MQT_BLUR_AVX2_OR_BASE(...) MQT_FOR_PROCESSOR(avx2, __VA_ARGS__)

namespace qmk::model {

namespace {

// Weights for offsets -half..half of a Gaussian of sigma, over three sigma
// on each side, summing to 1.
std::vector<float> kernelOfSigma(double sigma) {
    const int half = static_cast<int>(std::ceil(3.0 * sigma));
    std::vector<double> w(static_cast<std::size_t>(2 * half + 1));
    double sum = 0.0;
    for (int k = -half; k <= half; ++k) {
        w[static_cast<std::size_t>(k + half)] = std::exp(-(k * 1.0 * k) / (2.0 * sigma * sigma));
        sum += w[static_cast<std::size_t>(k + half)];
    }
    std::vector<float> out(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        out[i] = static_cast<float>(w[i] / sum);
    }
    return out;
}

// The kernel of a radius: sigma = radius; {1} without a blur.
std::vector<float> kernelFor(int radius) {
    if (radius <= 0) {
        return {1.0f};
    }
    return kernelOfSigma(radius);
}

// Eight floats; the loops below are written on these so that each result is
// the same chain of single-precision adds and multiplies as the one-tap-at-a-
// time blur (out = 0, out += w * (a + b) for each pair of taps from the
// outside in, out += w * centre), held in registers across all the taps. The
// functions are built for AVX2 and plain x86-64, the tap sums also on
// sixteen floats for AVX-512: the same operations in every lane, no fused
// multiply-add, so each gives the same bytes.
// The vectors stay inside this file's functions, so their calling convention
// never matters.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
// clang fuses a multiply and an add written in one expression wherever the
// target has a fused multiply-add (AVX-512 has): not in this file.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif
typedef float Floats __attribute__((vector_size(32)));
typedef int32_t Ints __attribute__((vector_size(32)));
constexpr std::size_t kLanes = 8;

[[gnu::always_inline]] inline Floats load(const float* p) {
    Floats v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The pair sums and the centre tap of one output for a sample: the scalar
// form of the vector loops, for the ends of rows.
inline float tapsAt(const float* const* pair, std::size_t half, const float* kernel,
                    std::size_t i) {
    float acc = 0.0f;
    for (std::size_t k = 0; k < half; ++k) {
        acc += kernel[k] * (pair[k][i] + pair[2 * half - k][i]);
    }
    acc += kernel[half] * pair[half][i];
    return acc;
}

// Sixteen floats, for the same loops with AVX-512.
typedef float Floats16 __attribute__((vector_size(64)));

template <typename V> [[gnu::always_inline]] inline V loadV(const float* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V> [[gnu::always_inline]] inline void storeV(float* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// out[i] for i in 0..n: the taps of row pointers taps[0..2 half], each read
// at the same sample i. Blocks of kBlock vectors of V keep their sums in
// registers across the taps; the end of the row goes a vector, then a
// sample at a time, with the same sums.
template <typename V>
[[gnu::always_inline]] inline void sumTapsWith(float* __restrict out, const float* const* taps,
                                               std::size_t half, const float* kernel,
                                               std::size_t n) {
    constexpr std::size_t kBlock = 6;
    constexpr std::size_t lanes = sizeof(V) / sizeof(float);
    std::size_t i = 0;
    for (; i + kBlock * lanes <= n; i += kBlock * lanes) {
        V acc[kBlock] = {};
        for (std::size_t k = 0; k < half; ++k) {
            const float* a = taps[k] + i;
            const float* b = taps[2 * half - k] + i;
            const V w = V{} + kernel[k];
            for (std::size_t j = 0; j < kBlock; ++j) {
                acc[j] += w * (loadV<V>(a + j * lanes) + loadV<V>(b + j * lanes));
            }
        }
        const float* c = taps[half] + i;
        const V w = V{} + kernel[half];
        for (std::size_t j = 0; j < kBlock; ++j) {
            storeV<V>(out + i + j * lanes, acc[j] + w * loadV<V>(c + j * lanes));
        }
    }
    for (; i + lanes <= n; i += lanes) {
        V acc = {};
        for (std::size_t k = 0; k < half; ++k) {
            acc += (V{} + kernel[k]) * (loadV<V>(taps[k] + i) + loadV<V>(taps[2 * half - k] + i));
        }
        storeV<V>(out + i, acc + (V{} + kernel[half]) * loadV<V>(taps[half] + i));
    }
    for (; i < n; ++i) {
        out[i] = tapsAt(taps, half, kernel, i);
    }
}

MQT_BLUR_AVX2_OR_BASE(void, sumTaps8,
                      (float* __restrict out, const float* const* taps, std::size_t half,
                       const float* kernel, std::size_t n),
                      (out, taps, half, kernel, n),
                      sumTapsWith<Floats>(out, taps, half, kernel, n);)

// The AVX-512 build keeps the multiplies and adds apart, as the others do:
// with AVX-512 the compiler could otherwise fuse them (gcc's optimize
// attribute here; clang's pragma above).
#if defined(__clang__)
#define QMK_BLUR_AVX512 __attribute__((target("avx512f")))
#else
#define QMK_BLUR_AVX512 __attribute__((target("avx512f"), optimize("fp-contract=off")))
#endif
QMK_BLUR_AVX512 void sumTaps16(float* __restrict out, const float* const* taps, std::size_t half,
                               const float* kernel, std::size_t n) {
    sumTapsWith<Floats16>(out, taps, half, kernel, n);
}

bool avx512() {
    static const bool supported = base::cpu::avx512f();
    return supported;
}

void sumTaps(float* out, const float* const* taps, std::size_t half, const float* kernel,
             std::size_t n) {
    if (avx512()) {
        sumTaps16(out, taps, half, kernel, n);
    } else {
        sumTaps8(out, taps, half, kernel, n);
    }
}

// Each sum scaled to 8 bits, clamped to 0..255 and rounded half away from
// zero (as lround does: the fraction of a float of 0..255 is exact), written
// at the target's depth. Built for AVX2 and plain x86-64 per depth (clang
// builds no clones of a template).
template <typename T>
[[gnu::always_inline]] inline void toTargetWith(const float* __restrict sums, float toEightBits,
                                                T* __restrict out, std::size_t n) {
    std::size_t i = 0;
    for (; i + kLanes <= n; i += kLanes) {
        Floats v = load(sums + i) * toEightBits;
        v = v < 0.0f ? Floats{} : v;
        v = v > 255.0f ? Floats{} + 255.0f : v;
        Ints whole = __builtin_convertvector(v, Ints);
        const Floats fraction = v - __builtin_convertvector(whole, Floats);
        whole -= fraction >= 0.5f; // true is -1
        for (std::size_t j = 0; j < kLanes; ++j) {
            const auto eight = static_cast<unsigned>(whole[j]);
            out[i + j] = static_cast<T>(sizeof(T) == 2 ? eight * 257u : eight);
        }
    }
    for (; i < n; ++i) {
        const float v = std::clamp(sums[i] * toEightBits, 0.0f, 255.0f);
        const auto eight = static_cast<unsigned>(std::lround(v));
        out[i] = static_cast<T>(sizeof(T) == 2 ? eight * 257u : eight);
    }
}

MQT_BLUR_AVX2_OR_BASE(void, toTarget8,
                      (const float* __restrict sums, float toEightBits, uint8_t* __restrict out,
                       std::size_t n),
                      (sums, toEightBits, out, n), toTargetWith(sums, toEightBits, out, n);)

MQT_BLUR_AVX2_OR_BASE(void, toTarget16,
                      (const float* __restrict sums, float toEightBits, uint16_t* __restrict out,
                       std::size_t n),
                      (sums, toEightBits, out, n), toTargetWith(sums, toEightBits, out, n);)

template <typename T> void toTarget(const float* sums, float toEightBits, T* out, std::size_t n) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2);
    if constexpr (sizeof(T) == 1) {
        toTarget8(sums, toEightBits, out, n);
    } else {
        toTarget16(sums, toEightBits, out, n);
    }
}

// The float rows between the two passes: the largest buffer of the blur,
// asked for in huge pages where the system grants them, since first touches
// of small pages dominate its cost otherwise.
struct FreeDeleter {
    void operator()(float* p) const { std::free(p); }
};

std::unique_ptr<float[], FreeDeleter> floatRows(std::size_t count) {
    constexpr std::size_t kHugePage = 2u << 20;
    const std::size_t bytes = (count * sizeof(float) + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, bytes);
    if (!p) {
        throw std::bad_alloc();
    }
    ::madvise(p, bytes, MADV_HUGEPAGE);
    return std::unique_ptr<float[], FreeDeleter>(static_cast<float*>(p));
}

template <typename T> const T* rowOf(const uint8_t* base, std::size_t rowBytes, std::size_t y) {
    return reinterpret_cast<const T*>(base + y * rowBytes);
}

// Horizontal pass: each source row, edges clamped, into a row of floats
// holding the window's columns, first to first + count.
template <typename T>
void blurRows(const uint8_t* source, std::size_t rowBytes, std::size_t width, std::size_t height,
              std::size_t channels, const std::vector<float>& kernel, std::size_t first,
              std::size_t count, float* rows) {
    const std::size_t half = kernel.size() / 2;
    const std::size_t samples = count * channels;
    parallelRows(height, 8, [&](std::size_t begin, std::size_t end) {
        std::vector<float> padded((width + 2 * half) * channels);
        std::vector<const float*> taps(2 * half + 1);
        for (std::size_t k = 0; k <= 2 * half; ++k) {
            taps[k] = padded.data() + (first + k) * channels;
        }
        for (std::size_t y = begin; y < end; ++y) {
            const T* in = rowOf<T>(source, rowBytes, y);
            // The row with its end pixels repeated half times on each side.
            for (std::size_t px = 0; px < width + 2 * half; ++px) {
                const std::size_t sx = std::min(width - 1, px < half ? 0 : px - half);
                for (std::size_t c = 0; c < channels; ++c) {
                    padded[px * channels + c] = static_cast<float>(in[sx * channels + c]);
                }
            }
            sumTaps(rows + y * samples, taps.data(), half, kernel.data(), samples);
        }
    });
}

// The vertical pass's block: kColumnRows output rows of kColumnVectors
// vectors at once from the row pointers rows[0 .. 2 half + kColumnRows - 1]
// (output row r reads rows[r .. r + 2 half]), so that the taps of the block,
// a cache line of every row in reach, stay in the first-level cache while
// the sums stay in registers.
constexpr std::size_t kColumnRows = 4;
constexpr std::size_t kColumnVectors = 2;
constexpr std::size_t kColumnStrip = kColumnVectors * kLanes;

template <typename V>
[[gnu::always_inline]] inline void sumColumnBlockWith(float* __restrict out,
                                                      const float* const* rows, std::size_t half,
                                                      const float* kernel) {
    constexpr std::size_t lanes = sizeof(V) / sizeof(float);
    constexpr std::size_t vectors = kColumnStrip / lanes;
    V acc[kColumnRows][vectors] = {};
    for (std::size_t k = 0; k < half; ++k) {
        const V w = V{} + kernel[k];
        for (std::size_t r = 0; r < kColumnRows; ++r) {
            const float* a = rows[r + k];
            const float* b = rows[r + 2 * half - k];
            for (std::size_t j = 0; j < vectors; ++j) {
                acc[r][j] += w * (loadV<V>(a + j * lanes) + loadV<V>(b + j * lanes));
            }
        }
    }
    const V w = V{} + kernel[half];
    for (std::size_t r = 0; r < kColumnRows; ++r) {
        for (std::size_t j = 0; j < vectors; ++j) {
            storeV<V>(out + r * kColumnStrip + j * lanes,
                      acc[r][j] + w * loadV<V>(rows[r + half] + j * lanes));
        }
    }
}

MQT_BLUR_AVX2_OR_BASE(void, sumColumnBlock8,
                      (float* __restrict out, const float* const* rows, std::size_t half,
                       const float* kernel),
                      (out, rows, half, kernel),
                      sumColumnBlockWith<Floats>(out, rows, half, kernel);)

QMK_BLUR_AVX512 void sumColumnBlock16(float* __restrict out, const float* const* rows,
                                      std::size_t half, const float* kernel) {
    sumColumnBlockWith<Floats16>(out, rows, half, kernel);
}

void sumColumnBlock(float* out, const float* const* rows, std::size_t half, const float* kernel) {
    if (avx512()) {
        sumColumnBlock16(out, rows, half, kernel);
    } else {
        sumColumnBlock8(out, rows, half, kernel);
    }
}

#undef QMK_BLUR_AVX512
#pragma GCC diagnostic pop

// Vertical pass over the float rows (samples each, height rows) for the
// output rows top to top + count: strips of a cache line of the
// row, four output rows at a time, each result rounded to 8 bits and
// written at the target's depth, output row top at the target's first row; the
// strip's end and the range's last rows go through the row loop with the
// same sums.
template <typename T>
void blurColumns(const float* rows, std::size_t samples, std::size_t height, std::size_t top,
                 std::size_t count, const std::vector<float>& kernel, float toEightBits,
                 uint8_t* target, std::size_t rowBytes) {
    const std::size_t half = kernel.size() / 2;
    const auto h = static_cast<std::ptrdiff_t>(height);
    parallelRows(count, 16, [&](std::size_t begin, std::size_t end) {
        // rowAt[i]: the row that output row begin reads at tap i, clamped.
        const std::size_t reach = end - begin + 2 * half;
        std::vector<const float*> rowAt(reach);
        for (std::size_t i = 0; i < reach; ++i) {
            const std::ptrdiff_t sy = std::clamp(static_cast<std::ptrdiff_t>(top + begin + i) -
                                                     static_cast<std::ptrdiff_t>(half),
                                                 std::ptrdiff_t{0}, h - 1);
            rowAt[i] = rows + static_cast<std::size_t>(sy) * samples;
        }
        std::vector<const float*> taps(reach);
        float block[kColumnRows * kColumnStrip];
        std::vector<float> sums(samples);
        const std::size_t strips = samples / kColumnStrip * kColumnStrip;
        // Down each strip, so that a block finds all but its last rows in
        // the cache from the block above it.
        const std::size_t blocked = (end - begin) / kColumnRows * kColumnRows;
        for (std::size_t s0 = 0; s0 < strips; s0 += kColumnStrip) {
            for (std::size_t first = 0; first < blocked; first += kColumnRows) {
                for (std::size_t i = 0; i < 2 * half + kColumnRows; ++i) {
                    taps[i] = rowAt[first + i] + s0;
                }
                sumColumnBlock(block, taps.data(), half, kernel.data());
                for (std::size_t r = 0; r < kColumnRows; ++r) {
                    toTarget<T>(block + r * kColumnStrip, toEightBits,
                                reinterpret_cast<T*>(target + (begin + first + r) * rowBytes) + s0,
                                kColumnStrip);
                }
            }
        }
        if (strips < samples) {
            for (std::size_t first = 0; first < blocked; ++first) {
                for (std::size_t i = 0; i <= 2 * half; ++i) {
                    taps[i] = rowAt[first + i] + strips;
                }
                sumTaps(sums.data(), taps.data(), half, kernel.data(), samples - strips);
                toTarget<T>(sums.data(), toEightBits,
                            reinterpret_cast<T*>(target + (begin + first) * rowBytes) + strips,
                            samples - strips);
            }
        }
        std::size_t y = begin + blocked;
        for (; y < end; ++y) {
            for (std::size_t i = 0; i <= 2 * half; ++i) {
                taps[i] = rowAt[y - begin + i];
            }
            sumTaps(sums.data(), taps.data(), half, kernel.data(), samples);
            toTarget<T>(sums.data(), toEightBits, reinterpret_cast<T*>(target + y * rowBytes),
                        samples);
        }
    });
}

// A wide blur is made on a reduced copy: the source, its clamped edges
// carried far enough out for every tap, averaged over cells of f × f
// pixels; that copy blurred by the Gaussian that, with the cell's average
// and the linear interpolation back, spreads as far as the full blur
// (their variances add); each pixel of the window then interpolated
// between the four nearest cells. The cost of a pixel no longer grows with
// the radius, and the result stays within a level of the full blur: the
// blurred picture changes little within a cell. The cell's sums are whole
// numbers below 2^24 (16 × 16 samples of at most 65535), so they are
// exact in floats whatever order they come in.
constexpr int kReducedFromRadius = 16;
constexpr std::size_t kPixelsPerSigmaOfCell = 8;
constexpr std::size_t kLargestCell = 16;

std::size_t cellFor(int radius) {
    if (radius < kReducedFromRadius) {
        return 1;
    }
    return std::min(kLargestCell, static_cast<std::size_t>(radius) / kPixelsPerSigmaOfCell);
}

// The cell and weight of the upper neighbour for each source position 0..n
// of an axis whose first cell starts offset pixels before position 0.
struct Interpolation {
    std::vector<std::size_t> cell;
    std::vector<float> weight;
};

Interpolation interpolationFor(std::size_t first, std::size_t n, std::size_t offset,
                               std::size_t f) {
    Interpolation out;
    out.cell.resize(n);
    out.weight.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The centre of cell c sits at c f + (f - 1) / 2 - offset.
        const std::size_t twice = 2 * (first + i + offset) + 1 - f;
        out.cell[i] = twice / (2 * f);
        out.weight[i] = static_cast<float>(static_cast<double>(twice % (2 * f)) / (2.0 * f));
    }
    return out;
}

template <typename T>
void blurReduced(const uint8_t* source, std::size_t sourceRowBytes, std::size_t width,
                 std::size_t height, std::size_t channels, int radius, std::size_t f,
                 const BlurWindow& window, uint8_t* target, std::size_t targetRowBytes) {
    const double sigma = radius;
    const double cellSpread = (double(f) * f - 1.0) / 12.0 + double(f) * f / 6.0;
    const std::vector<float> kernel =
        kernelOfSigma(std::sqrt(std::max(sigma * sigma - cellSpread, 1.0)) / double(f));
    const std::size_t half = kernel.size() / 2;
    // Cells before position 0 (and past the end): the taps of every cell
    // that is read back, plus the interpolation's neighbour.
    const std::size_t margin = half + 2;
    const std::size_t offset = margin * f;
    const std::size_t cellsX = (width + 2 * offset + f - 1) / f;
    const std::size_t cellsY = (height + 2 * offset + f - 1) / f;
    const std::size_t samples = cellsX * channels;
    const std::size_t rowSamples = width * channels;
    const float scale = 1.0f / static_cast<float>(f * f);
    const auto clampTo = [](std::ptrdiff_t v, std::size_t n) {
        return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(v, 0, std::ptrdiff_t(n) - 1));
    };
    // The cells' averages, then the horizontal pass, then the vertical one.
    const auto cells = floatRows(samples * cellsY);
    const auto across = floatRows(samples * cellsY);
    const auto blurred = floatRows(samples * cellsY);
    parallelRows(cellsY, 4, [&](std::size_t begin, std::size_t end) {
        std::vector<uint32_t> sum(rowSamples);
        for (std::size_t cy = begin; cy < end; ++cy) {
            std::fill(sum.begin(), sum.end(), 0u);
            for (std::size_t dy = 0; dy < f; ++dy) {
                const std::size_t sy =
                    clampTo(std::ptrdiff_t(cy * f + dy) - std::ptrdiff_t(offset), height);
                const T* in = rowOf<T>(source, sourceRowBytes, sy);
                for (std::size_t i = 0; i < rowSamples; ++i) {
                    sum[i] += in[i];
                }
            }
            float* out = cells.get() + cy * samples;
            for (std::size_t cx = 0; cx < cellsX; ++cx) {
                for (std::size_t c = 0; c < channels; ++c) {
                    uint32_t total = 0;
                    for (std::size_t dx = 0; dx < f; ++dx) {
                        const std::size_t sx =
                            clampTo(std::ptrdiff_t(cx * f + dx) - std::ptrdiff_t(offset), width);
                        total += sum[sx * channels + c];
                    }
                    out[cx * channels + c] = static_cast<float>(total) * scale;
                }
            }
        }
    });
    parallelRows(cellsY, 8, [&](std::size_t begin, std::size_t end) {
        std::vector<float> padded((cellsX + 2 * half) * channels);
        std::vector<const float*> taps(2 * half + 1);
        for (std::size_t k = 0; k <= 2 * half; ++k) {
            taps[k] = padded.data() + k * channels;
        }
        for (std::size_t cy = begin; cy < end; ++cy) {
            const float* in = cells.get() + cy * samples;
            for (std::size_t px = 0; px < cellsX + 2 * half; ++px) {
                const std::size_t sx = clampTo(std::ptrdiff_t(px) - std::ptrdiff_t(half), cellsX);
                for (std::size_t c = 0; c < channels; ++c) {
                    padded[px * channels + c] = in[sx * channels + c];
                }
            }
            sumTaps(across.get() + cy * samples, taps.data(), half, kernel.data(), samples);
        }
    });
    parallelRows(cellsY, 8, [&](std::size_t begin, std::size_t end) {
        std::vector<const float*> taps(2 * half + 1);
        for (std::size_t cy = begin; cy < end; ++cy) {
            for (std::size_t k = 0; k <= 2 * half; ++k) {
                taps[k] = across.get() +
                          clampTo(std::ptrdiff_t(cy + k) - std::ptrdiff_t(half), cellsY) * samples;
            }
            sumTaps(blurred.get() + cy * samples, taps.data(), half, kernel.data(), samples);
        }
    });
    const Interpolation columns = interpolationFor(window.left, window.width, offset, f);
    const Interpolation rows = interpolationFor(window.top, window.height, offset, f);
    const float toEightBits = sizeof(T) == 2 ? 1.0f / 257.0f : 1.0f;
    parallelRows(window.height, 16, [&](std::size_t begin, std::size_t end) {
        std::vector<float> line(samples);
        std::vector<float> out(std::size_t{window.width} * channels);
        for (std::size_t y = begin; y < end; ++y) {
            const float* upper = blurred.get() + rows.cell[y] * samples;
            const float* lower = upper + samples;
            const float t = rows.weight[y];
            for (std::size_t i = 0; i < samples; ++i) {
                line[i] = upper[i] + t * (lower[i] - upper[i]);
            }
            for (std::size_t x = 0; x < window.width; ++x) {
                const float* left = line.data() + columns.cell[x] * channels;
                const float* right = left + channels;
                const float u = columns.weight[x];
                for (std::size_t c = 0; c < channels; ++c) {
                    out[x * channels + c] = left[c] + u * (right[c] - left[c]);
                }
            }
            toTarget<T>(out.data(), toEightBits, reinterpret_cast<T*>(target + y * targetRowBytes),
                        out.size());
        }
    });
}

template <typename T>
void blur(const uint8_t* source, std::size_t sourceRowBytes, std::size_t width, std::size_t height,
          std::size_t channels, int radius, const BlurWindow& window, uint8_t* target,
          std::size_t targetRowBytes) {
    if (const std::size_t f = cellFor(radius); f > 1) {
        blurReduced<T>(source, sourceRowBytes, width, height, channels, radius, f, window, target,
                       targetRowBytes);
        return;
    }
    const std::vector<float> kernel = kernelFor(radius);
    const std::size_t samples = std::size_t{window.width} * channels;
    const auto rows = floatRows(samples * height);
    blurRows<T>(source, sourceRowBytes, width, height, channels, kernel, window.left, window.width,
                rows.get());
    const float toEightBits = sizeof(T) == 2 ? 1.0f / 257.0f : 1.0f;
    blurColumns<T>(rows.get(), samples, height, window.top, window.height, kernel, toEightBits,
                   target, targetRowBytes);
}

} // namespace

void gaussianBlurTo8Bits(const uint8_t* source, uint8_t* target, uint32_t width, uint32_t height,
                         uint32_t channels, uint32_t bytesPerSample, std::size_t rowBytes,
                         int radius) {
    gaussianBlurWindowTo8Bits(source, rowBytes, width, height, channels, bytesPerSample, radius,
                              {0, 0, width, height}, target, rowBytes);
}

void gaussianBlurWindowTo8Bits(const uint8_t* source, std::size_t sourceRowBytes, uint32_t width,
                               uint32_t height, uint32_t channels, uint32_t bytesPerSample,
                               int radius, const BlurWindow& window, uint8_t* target,
                               std::size_t targetRowBytes) {
    if (width == 0 || height == 0 || channels == 0 || window.width == 0 || window.height == 0 ||
        window.left >= width || window.width > width - window.left || window.top >= height ||
        window.height > height - window.top) {
        return;
    }
    if (bytesPerSample == 2) {
        blur<uint16_t>(source, sourceRowBytes, width, height, channels, radius, window, target,
                       targetRowBytes);
    } else {
        blur<uint8_t>(source, sourceRowBytes, width, height, channels, radius, window, target,
                      targetRowBytes);
    }
}

} // namespace qmk::model

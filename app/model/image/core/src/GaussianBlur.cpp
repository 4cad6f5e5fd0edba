#include "GaussianBlur.h"

#include "qmk/image/PixelThreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace qmk::model {

namespace {

// Weights for offsets -half..half, summing to 1; {1} without a blur.
std::vector<float> kernelFor(int radius) {
    if (radius <= 0) {
        return {1.0f};
    }
    const double sigma = radius;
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

// out[i] += w * (a[i] + b[i]) and out[i] += w * a[i]: the inner loops of
// both passes, built for AVX2 and plain x86-64 (the same operations, no
// fused multiply-add, so either gives the same bytes).
__attribute__((target_clones("avx2", "default"))) void addPair(float* __restrict out,
                                                               const float* __restrict a,
                                                               const float* __restrict b, float w,
                                                               std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] += w * (a[i] + b[i]);
    }
}

__attribute__((target_clones("avx2", "default"))) void
addOne(float* __restrict out, const float* __restrict a, float w, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] += w * a[i];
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

// Horizontal pass: each source row, edges clamped, into a row of floats.
template <typename T>
void blurRows(const uint8_t* source, std::size_t rowBytes, std::size_t width, std::size_t height,
              std::size_t channels, const std::vector<float>& kernel, float* rows) {
    const std::size_t half = kernel.size() / 2;
    const std::size_t samples = width * channels;
    parallelRows(height, 8, [&](std::size_t begin, std::size_t end) {
        std::vector<float> padded((width + 2 * half) * channels);
        for (std::size_t y = begin; y < end; ++y) {
            const T* in = rowOf<T>(source, rowBytes, y);
            // The row with its end pixels repeated half times on each side.
            for (std::size_t px = 0; px < width + 2 * half; ++px) {
                const std::size_t sx = std::min(width - 1, px < half ? 0 : px - half);
                for (std::size_t c = 0; c < channels; ++c) {
                    padded[px * channels + c] = static_cast<float>(in[sx * channels + c]);
                }
            }
            float* out = rows + y * samples;
            std::fill(out, out + samples, 0.0f);
            // The kernel is symmetric: taps k and 2 half - k share a weight.
            for (std::size_t k = 0; k < half; ++k) {
                addPair(out, padded.data() + k * channels,
                        padded.data() + (2 * half - k) * channels, kernel[k], samples);
            }
            addOne(out, padded.data() + half * channels, kernel[half], samples);
        }
    });
}

// Vertical pass over the float rows, in strips of the row that stay in cache,
// each result rounded to 8 bits and written at the target's depth.
template <typename T>
void blurColumns(const float* rows, std::size_t width, std::size_t height, std::size_t channels,
                 const std::vector<float>& kernel, float toEightBits, uint8_t* target,
                 std::size_t rowBytes) {
    constexpr std::size_t kStrip = 1024;
    const std::size_t half = kernel.size() / 2;
    const std::size_t samples = width * channels;
    const auto h = static_cast<std::ptrdiff_t>(height);
    parallelRows(height, 16, [&](std::size_t begin, std::size_t end) {
        std::vector<float> accumulator(kStrip);
        float* __restrict acc = accumulator.data();
        for (std::size_t s0 = 0; s0 < samples; s0 += kStrip) {
            const std::size_t n = std::min(kStrip, samples - s0);
            for (std::size_t y = begin; y < end; ++y) {
                std::fill(acc, acc + n, 0.0f);
                const auto rowAt = [&](std::size_t k) {
                    const std::ptrdiff_t sy = std::clamp(static_cast<std::ptrdiff_t>(y + k) -
                                                             static_cast<std::ptrdiff_t>(half),
                                                         std::ptrdiff_t{0}, h - 1);
                    return rows + static_cast<std::size_t>(sy) * samples + s0;
                };
                for (std::size_t k = 0; k < half; ++k) {
                    addPair(acc, rowAt(k), rowAt(2 * half - k), kernel[k], n);
                }
                addOne(acc, rowAt(half), kernel[half], n);
                T* out = reinterpret_cast<T*>(target + y * rowBytes) + s0;
                for (std::size_t i = 0; i < n; ++i) {
                    const float v = std::clamp(acc[i] * toEightBits, 0.0f, 255.0f);
                    const auto eight = static_cast<unsigned>(std::lround(v));
                    out[i] = static_cast<T>(sizeof(T) == 2 ? eight * 257u : eight);
                }
            }
        }
    });
}

template <typename T>
void blur(const uint8_t* source, uint8_t* target, std::size_t width, std::size_t height,
          std::size_t channels, std::size_t rowBytes, int radius) {
    const std::vector<float> kernel = kernelFor(radius);
    const auto rows = floatRows(width * height * channels);
    blurRows<T>(source, rowBytes, width, height, channels, kernel, rows.get());
    const float toEightBits = sizeof(T) == 2 ? 1.0f / 257.0f : 1.0f;
    blurColumns<T>(rows.get(), width, height, channels, kernel, toEightBits, target, rowBytes);
}

} // namespace

void gaussianBlurTo8Bits(const uint8_t* source, uint8_t* target, uint32_t width, uint32_t height,
                         uint32_t channels, uint32_t bytesPerSample, std::size_t rowBytes,
                         int radius) {
    if (width == 0 || height == 0 || channels == 0) {
        return;
    }
    if (bytesPerSample == 2) {
        blur<uint16_t>(source, target, width, height, channels, rowBytes, radius);
    } else {
        blur<uint8_t>(source, target, width, height, channels, rowBytes, radius);
    }
}

} // namespace qmk::model

/*
 * Blurs an interleaved image of 8 or 16 bits per sample with a Gaussian, split into a horizontal
 * and a vertical pass that use the same kernel. The first pass turns the source into a float
 * buffer of the whole image, and the second reads that buffer and writes the target. The passes
 * can't be swapped or overlapped, because a target row draws on float rows above and below it,
 * which other work ranges may have filled. Both passes repeat the edge pixels outward. The target
 * keeps the source's sample size and row stride, but its values are reduced to 256 levels.
 */
#include "GaussianBlur.h"

#include "qmk/image/PixelThreads.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace qmk::model {

namespace {

// Weights for offsets -half..half, summing to 1; {1} without a blur.
std::vector<float> kernelFor(int radius) {
    if (radius <= 0) {
        return {1.0f};
    }
    const double sigma = radius;
    // Three sigmas on each side hold nearly all of the curve. Radius 2 gives half = 6 and so 13
    // weights.
    const int half = static_cast<int>(std::ceil(3.0 * sigma));
    std::vector<double> w(static_cast<std::size_t>(2 * half + 1));
    double sum = 0.0;
    for (int k = -half; k <= half; ++k) {
        w[static_cast<std::size_t>(k + half)] = std::exp(-(k * 1.0 * k) / (2.0 * sigma * sigma));
        sum += w[static_cast<std::size_t>(k + half)];
    }
    // Dividing by the sum of the cut-off curve keeps flat areas at their brightness. The sum is
    // built in double, and only the finished weights become float.
    std::vector<float> out(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        out[i] = static_cast<float>(w[i] / sum);
    }
    return out;
}

// The stride is in bytes, so the offset is added before the cast. Each row start has to be
// suitably aligned for T.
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
                // With width 4 and half 2, px 0 to 7 reads source pixels 0, 0, 0, 1, 2, 3, 3, 3.
                // The width must not be 0, or width - 1 would wrap; gaussianBlurTo8Bits returns
                // before that.
                const std::size_t sx = std::min(width - 1, px < half ? 0 : px - half);
                for (std::size_t c = 0; c < channels; ++c) {
                    padded[px * channels + c] = static_cast<float>(in[sx * channels + c]);
                }
            }
            float* out = rows + y * samples;
            std::fill(out, out + samples, 0.0f);
            for (std::size_t k = 0; k < kernel.size(); ++k) {
                const float wk = kernel[k];
                // Moving the padded row on by k pixels lines weight k up with source pixel x + k -
                // half, so the inner loop needs no edge test.
                const float* p = padded.data() + k * channels;
                for (std::size_t i = 0; i < samples; ++i) {
                    out[i] += wk * p[i];
                }
            }
        }
    });
}

// Vertical pass over the float rows, in strips of the row that stay in cache,
// each result rounded to 8 bits and written at the target's depth.
template <typename T>
void blurColumns(const float* rows, std::size_t width, std::size_t height, std::size_t channels,
                 const std::vector<float>& kernel, float toEightBits, uint8_t* target,
                 std::size_t rowBytes) {
    // Counted in samples, not pixels. A strip may end in the middle of a pixel, which does no harm
    // because each sample is summed on its own.
    constexpr std::size_t kStrip = 1024;
    const std::size_t half = kernel.size() / 2;
    const std::size_t samples = width * channels;
    const auto h = static_cast<std::ptrdiff_t>(height);
    parallelRows(height, 16, [&](std::size_t begin, std::size_t end) {
        std::vector<float> acc(kStrip);
        for (std::size_t s0 = 0; s0 < samples; s0 += kStrip) {
            const std::size_t n = std::min(kStrip, samples - s0);
            for (std::size_t y = begin; y < end; ++y) {
                std::fill(acc.begin(), acc.begin() + static_cast<std::ptrdiff_t>(n), 0.0f);
                for (std::size_t k = 0; k < kernel.size(); ++k) {
                    // Signed arithmetic is needed here: with y = 0 and half = 6 the first taps
                    // fall on rows -6 to -1, and the clamp turns them all into row 0.
                    const std::ptrdiff_t sy = std::clamp(
                        static_cast<std::ptrdiff_t>(y + k) - static_cast<std::ptrdiff_t>(half),
                        std::ptrdiff_t{0}, h - 1);
                    const float wk = kernel[k];
                    const float* p = rows + static_cast<std::size_t>(sy) * samples + s0;
                    for (std::size_t i = 0; i < n; ++i) {
                        acc[i] += wk * p[i];
                    }
                }
                T* out = reinterpret_cast<T*>(target + y * rowBytes) + s0;
                for (std::size_t i = 0; i < n; ++i) {
                    // A 16-bit sample of 33000 becomes about 128.4, rounds to 128 and is stored as
                    // 128 * 257 = 32896. The factor 257 maps 255 to exactly 65535, so white stays
                    // white.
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
    // Holds the whole image as floats: 6000 x 4000 pixels with 3 channels take 288,000,000 bytes.
    std::vector<float> rows(width * height * channels);
    blurRows<T>(source, rowBytes, width, height, channels, kernel, rows.data());
    const float toEightBits = sizeof(T) == 2 ? 1.0f / 257.0f : 1.0f;
    blurColumns<T>(rows.data(), width, height, channels, kernel, toEightBits, target, rowBytes);
}

} // namespace

// An image with no pixels or channels leaves the target untouched. A radius of 0 or less still
// runs both passes with a single weight of 1, so the reduction to 8 bits takes place without a
// blur.
void gaussianBlurTo8Bits(const uint8_t* source, uint8_t* target, uint32_t width, uint32_t height,
                         uint32_t channels, uint32_t bytesPerSample, std::size_t rowBytes,
                         int radius) {
    if (width == 0 || height == 0 || channels == 0) {
        return;
    }
    // Any sample size other than 2 is handled as one byte.
    if (bytesPerSample == 2) {
        blur<uint16_t>(source, target, width, height, channels, rowBytes, radius);
    } else {
        blur<uint8_t>(source, target, width, height, channels, rowBytes, radius);
    }
}

} // namespace qmk::model

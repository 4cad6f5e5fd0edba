// The separable filters (the Gaussian among them) and the bicubic scaler in
// pieces of rows on the pool, against their whole-image loops on the calling
// thread (kept here as the reference): the same bytes on photo-like images
// of every element type at one, three and all threads.
#include "image_processing/PixelStore.h"
#include "vrl/image_processing/GaussianFilter.h"
#include "vrl/image_processing/ImageScalingBicubic.h"

#include "mqt_test/HdrScene.h"
#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// One photo-like plane (or all three channels) of a scene with a dark and a
// bright area, texture and noise, at the type's scale (0..1 for float).
template <typename T>
vrl::Matrix piecesPhoto(int rows, int cols, int channels, vrl::MAT_TYPE type, double scale) {
    // The scene holds three interleaved 16-bit samples per pixel whatever the matrix has, hence
    // the stride of 3 when reading. A one-channel matrix takes the first sample of each pixel, and
    // channels must not exceed 3.
    const std::vector<uint16_t> px = mqt_test::hdrScene(uint32_t(cols), uint32_t(rows), 4, 0.7);
    // A fixed seed, started afresh on each call, makes the noise repeatable: photos of one size
    // and channel count get the same noise in every element type.
    std::mt19937 rng(99);
    vrl::Matrix m(rows, cols, type);
    for (int y = 0; y < rows; ++y) {
        T* row = m.ptr<T>(y);
        for (int x = 0; x < cols; ++x) {
            for (int k = 0; k < channels; ++k) {
                // The noise lies within 1000 * 2e-5 = 0.02 of the scene value. The remainder
                // becomes a double before 1000 is subtracted, since the generator returns an
                // unsigned number and 5 - 1000 would wrap around.
                const double v = px[(size_t(y) * cols + x) * 3 + k] / 65535.0 +
                                 (double(rng() % 2001) - 1000.0) * 2e-5;
                // Noise can push a value just outside 0..1. Clamping comes before the scaling and
                // the cast, because converting an out-of-range double to an integer type is
                // undefined.
                row[x * channels + k] = static_cast<T>(std::clamp(v, 0.0, 1.0) * scale);
            }
        }
    }
    return m;
}

// The separable convolution as one loop over the whole image.
template <typename T>
vrl::Matrix piecesReferenceConvolve(const vrl::ImageFilterVH& f, const vrl::Matrix& source) {
    using namespace vrl::detail;
    const int rows = source.rows();
    const int cols = source.cols();
    vrl::Matrix target(rows, cols, source.type());
    // The weights and offsets come from the filter under test, so a comparison with this loop
    // checks how rows are computed and divided, not how the kernel is made.
    const auto& hw = f.horizontalWeights();
    const auto& vw = f.verticalWeights();
    std::vector<int> hOff(hw.size()), vOff(vw.size());
    int padLeft = 0, padRight = 0;
    for (std::size_t i = 0; i < hw.size(); ++i) {
        // Offsets are limited to the image size, which bounds the padding when the kernel is wider
        // than the image: with 37 columns an offset of 40 becomes 36.
        hOff[i] = std::clamp(f.horizontalOffsets()[i], -(cols - 1), cols - 1);
        // The padding is as wide as the furthest offset on each side, which keeps padLeft +
        // hOff[i] + x inside the row. With offsets -2 to 2 the index runs from 0 to cols + 3, the
        // last element of cols + 4.
        padLeft = std::max(padLeft, -hOff[i]);
        padRight = std::max(padRight, hOff[i]);
    }
    for (std::size_t i = 0; i < vw.size(); ++i)
        vOff[i] = std::clamp(f.verticalOffsets()[i], -(rows - 1), rows - 1);
    // Every horizontal row once, in the source's element type.
    std::vector<T> horizontal(size_t(rows) * cols);
    std::vector<double> padded(size_t(padLeft) + cols + padRight);
    std::vector<double> sum(static_cast<size_t>(cols));
    for (int r = 0; r < rows; ++r) {
        LoadPaddedRow(source.ptr<T>(r), cols, padLeft, padRight, padded.data());
        std::fill(sum.begin(), sum.end(), 0.0);
        // Each weight is added in turn to the whole row of sums. The order of the weights matters,
        // since floating-point addition in another order can round differently and the comparison
        // is byte for byte.
        for (std::size_t i = 0; i < hw.size(); ++i)
            for (int x = 0; x < cols; ++x)
                sum[x] += hw[i] * padded[size_t(padLeft + hOff[i] + x)];
        StoreRow(sum.data(), &horizontal[size_t(r) * cols], size_t(cols));
    }
    // The vertical pass starts only when all horizontal rows exist, because a positive offset
    // reads rows below y.
    for (int y = 0; y < rows; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (std::size_t i = 0; i < vw.size(); ++i) {
            const T* in = &horizontal[size_t(ClampIndex(int64_t(y) + vOff[i], rows - 1)) * cols];
            for (int x = 0; x < cols; ++x)
                sum[x] += vw[i] * static_cast<double>(in[x]);
        }
        StoreRow(sum.data(), target.ptr<T>(y), size_t(cols));
    }
    return target;
}

// Cubic through four neighbours, with t the position between b and c: t = 0 gives b and t = 1
// gives c. For 0, 10, 20, 30 at t = 0.5 the t2 and t3 terms vanish and the result is 10 + 0.5 * 10
// = 15.
inline double piecesCubic(double a, double b, double c, double d, double t, double t2, double t3) {
    const double A = a - b;
    const double C = c - b;
    const double D = (d - b) / 6.0;
    return b + t * (-A / 3.0 + C - D) + t2 * (A / 2.0 + C / 2.0) + t3 * (-A / 6.0 - C / 2.0 + D);
}

// The bicubic enlargement as one loop: every horizontal row once, in float.
template <typename T>
vrl::Matrix piecesReferenceBicubic(const vrl::ImageScalingBicubic& s, const vrl::Matrix& source) {
    // There is one parameter entry for each target column and row, so their counts give the target
    // size. The entries hold pixel indexes, which the loops multiply by the channel count
    // (columns) or the row length n (rows).
    const auto& hp = s.horizontalParams();
    const auto& vp = s.verticalParams();
    const int r = int(vp.size()), c = int(hp.size()), ch = source.channels();
    const size_t n = size_t(c) * ch;
    // Horizontal results stay in float, neither rounded nor clamped to the element type, so an
    // overshoot still counts in the vertical pass. Keeping doubles instead could change the last
    // bits.
    std::vector<float> horizontal(size_t(source.rows()) * n);
    for (int y = 0; y < source.rows(); ++y) {
        const T* in = source.ptr<T>(y);
        for (int x = 0; x < c; ++x) {
            const auto& p = hp[x];
            for (int k = 0; k < ch; ++k)
                horizontal[y * n + size_t(x) * ch + k] = static_cast<float>(
                    piecesCubic(in[p.indexM1 * ch + k], in[p.index0 * ch + k],
                                in[p.index1 * ch + k], in[p.index2 * ch + k], p.t, p.t2, p.t3));
        }
    }
    vrl::Matrix target(r, c, source.type());
    for (int y = 0; y < r; ++y) {
        const auto& p = vp[y];
        T* out = target.ptr<T>(y);
        // The cubic can leave the range of its inputs: 0, 255, 255, 0 at t = 0.5 gives 255 + 63.75
        // - 31.875 = 286.875, so the store has to saturate for 8-bit pixels. Channels need no
        // separate loop here, as a sample's neighbours above and below share its index i.
        for (size_t i = 0; i < n; ++i)
            out[i] = vrl::detail::SaturateStore<T>(piecesCubic(
                horizontal[p.indexM1 * n + i], horizontal[p.index0 * n + i],
                horizontal[p.index1 * n + i], horizontal[p.index2 * n + i], p.t, p.t2, p.t3));
    }
    return target;
}

bool piecesSameBytes(const vrl::Matrix& a, const vrl::Matrix& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols() || a.type() != b.type())
        return false;
    // Bytes of pixels in one row, for example 611 * 1 * 2 = 1222 for a 16-bit plane. Rows are
    // compared one by one through ptr(), so any bytes between rows play no part. The fallback of 4
    // bytes fits the float images used here.
    const size_t rowBytes = size_t(a.cols()) * a.channels() *
                            (a.depth() == vrl::D8U    ? 1
                             : a.depth() == vrl::D16U ? 2
                                                      : 4);
    for (int y = 0; y < a.rows(); ++y)
        if (std::memcmp(a.ptr<uint8_t>(y), b.ptr<uint8_t>(y), rowBytes) != 0)
            return false;
    return true;
}

// run(out) at one, three and all threads gives the bytes of expected.
template <typename Run> void piecesExpectAtEveryCount(const vrl::Matrix& expected, Run&& run) {
    // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound of 1.
    for (const std::string& threads :
         {std::string("1"), std::string("3"),
          std::to_string(std::max(1u, std::thread::hardware_concurrency()))}) {
        // A named object, so that it lives until the end of the pass and covers the run() call.
        const mqt_test::ThreadCount scope(threads.c_str());
        // A new matrix for each count, so the result of an earlier count cannot stand in for this
        // one.
        vrl::Matrix out;
        run(out);
        EXPECT_TRUE(piecesSameBytes(out, expected)) << threads << " threads";
    }
}

} // namespace

TEST(PoolPieces, GaussianBlurGivesTheBytesOfTheWholeImageLoop) {
    // Besides a larger image there is a tall, narrow one and one of only 5 rows, where even small
    // vertical offsets reach past the top or bottom.
    struct Size {
        int rows, cols;
    } sizes[] = {{467, 611}, {900, 37}, {5, 300}};
    for (const Size& sz : sizes) {
        const vrl::Matrix photos[] = {
            piecesPhoto<unsigned char>(sz.rows, sz.cols, 1, vrl::D8UC1, 255.0),
            piecesPhoto<unsigned short>(sz.rows, sz.cols, 1, vrl::D16UC1, 65535.0),
            piecesPhoto<float>(sz.rows, sz.cols, 1, vrl::D32FC1, 1.0)};
        for (double sigma : {1.0, 2.0, 3.3}) {
            const vrl::GaussianFilter blur(sigma);
            for (const vrl::Matrix& photo : photos) {
                SCOPED_TRACE(testing::Message() << sz.rows << " x " << sz.cols << ", depth "
                                                << photo.depth() << ", sigma " << sigma);
                vrl::Matrix expected;
                // The argument only carries the element type: decltype(element) picks the
                // reference's template and the value is not read. The reference is made once per
                // photo and sigma, then compared at every thread count.
                vrl::detail::DispatchFilterDepth<false>(photo, [&](auto element) {
                    expected = piecesReferenceConvolve<decltype(element)>(blur, photo);
                });
                piecesExpectAtEveryCount(expected, [&](vrl::Matrix& out) { blur(photo, out); });
            }
        }
    }
}

TEST(PoolPieces, BicubicEnlargementGivesTheBytesOfTheWholeImageLoop) {
    // The cases enlarge both directions about four times, then almost only the rows (50 to 700,
    // but 40 to 41 columns), then an image of 3 rows, fewer than the four neighbours the cubic
    // takes.
    struct Case {
        int rows, cols, toRows, toCols;
    } cases[] = {{201, 303, 803, 1207}, {50, 40, 700, 41}, {3, 90, 7, 180}};
    for (const Case& c : cases) {
        const vrl::Matrix photos[] = {
            piecesPhoto<unsigned char>(c.rows, c.cols, 3, vrl::D8UC3, 255.0),
            piecesPhoto<unsigned short>(c.rows, c.cols, 3, vrl::D16UC3, 65535.0),
            piecesPhoto<float>(c.rows, c.cols, 1, vrl::D32FC1, 1.0)};
        // Size takes rows first, then columns. One scaler serves the three-channel and the
        // one-channel photos, as its parameters do not depend on the channel count.
        const vrl::ImageScalingBicubic scaler(vrl::Size(c.rows, c.cols),
                                              vrl::Size(c.toRows, c.toCols));
        for (const vrl::Matrix& photo : photos) {
            SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols << " to " << c.toRows
                                            << " x " << c.toCols << ", depth " << photo.depth());
            vrl::Matrix expected;
            vrl::detail::DispatchScalerDepth(photo.depth(), [&](auto element) {
                expected = piecesReferenceBicubic<decltype(element)>(scaler, photo);
            });
            piecesExpectAtEveryCount(expected, [&](vrl::Matrix& out) { scaler(photo, out); });
        }
    }
}

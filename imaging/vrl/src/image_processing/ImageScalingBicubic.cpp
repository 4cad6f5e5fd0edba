// Bicubic enlargement in a horizontal and a vertical pass.
#include "vrl/image_processing/ImageScalingBicubic.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>

namespace vrl {

namespace {

// The cubic through a, b, c, d at -1, 0, 1, 2, evaluated at t.
inline double Cubic(double a, double b, double c, double d, double t, double t2, double t3) {
    const double A = a - b;
    const double C = c - b;
    const double D = (d - b) / 6.0;
    return b + t * (-A / 3.0 + C - D) + t2 * (A / 2.0 + C / 2.0) + t3 * (-A / 6.0 - C / 2.0 + D);
}

} // namespace

ImageScalingBicubic::ImageScalingBicubic(const Size& sourceSize, const Size& targetSize) {
    Initialize(sourceSize, targetSize);
}

void ImageScalingBicubic::Initialize(const Size& sourceSize, const Size& targetSize) {
    CalculateParam(sourceSize.cols, targetSize.cols, horizontal_);
    CalculateParam(sourceSize.rows, targetSize.rows, vertical_);
}

void ImageScalingBicubic::CalculateParam(int n, int m, Vector<INTERPOLATION_PARAMS>& params) const {
    Vector<INTERPOLATION_PARAMS> out;
    out.Create(m > 0 ? static_cast<uint64_t>(m) : 0);
    const int last = n > 0 ? n - 1 : 0;
    for (int k = 0; k < m; ++k) {
        INTERPOLATION_PARAMS& p = out[k];
        int64_t i0 = 0;
        double t = 0.0;
        // A target axis of one sample sits on the first source sample.
        if (m > 1) {
            const int64_t q = int64_t(k) * last;
            i0 = q / (m - 1);
            t = double(q - i0 * (m - 1)) / double(m - 1);
        }
        p.index0 = static_cast<int32_t>(i0);
        p.indexM1 = static_cast<int32_t>(i0 - 1 > 0 ? i0 - 1 : 0);
        p.index1 = static_cast<int32_t>(i0 + 1 < last ? i0 + 1 : last);
        p.index2 = static_cast<int32_t>(i0 + 2 < last ? i0 + 2 : last);
        p.t = t;
        p.t2 = t * t;
        p.t3 = t * t * t;
    }
    params = out;
}

void ImageScalingBicubic::operator()(const Matrix& source, Matrix& target, const Size& sizeNew) {
    Initialize(source.size(), sizeNew);
    (*this)(source, target);
}

void ImageScalingBicubic::operator()(const Matrix& sourceIn, Matrix& target) const {
    const int r = static_cast<int>(vertical_.size());
    const int c = static_cast<int>(horizontal_.size());
    if (r < 1 || c < 1) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ImageScalingBicubic::operator(), sizeNew must be greater than 0");
    }
    // Hold the source: the target may be the same matrix and is re-created.
    const Matrix source(sourceIn);
    if (r < source.rows() || c < source.cols()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ImageScalingBicubic::operator(), reduction is not allowed");
    }
    if (r == source.rows() && c == source.cols()) {
        source.CloneTo(target);
        return;
    }
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(
            Exception::ARGUMENT_ERROR,
            "Error in ImageScalingBicubic::operator(), data type must be D8U/D16U/D32F");
    }
    // The stored records must address samples this source has.
    if (source.rows() < 1 || source.cols() < 1 || source.data() == nullptr ||
        horizontal_[c - 1].index2 >= source.cols() || vertical_[r - 1].index2 >= source.rows()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageScalingBicubic::operator(), src size does not match the "
                        "initialized size");
    }
    detail::DispatchScalerDepth(
        depth, [&](auto element) { ConvertScale<decltype(element)>(source, target); });
}

template <typename T>
void ImageScalingBicubic::ConvertScale(const Matrix& source, Matrix& target) const {
    const int r = static_cast<int>(vertical_.size());
    const int c = static_cast<int>(horizontal_.size());
    const int ch = source.channels();
    const std::size_t n = static_cast<std::size_t>(c) * ch;

    // Vertical pass over whole rows, stored saturated, in pieces of output
    // rows on the pool. Each piece keeps the float temporary of the
    // horizontal pass as a ring of the four rows one output row reads (they
    // are consecutive source rows, and the records only move down); values
    // are stored unclamped. A row's result does not depend on the piece, so
    // the bytes are the same at any thread count.
    target.Create(r, c, source.type());
    auto scaleRow = [&](int y, float* out) {
        const T* in = source.ptr<T>(y);
        for (int x = 0; x < c; ++x) {
            const INTERPOLATION_PARAMS& p = horizontal_[x];
            const T* a = in + static_cast<std::size_t>(p.indexM1) * ch;
            const T* b = in + static_cast<std::size_t>(p.index0) * ch;
            const T* cc = in + static_cast<std::size_t>(p.index1) * ch;
            const T* d = in + static_cast<std::size_t>(p.index2) * ch;
            float* o = out + static_cast<std::size_t>(x) * ch;
            for (int k = 0; k < ch; ++k) {
                o[k] = static_cast<float>(Cubic(a[k], b[k], cc[k], d[k], p.t, p.t2, p.t3));
            }
        }
    };
    // A piece scales up to three source rows above its first output row
    // again, so pieces are at least 16 rows high.
    constexpr int64_t kBlockRows = 16;
    const int64_t blocks = (r + kBlockRows - 1) / kBlockRows;
    ParallelRange(
        0, blocks, kBlockRows * int64_t(n) * 2, [&](int64_t firstBlock, int64_t lastBlock) {
            detail::HorizontalRowRing<4> ring(n);
            const int last = int(std::min<int64_t>(r, lastBlock * kBlockRows));
            for (int y = int(firstBlock * kBlockRows); y < last; ++y) {
                const INTERPOLATION_PARAMS& p = vertical_[y];
                const float* a = ring.Row(p.indexM1, scaleRow);
                const float* b = ring.Row(p.index0, scaleRow);
                const float* cc = ring.Row(p.index1, scaleRow);
                const float* d = ring.Row(p.index2, scaleRow);
                T* out = target.ptr<T>(y);
                const double t = p.t;
                const double t2 = p.t2;
                const double t3 = p.t3;
                for (std::size_t i = 0; i < n; ++i) {
                    out[i] = detail::SaturateStore<T>(Cubic(a[i], b[i], cc[i], d[i], t, t2, t3));
                }
            }
        });
}

} // namespace vrl

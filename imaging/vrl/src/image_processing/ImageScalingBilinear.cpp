// Bilinear scaling in a horizontal and a vertical pass.
#include "vrl/image_processing/ImageScalingBilinear.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

namespace vrl {

ImageScalingBilinear::ImageScalingBilinear(const Size& sourceSize, const Size& targetSize) {
    Initialize(sourceSize, targetSize);
}

void ImageScalingBilinear::Initialize(const Size& sourceSize, const Size& targetSize) {
    CalculateParam(sourceSize.cols, targetSize.cols, horizontal_);
    CalculateParam(sourceSize.rows, targetSize.rows, vertical_);
}

void ImageScalingBilinear::CalculateParam(int n, int m,
                                          Vector<INTERPOLATION_PARAMS>& params) const {
    Vector<INTERPOLATION_PARAMS> out;
    out.Create(m > 0 ? static_cast<uint64_t>(m) : 0);
    const double ratio = (m > 1 && n > 1) ? double(n - 1) / double(m - 1) : 0.0;
    for (int k = 0; k < m; ++k) {
        INTERPOLATION_PARAMS& p = out[k];
        if (n <= 1) {
            p = {0, 0, 1.0, 0.0};
        } else if (m == 1) {
            p = {0, 1, 1.0, 0.0};
        } else if (n == m) {
            p = {k, k, 1.0, 0.0};
        } else {
            const double pos = k * ratio;
            int i0 = static_cast<int>(pos);
            i0 = i0 > n - 1 ? n - 1 : i0;
            const double f = pos - i0;
            p.index0 = i0;
            p.index1 = i0 + 1 < n - 1 ? i0 + 1 : n - 1;
            p.weight0 = 1.0 - f;
            p.weight1 = f;
        }
    }
    params = out;
}

void ImageScalingBilinear::operator()(const Matrix& source, Matrix& target, const Size& sizeNew) {
    Initialize(source.size(), sizeNew);
    (*this)(source, target);
}

void ImageScalingBilinear::operator()(const Matrix& sourceIn, Matrix& target) const {
    const int r = static_cast<int>(vertical_.size());
    const int c = static_cast<int>(horizontal_.size());
    if (r < 1 || c < 1) {
        throw Exception(
            Exception::PARAMETER_ERROR,
            "Error in ImageScalingBilinear operator(), new size must be greater than 0");
    }
    // Hold the source: the target may be the same matrix and is re-created.
    const Matrix source(sourceIn);
    if (r == source.rows() && c == source.cols()) {
        source.CloneTo(target);
        return;
    }
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(
            Exception::ARGUMENT_ERROR,
            "Error in ImageScalingBilinear operator(), data depth must be D8U/D16U/D32F");
    }
    if (source.rows() < 1 || source.cols() < 1 || source.data() == nullptr) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageScalingBilinear operator(), src is invalid");
    }
    detail::DispatchScalerDepth(
        depth, [&](auto element) { ConvertScale<decltype(element)>(source, target); });
}

template <typename T>
void ImageScalingBilinear::ConvertScale(const Matrix& source, Matrix& target) const {
    const int r = static_cast<int>(vertical_.size());
    const int c = static_cast<int>(horizontal_.size());
    const int ch = source.channels();
    const std::size_t n = static_cast<std::size_t>(c) * ch;

    // The records are recomputed for this source; the stored ones only fix
    // the target size.
    Vector<INTERPOLATION_PARAMS> hp;
    Vector<INTERPOLATION_PARAMS> vp;
    CalculateParam(source.cols(), c, hp);
    CalculateParam(source.rows(), r, vp);

    // The float temporary of the horizontal pass, kept as a ring of the two
    // consecutive rows one output row reads, so a reduction scales only the
    // rows it uses. Pieces of output rows on the pool, each with its own
    // ring: every row is made from the same two scaled rows at any thread
    // count.
    auto scaleRow = [&](int y, float* out) {
        const T* in = source.ptr<T>(y);
        for (int x = 0; x < c; ++x) {
            const INTERPOLATION_PARAMS& p = hp[x];
            const T* s0 = in + static_cast<std::size_t>(p.index0) * ch;
            const T* s1 = in + static_cast<std::size_t>(p.index1) * ch;
            float* o = out + static_cast<std::size_t>(x) * ch;
            for (int k = 0; k < ch; ++k) {
                o[k] = static_cast<float>(double(s0[k]) * p.weight0 + double(s1[k]) * p.weight1);
            }
        }
    };

    target.Create(r, c, source.type());
    ParallelRange(0, r, int64_t(n) * 2, [&](int64_t first, int64_t last) {
        detail::HorizontalRowRing<2> ring(n);
        for (int y = int(first); y < int(last); ++y) {
            const INTERPOLATION_PARAMS& p = vp[y];
            const float* t0 = ring.Row(p.index0, scaleRow);
            const float* t1 = ring.Row(p.index1, scaleRow);
            T* out = target.ptr<T>(y);
            const double w0 = p.weight0;
            const double w1 = p.weight1;
            for (std::size_t i = 0; i < n; ++i) {
                out[i] = detail::SaturateStore<T>(w0 * double(t0[i]) + w1 * double(t1[i]));
            }
        }
    });
}

} // namespace vrl

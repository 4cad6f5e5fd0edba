// A 3-D lookup table of colours with tetrahedral interpolation.
#include "vrl/image_processing/Lut3D.h"

#include "qmk/base/Compiler.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/ImageConverter.h"

#include <immintrin.h>
#include <limits>

namespace vrl {

namespace {

void EnsureReady(const TetrahedralInterpolation<double>& interp) {
    if (!interp.isInitialized()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Lut3D::operator(), table must be initialized");
    }
}

// One row of an integer image with AVX2: the three values of a pixel in
// the lanes of one vector, each corner a masked load of its three values
// (the last node has none after it), each lane the same multiplies and adds
// in the same order as InterpolateCodes (no fused multiply-add), stored as
// StorePixelValue stores them (NaN to 0, clamped, truncated).
// With codeOf, each value is first replaced by its entry there.
template <typename T>
__attribute__((target("avx2"))) void MapRowAvx2(const TetrahedralInterpolation<double>& interp,
                                                const T* in, T* out, int cols,
                                                const T* codeOf = nullptr) {
    const __m256i three = _mm256_set_epi64x(0, -1, -1, -1);
    const __m256d zero = _mm256_setzero_pd();
    const __m256d top = _mm256_set1_pd(static_cast<double>(std::numeric_limits<T>::max()));
    for (int x = 0; x < cols; ++x) {
        T pixel[3] = {in[3 * x], in[3 * x + 1], in[3 * x + 2]};
        if (codeOf != nullptr) {
            pixel[0] = codeOf[pixel[0]];
            pixel[1] = codeOf[pixel[1]];
            pixel[2] = codeOf[pixel[2]];
        }
        const auto c = interp.CodeCorners(pixel);
        const __m256d p000 = _mm256_maskload_pd(c.p000, three);
        const __m256d p1 = _mm256_maskload_pd(c.p1, three);
        const __m256d p2 = _mm256_maskload_pd(c.p2, three);
        const __m256d p111 = _mm256_maskload_pd(c.p111, three);
        const __m256d first = _mm256_add_pd(_mm256_mul_pd(p1, _mm256_set1_pd(c.w2)),
                                            _mm256_mul_pd(p000, _mm256_set1_pd(c.w1)));
        const __m256d second = _mm256_add_pd(_mm256_mul_pd(p2, _mm256_set1_pd(c.w3)), first);
        const __m256d sum = _mm256_add_pd(_mm256_mul_pd(p111, _mm256_set1_pd(c.w4)), second);
        // max takes its second operand for NaN: 0.
        const __m256d clamped = _mm256_min_pd(_mm256_max_pd(sum, zero), top);
        const __m128i whole = _mm256_cvttpd_epi32(clamped);
        out[3 * x] = static_cast<T>(_mm_cvtsi128_si32(whole));
        out[3 * x + 1] = static_cast<T>(_mm_extract_epi32(whole, 1));
        out[3 * x + 2] = static_cast<T>(_mm_extract_epi32(whole, 2));
    }
}

// The image loop of the frame for integer images, with the cells and
// fractions of the codes read from the interpolator's tables.
template <typename T>
void MapIntegerImage(const TetrahedralInterpolation<double>& interp, const Matrix& source,
                     Matrix& target) {
    if (target.rows() != source.rows() || target.cols() != source.cols() ||
        target.type() != source.type()) {
        target.Create(source.rows(), source.cols(), source.type());
    }
    if (source.data() == nullptr || target.data() == nullptr) {
        return;
    }
    const int cols = source.cols();
    static const bool avx2 = qmk::base::cpu::avx2();
    ParallelFor(source, [&](int row) {
        const T* in = source.ptr<T>(row);
        T* out = target.ptr<T>(row);
        if (avx2) {
            MapRowAvx2<T>(interp, in, out, cols);
            return;
        }
        for (int x = 0; x < cols; ++x) {
            const T pixel[3] = {in[3 * x], in[3 * x + 1], in[3 * x + 2]};
            double r[3];
            interp.InterpolateCodes(pixel, r);
            out[3 * x] = StorePixelValue<T>(r[0]);
            out[3 * x + 1] = StorePixelValue<T>(r[1]);
            out[3 * x + 2] = StorePixelValue<T>(r[2]);
        }
    });
}

} // namespace

void InterpolateCodeRow(const TetrahedralInterpolation<double>& interp,
                        const unsigned short* codeOf, const unsigned short* in, unsigned short* out,
                        int cols) {
    static const bool avx2 = qmk::base::cpu::avx2();
    if (avx2) {
        MapRowAvx2<unsigned short>(interp, in, out, cols, codeOf);
        return;
    }
    for (int x = 0; x < cols; ++x) {
        const unsigned short pixel[3] = {codeOf[in[3 * x]], codeOf[in[3 * x + 1]],
                                         codeOf[in[3 * x + 2]]};
        double r[3];
        interp.InterpolateCodes(pixel, r);
        out[3 * x] = StorePixelValue<unsigned short>(r[0]);
        out[3 * x + 1] = StorePixelValue<unsigned short>(r[1]);
        out[3 * x + 2] = StorePixelValue<unsigned short>(r[2]);
    }
}

Lut3D::Lut3D(const Vector<double>& grid, int numGrid, double maxValue) {
    interp_.Initialize(grid, numGrid, maxValue);
}

void Lut3D::Initialize(const Vector<double>& grid, int numGrid, double maxValue) {
    interp_.Initialize(grid, numGrid, maxValue);
}

void Lut3D::operator()(const double* in, double* out, uint64_t count) const {
    if (count < 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in Lut3D::operator(), a colour must have 3 values");
    }
    EnsureReady(interp_);
    interp_(in, out);
}

void Lut3D::operator()(const Matrix& source, Matrix& target) const {
    // The interpolation reads three values per pixel: a 1-channel image would
    // be read past each value.
    if (source.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in Lut3D::operator(), data channels must be 3");
    }
    EnsureReady(interp_);
    if (interp_.hasCodeTables()) {
        if (source.depth() == D16U) {
            MapIntegerImage<unsigned short>(interp_, source, target);
            return;
        }
        if (source.depth() == D8U) {
            MapIntegerImage<unsigned char>(interp_, source, target);
            return;
        }
    }
    const TetrahedralInterpolation<double>& interp = interp_;
    ImageConverter()(source, target, [&interp](const double* in, double* out, uint64_t n) {
        if (n == 3) {
            interp(in, out);
        }
    });
}

} // namespace vrl

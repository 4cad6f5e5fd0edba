// The ICtCp conversions of the HDR corrections, made once per corrector and
// read per pixel without a division: the same tables as ConvertxRGB2ICtCp
// and ConvertICtCp2xRGB, each table position found with the reciprocal of
// its sample spacing, taken once.
#pragma once

#include "qmk/base/Compiler.h"
#include "vrl/core/ColorSpace.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ApplyPQInvEOTF.h"
#include "vrl/image_processing/ColorMatrices.h"
#include "vrl/image_processing/ConvertICtCp.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/PQ.h"

#include <atomic>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#define VRL_HDR_BATCH 1
#endif

namespace vrl::detail {

// The table reads sit in the innermost pixel loops: always inlined there.
#define VRL_HDR_INLINE [[gnu::always_inline]] inline

// Whether the pixel passes take four pixels at a time where the processor
// has AVX2: the same operations in the same order in each lane as one pixel
// at a time (no fused multiply-add), so the same bytes either way. Tests
// turn it off to hold the two to each other.
inline std::atomic<bool>& FourAtATime() {
#if defined(VRL_HDR_BATCH)
    static std::atomic<bool> on{qmk::base::cpu::avx2()};
#else
    static std::atomic<bool> on{false};
#endif
    return on;
}

#if defined(VRL_HDR_BATCH)
#define VRL_HDR_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline

// Four reads of an evenly spaced table at the fractional positions t of the
// samples from y + base on (last the position of the last sample), as
// EvenTable reads one: the first sample at or below -1 (and for NaN), the
// last from last on, else the line through the two samples around t. The
// sample after the last is read and not used: the tables keep one more.
VRL_HDR_AVX2 __m256d EvenRead4(const double* y, __m128i base, __m256d t, __m256d last) {
    const __m256d inside = _mm256_cmp_pd(t, _mm256_set1_pd(-1.0), _CMP_GT_OQ);
    const __m256d above = _mm256_cmp_pd(t, last, _CMP_GE_OQ);
    __m256d at = _mm256_blendv_pd(_mm256_setzero_pd(), t, inside);
    at = _mm256_blendv_pd(at, last, above);
    const __m128i i = _mm256_cvttpd_epi32(at);
    const __m256d f = _mm256_sub_pd(t, _mm256_cvtepi32_pd(i));
    const __m128i j = _mm_add_epi32(base, i);
    // The masked form: its lanes start from a given value, not an undefined one.
    const __m256d all = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    const __m256d y0 = _mm256_mask_i32gather_pd(_mm256_setzero_pd(), y, j, all, 8);
    const __m256d y1 = _mm256_mask_i32gather_pd(_mm256_setzero_pd(), y,
                                                _mm_add_epi32(j, _mm_set1_epi32(1)), all, 8);
    const __m256d line = _mm256_add_pd(_mm256_mul_pd(f, y1),
                                       _mm256_mul_pd(_mm256_sub_pd(_mm256_set1_pd(1.0), f), y0));
    const __m256d edge = _mm256_or_pd(_mm256_cmp_pd(t, _mm256_set1_pd(-1.0), _CMP_NGT_UQ), above);
    return _mm256_blendv_pd(line, y0, edge);
}

// Four doubles stored as 16-bit codes are (NaN to 0, clamped, truncated),
// as 32-bit integers.
VRL_HDR_AVX2 __m128i StoreCodes4(__m256d v) {
    // max takes its second operand for NaN: 0.
    const __m256d clamped =
        _mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), _mm256_set1_pd(65535.0));
    return _mm256_cvttpd_epi32(clamped);
}

// Four pixels of three 16-bit values from p on, each value in its own
// vector.
VRL_HDR_AVX2 void LoadPixels4(const unsigned short* p, __m256d* v) {
    alignas(16) int32_t c[3][4];
    for (int k = 0; k < 4; ++k) {
        c[0][k] = p[3 * k];
        c[1][k] = p[3 * k + 1];
        c[2][k] = p[3 * k + 2];
    }
    for (int j = 0; j < 3; ++j) {
        v[j] = _mm256_cvtepi32_pd(_mm_load_si128(reinterpret_cast<const __m128i*>(c[j])));
    }
}

// Four consecutive 16-bit values.
VRL_HDR_AVX2 __m256d LoadCodes4(const unsigned short* p) {
    return _mm256_cvtepi32_pd(
        _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
}

// Four codes of 0 .. 65535 (as StoreCodes4 gives them) at p, p + stride, ...
VRL_HDR_AVX2 void PutCodes4(__m128i codes, unsigned short* p, int stride) {
    if (stride == 1) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi32(codes, codes));
        return;
    }
    alignas(16) int32_t c[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(c), codes);
    for (int k = 0; k < 4; ++k) {
        p[k * stride] = static_cast<unsigned short>(c[k]);
    }
}

// Per lane of[0] where low, else of[1] where middle, else of[2].
VRL_HDR_AVX2 __m256d Pick4(const double* of, __m256d low, __m256d middle) {
    return _mm256_blendv_pd(_mm256_blendv_pd(_mm256_set1_pd(of[2]), _mm256_set1_pd(of[1]), middle),
                            _mm256_set1_pd(of[0]), low);
}

// Rows (m[3k], m[3k+1], m[3k+2]) of a 3 x 3 matrix times four colours, the
// sums in MultiplyMatrix3's order.
VRL_HDR_AVX2 __m256d MatrixRow4(const double* m, const __m256d* in) {
    return _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(m[0]), in[0]),
                                       _mm256_mul_pd(_mm256_set1_pd(m[1]), in[1])),
                         _mm256_mul_pd(_mm256_set1_pd(m[2]), in[2]));
}
#endif

// An evenly spaced table: clamps outside its samples as the linear
// interpolator does, and extrapolates just below the first sample.
class EvenTable {
public:
    EvenTable() = default;
    explicit EvenTable(const LinearInterpolation& table)
        : samples_(table.ySamples())
        , y_(samples_.data())
        , last_(static_cast<double>(table.size() - 1))
        , top_(table.size() - 1)
        , first_(table.firstX())
        , scale_(static_cast<double>(table.size() - 1) / (table.lastX() - table.firstX())) {}
    // The same table with its samples copied into storage from position at
    // on, which the table then shares.
    EvenTable(const LinearInterpolation& table, Vector<double>& storage, uint64_t at)
        : EvenTable(table) {
        const Vector<double>& samples = table.ySamples();
        double* into = storage.data() + at;
        for (uint64_t i = 0; i < samples.size(); ++i) {
            into[i] = samples.data()[i];
        }
        samples_ = storage;
        y_ = into;
    }

    VRL_HDR_INLINE double operator()(double v) const {
        const double t = (v - first_) * scale_;
        if (!(t > -1.0)) {
            return y_[0];
        }
        if (t >= last_) {
            return y_[top_];
        }
        const int i = static_cast<int>(t);
        const double f = t - i;
        return f * y_[i + 1] + (1.0 - f) * y_[i];
    }

    const double* samples() const noexcept { return y_; }
    uint64_t top() const noexcept { return top_; }
    double first() const noexcept { return first_; }
    double scale() const noexcept { return scale_; }

private:
    Vector<double> samples_;
    const double* y_ = nullptr;
    double last_ = 0.0;
    uint64_t top_ = 0;
    double first_ = 0.0;
    double scale_ = 0.0;
};

// Linear RGB or XYZ to ICtCp codes, the arguments of ConvertxRGB2ICtCp.
class IctcpForward {
public:
    IctcpForward(double sourceHigh, double sourceLow, double luminanceHigh, double luminanceLow,
                 double outputHigh, double outputLow, double offset, COLOR_SPACE colorSpace)
        : matrix_(IctcpToLms(colorSpace))
        , offset_(offset) {
        const ApplyPQInvEOTF encoder(sourceHigh, sourceLow, luminanceHigh, luminanceLow, outputHigh,
                                     outputLow);
        x1_ = encoder.firstBreak();
        x2_ = encoder.secondBreak();
        // The three pieces one after the other in one buffer, one sample
        // more at its end, so that four reads may take any piece.
        const LinearInterpolation& low = encoder.lowTable().interpolator();
        const LinearInterpolation& middle = encoder.middleTable().interpolator();
        const LinearInterpolation& high = encoder.highTable().interpolator();
        Vector<double> joined(
            low.ySamples().size() + middle.ySamples().size() + high.ySamples().size() + 1, 0.0);
        low_ = EvenTable(low, joined, 0);
        middle_ = EvenTable(middle, joined, low.ySamples().size());
        high_ = EvenTable(high, joined, low.ySamples().size() + middle.ySamples().size());
        joined_ = joined.data();
        const EvenTable* pieces[3] = {&low_, &middle_, &high_};
        for (int p = 0; p < 3; ++p) {
            first_[p] = pieces[p]->first();
            scale_[p] = pieces[p]->scale();
            last_[p] = static_cast<double>(pieces[p]->top());
            base_[p] = static_cast<double>(pieces[p]->samples() - joined_);
        }
    }

    VRL_HDR_INLINE void operator()(const double* in, double* out) const {
        double lms[3];
        color::MultiplyMatrix3(matrix_, in, lms);
        const double l = Encode(lms[0]);
        const double m = Encode(lms[1]);
        const double s = Encode(lms[2]);
        out[0] = 0.5 * l + 0.5 * m;
        out[1] = 1.6137 * l - 3.3234 * m + 1.7097 * s + offset_;
        out[2] = 4.3781 * l - 4.2455 * m - 0.1326 * s + offset_;
    }
    // The I channel alone, as operator() gives it.
    VRL_HDR_INLINE double Intensity(const double* in) const {
        const double l = Encode(matrix_[0] * in[0] + matrix_[1] * in[1] + matrix_[2] * in[2]);
        const double m = Encode(matrix_[3] * in[0] + matrix_[4] * in[1] + matrix_[5] * in[2]);
        return 0.5 * l + 0.5 * m;
    }
    // The per-pixel operator form of the image converter.
    VRL_HDR_INLINE void operator()(const double* in, double* out, uint64_t count) const {
        if (count == 3) {
            (*this)(in, out);
        }
    }

#if defined(VRL_HDR_BATCH)
    // operator() and Intensity of four colours, the values in the lanes.
    VRL_HDR_AVX2 void Forward4(const __m256d* in, __m256d* out) const {
        const __m256d l = Encode4(MatrixRow4(matrix_, in));
        const __m256d m = Encode4(MatrixRow4(matrix_ + 3, in));
        const __m256d s = Encode4(MatrixRow4(matrix_ + 6, in));
        const __m256d offset = _mm256_set1_pd(offset_);
        out[0] = _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(0.5), l),
                               _mm256_mul_pd(_mm256_set1_pd(0.5), m));
        out[1] =
            _mm256_add_pd(_mm256_add_pd(_mm256_sub_pd(_mm256_mul_pd(_mm256_set1_pd(1.6137), l),
                                                      _mm256_mul_pd(_mm256_set1_pd(3.3234), m)),
                                        _mm256_mul_pd(_mm256_set1_pd(1.7097), s)),
                          offset);
        out[2] =
            _mm256_add_pd(_mm256_sub_pd(_mm256_sub_pd(_mm256_mul_pd(_mm256_set1_pd(4.3781), l),
                                                      _mm256_mul_pd(_mm256_set1_pd(4.2455), m)),
                                        _mm256_mul_pd(_mm256_set1_pd(0.1326), s)),
                          offset);
    }
    VRL_HDR_AVX2 __m256d Intensity4(const __m256d* in) const {
        const __m256d l = Encode4(MatrixRow4(matrix_, in));
        const __m256d m = Encode4(MatrixRow4(matrix_ + 3, in));
        return _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(0.5), l),
                             _mm256_mul_pd(_mm256_set1_pd(0.5), m));
    }
#endif

private:
#if defined(VRL_HDR_BATCH)
    // Encode of four values: each lane's piece chosen as Encode chooses it
    // (NaN takes the last).
    VRL_HDR_AVX2 __m256d Encode4(__m256d v) const {
        const __m256d low = _mm256_cmp_pd(v, _mm256_set1_pd(x1_), _CMP_LE_OQ);
        const __m256d middle = _mm256_cmp_pd(v, _mm256_set1_pd(x2_), _CMP_LE_OQ);
        const __m256d t =
            _mm256_mul_pd(_mm256_sub_pd(v, Pick4(first_, low, middle)), Pick4(scale_, low, middle));
        return EvenRead4(joined_, _mm256_cvttpd_epi32(Pick4(base_, low, middle)), t,
                         Pick4(last_, low, middle));
    }
#endif
    VRL_HDR_INLINE double Encode(double v) const {
        if (v <= x1_) {
            return low_(v);
        }
        if (v <= x2_) {
            return middle_(v);
        }
        return high_(v);
    }

    const double* matrix_;
    double offset_;
    double x1_ = 0.0;
    double x2_ = 0.0;
    EvenTable low_;
    EvenTable middle_;
    EvenTable high_;
    // The pieces' samples, each piece's first position, the reciprocal of
    // its spacing, its last position and its start in the samples.
    const double* joined_ = nullptr;
    double first_[3] = {};
    double scale_[3] = {};
    double last_[3] = {};
    double base_[3] = {};
};

// ICtCp codes back to RGB or XYZ, the arguments of ConvertICtCp2xRGB.
class IctcpInverse {
public:
    IctcpInverse(double sourceHigh, double sourceLow, double pqHigh, double pqLow,
                 double outputHigh, double outputLow, double offset, COLOR_SPACE colorSpace)
        : matrix_(IctcpFromLms(colorSpace))
        , offset_(offset) {
        const Lut1D<PQEOTF, LinearInterpolationFast> decoder(
            65536, PQEOTF(sourceHigh, sourceLow, pqHigh, pqLow, outputHigh, outputLow),
            LinearInterpolationFast());
        // One sample more at the end, so that four reads may take the last.
        Vector<double> samples(decoder.interpolator().ySamples().size() + 1, 0.0);
        decoder_ = EvenTable(decoder.interpolator(), samples, 0);
    }

    VRL_HDR_INLINE void operator()(const double* in, double* out) const {
        const double ct = in[1] + offset_;
        const double cp = in[2] + offset_;
        const double lms[3] = {decoder_(in[0] + 0.0086 * ct + 0.111 * cp),
                               decoder_(in[0] - 0.0086 * ct - 0.111 * cp),
                               decoder_(in[0] + 0.56 * ct - 0.3206 * cp)};
        color::MultiplyMatrix3(matrix_, lms, out);
    }
    VRL_HDR_INLINE void operator()(const double* in, double* out, uint64_t count) const {
        if (count == 3) {
            (*this)(in, out);
        }
    }

#if defined(VRL_HDR_BATCH)
    // operator() of four colours, the values in the lanes.
    VRL_HDR_AVX2 void Inverse4(const __m256d* in, __m256d* out) const {
        const __m256d offset = _mm256_set1_pd(offset_);
        const __m256d ct = _mm256_add_pd(in[1], offset);
        const __m256d cp = _mm256_add_pd(in[2], offset);
        const __m256d a = _mm256_mul_pd(_mm256_set1_pd(0.0086), ct);
        const __m256d b = _mm256_mul_pd(_mm256_set1_pd(0.111), cp);
        const __m256d lms[3] = {
            Decode4(_mm256_add_pd(_mm256_add_pd(in[0], a), b)),
            Decode4(_mm256_sub_pd(_mm256_sub_pd(in[0], a), b)),
            Decode4(_mm256_sub_pd(_mm256_add_pd(in[0], _mm256_mul_pd(_mm256_set1_pd(0.56), ct)),
                                  _mm256_mul_pd(_mm256_set1_pd(0.3206), cp)))};
        out[0] = MatrixRow4(matrix_, lms);
        out[1] = MatrixRow4(matrix_ + 3, lms);
        out[2] = MatrixRow4(matrix_ + 6, lms);
    }
#endif

private:
#if defined(VRL_HDR_BATCH)
    VRL_HDR_AVX2 __m256d Decode4(__m256d v) const {
        const __m256d t = _mm256_mul_pd(_mm256_sub_pd(v, _mm256_set1_pd(decoder_.first())),
                                        _mm256_set1_pd(decoder_.scale()));
        return EvenRead4(decoder_.samples(), _mm_setzero_si128(), t,
                         _mm256_set1_pd(static_cast<double>(decoder_.top())));
    }
#endif

    const double* matrix_;
    double offset_;
    EvenTable decoder_;
};

} // namespace vrl::detail

#undef VRL_HDR_INLINE
#undef VRL_HDR_AVX2

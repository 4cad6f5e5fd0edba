// Contrast reproduction of one band: luminance filtered and blended by a gain curve.
#include "vrl/contrast_reproduction/ContrastReproduction.h"

#include "FilterRows.h"
#include "image_processing/PixelStore.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/ConvertYCbCr.h"
#include "vrl/image_processing/ImageConverter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vrl {

namespace {

constexpr uint64_t kGainEntries = 65536;

// Entry i of the gain curve at level L: L in the shadows and highlights, a
// rise to 1 and back down to L in between.
inline double GainAt(int i, double level) noexcept {
    if (i >= 4096 && i <= 32766) {
        return level + (i - 4096) * (1.0 - level) / 28671.0;
    }
    if (i == 32767 || i == 32768) {
        return 1.0;
    }
    if (i >= 32769 && i <= 61440) {
        return 1.0 - (i - 32768) * (1.0 - level) / 28672.0;
    }
    return level;
}

using Pair = detail::DoublePair;

#if defined(__x86_64__)
// The blend of four neighbouring pixels of a row from p on (o the target,
// sums their filter results) with AVX2, each lane the operations the
// two-pixel blend does for one pixel (no fused multiply-adds): the
// luminance and chroma by the forward matrix m, the gain curve's entry at
// level made again from the luminance, the correction rounded half away
// from zero, back by the inverse matrix n, stored clamped and truncated.
// False, with nothing written, when a luminance lies beyond the 32-bit
// integers the vector conversion takes.
#define VRL_CRP_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline
VRL_CRP_AVX2 __m256d All(double v) {
    return _mm256_set1_pd(v);
}
VRL_CRP_AVX2 __m256d Add(__m256d a, __m256d b) {
    return _mm256_add_pd(a, b);
}
VRL_CRP_AVX2 __m256d Mul(__m256d a, __m256d b) {
    return _mm256_mul_pd(a, b);
}
// The lanes of i from lo to hi.
VRL_CRP_AVX2 __m256d Within(__m256d i, double lo, double hi) {
    return _mm256_and_pd(_mm256_cmp_pd(i, All(lo), _CMP_GE_OQ),
                         _mm256_cmp_pd(i, All(hi), _CMP_LE_OQ));
}
#undef VRL_CRP_AVX2

template <typename T>
[[gnu::target("avx2")]] bool BlendFour(const T* p, T* o, const double* sums, const double* m,
                                       const double* n, double forwardOffset, double inverseOffset,
                                       double level) {
    const __m256d r = _mm256_set_pd(double(p[9]), double(p[6]), double(p[3]), double(p[0]));
    const __m256d g = _mm256_set_pd(double(p[10]), double(p[7]), double(p[4]), double(p[1]));
    const __m256d b = _mm256_set_pd(double(p[11]), double(p[8]), double(p[5]), double(p[2]));
    const __m256d luma = Add(Add(Mul(All(m[0]), r), Mul(All(m[1]), g)), Mul(All(m[2]), b));
    const __m256d inRange = _mm256_and_pd(_mm256_cmp_pd(luma, All(-2147483648.0), _CMP_GE_OQ),
                                          _mm256_cmp_pd(luma, All(2147483647.0), _CMP_LE_OQ));
    if (_mm256_movemask_pd(inRange) != 15) {
        return false;
    }
    const __m256d cb =
        Add(Add(Add(Mul(All(m[3]), r), Mul(All(m[4]), g)), Mul(All(m[5]), b)), All(forwardOffset));
    const __m256d cr =
        Add(Add(Add(Mul(All(m[6]), r), Mul(All(m[7]), g)), Mul(All(m[8]), b)), All(forwardOffset));
    // The filter's double result, limited to the finite range (NaN kept).
    constexpr double kFilteredMax = std::numeric_limits<double>::max();
    const __m256d f =
        _mm256_min_pd(All(kFilteredMax), _mm256_max_pd(All(-kFilteredMax), _mm256_loadu_pd(sums)));
    // The curve's entry of the luminance's low 16 bits, as GainAt makes it.
    const __m128i bits = _mm_and_si128(_mm256_cvttpd_epi32(luma), _mm_set1_epi32(0xFFFF));
    const __m256d i = _mm256_cvtepi32_pd(bits);
    const __m256d rise =
        Add(All(level),
            _mm256_div_pd(Mul(_mm256_sub_pd(i, All(4096.0)), All(1.0 - level)), All(28671.0)));
    const __m256d fall =
        _mm256_sub_pd(All(1.0), _mm256_div_pd(Mul(_mm256_sub_pd(i, All(32768.0)), All(1.0 - level)),
                                              All(28672.0)));
    __m256d gain = All(level);
    gain = _mm256_blendv_pd(gain, rise, Within(i, 4096.0, 32766.0));
    gain = _mm256_blendv_pd(gain, All(1.0), Within(i, 32767.0, 32768.0));
    gain = _mm256_blendv_pd(gain, fall, Within(i, 32769.0, 61440.0));
    // Half away from zero: g d + 0.5 or g d - 0.5 by the sign of d.
    const __m256d d = _mm256_sub_pd(f, luma);
    const __m256d half = _mm256_or_pd(_mm256_and_pd(d, All(-0.0)), All(0.5));
    const __m256d step =
        _mm256_round_pd(Add(Mul(gain, d), half), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d change = _mm256_and_pd(_mm256_cmp_pd(gain, _mm256_setzero_pd(), _CMP_GT_OQ),
                                         _mm256_cmp_pd(d, _mm256_setzero_pd(), _CMP_NEQ_UQ));
    const __m256d y = _mm256_blendv_pd(luma, Add(luma, step), change);
    const __m256d u = Add(cb, All(inverseOffset));
    const __m256d v = Add(cr, All(inverseOffset));
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    alignas(16) int32_t out[3][4];
    for (int k = 0; k < 3; ++k) {
        const __m256d c =
            Add(Add(Mul(All(n[3 * k]), y), Mul(All(n[3 * k + 1]), u)), Mul(All(n[3 * k + 2]), v));
        // As StoreSamplePair: NaN and below zero 0, above the top the top.
        const __m256d low = _mm256_blendv_pd(_mm256_setzero_pd(), c,
                                             _mm256_cmp_pd(c, _mm256_setzero_pd(), _CMP_GT_OQ));
        const __m256d clamped =
            _mm256_blendv_pd(All(hi), low, _mm256_cmp_pd(low, All(hi), _CMP_LT_OQ));
        _mm_store_si128(reinterpret_cast<__m128i*>(out[k]), _mm256_cvttpd_epi32(clamped));
    }
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 3; ++k) {
            o[3 * j + k] = static_cast<T>(out[k][j]);
        }
    }
    return true;
}
#endif

} // namespace

void ContrastReproduction::Initialize(int id) {
    const double level = ((id >> 20) & 15) * 0.1;
    Vector<double> gain;
    gain.Create(kGainEntries);
    for (int i = 0; i < static_cast<int>(kGainEntries); ++i) {
        gain[i] = GainAt(i, level);
    }
    gain_ = gain;
    level_ = level;
}

void ContrastReproduction::Process(const Matrix& source, const HighLevelFilter& filter,
                                   Matrix& destination, const Rect& band) const {
    Check(source, band);
    if (source.type() == D8UC3) {
        ReproductContrast<unsigned char>(source, filter, destination, band);
    } else {
        ReproductContrast<unsigned short>(source, filter, destination, band);
    }
}

void ContrastReproduction::ProcessInto(const Matrix& source, const HighLevelFilter& filter,
                                       Matrix& target, const Rect& band) const {
    Check(source, band);
    if (target.type() != source.type() || target.rows() != source.rows() ||
        target.cols() != source.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR, "Error in ContrastReproduction::ProcessBand, "
                                                   "target must be of the source's size and type");
    }
    if (source.type() == D8UC3) {
        ReproductContrastInto<unsigned char>(source, filter, target, band);
    } else {
        ReproductContrastInto<unsigned short>(source, filter, target, band);
    }
}

void ContrastReproduction::Check(const Matrix& source, const Rect& band) const {
    if (source.type() != D8UC3 && source.type() != D16UC3) {
        throw Exception(Exception::ARGUMENT_ERROR, "Error in ContrastReproduction::operator(), "
                                                   "input image type must be 8UC3/16UC3");
    }
    if (gain_.size() != kGainEntries) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ContrastReproduction::operator(), gain curve is not initialized");
    }
    if (band.x < 0 || band.y < 0 || band.width < 1 || band.height < 1 ||
        int64_t(band.x) + band.width > source.cols() ||
        int64_t(band.y) + band.height > source.rows()) {
        throw Exception(Exception::ARGUMENT_ERROR, "Error in ContrastReproduction::operator(), "
                                                   "band must lie inside the image");
    }
}

template <typename T>
void ContrastReproduction::ReproductContrastInto(const Matrix& source,
                                                 const HighLevelFilter& filter, Matrix& target,
                                                 const Rect& band) const {
    const double offset = sizeof(T) == 1 ? 127.5 : 32767.5;
    const ConvertxRGB2YCbCr forward(CS_SRGB, offset);
    const ConvertYCbCr2xRGB inverse(CS_SRGB, -offset);
    const int rows = source.rows();
    const int cols = source.cols();

    // The blend of RestrainClippedWhites for a pixel of luminance v and
    // filtered luminance f.
    auto correct = [this](double v, double f) {
        // The curve's entry made again rather than read: the table is larger
        // than the cache beside the band.
        const double g = GainAt(static_cast<int>(static_cast<int64_t>(v) & 0xFFFF), level_);
        const double d = f - v;
        double y = v;
        if (g > 0.0 && d != 0.0) {
            // Half away from zero: g d + 0.5 or g d - 0.5 by the sign of d,
            // without a branch on it.
            y = v + std::trunc(g * d + std::copysign(0.5, d));
        }
        return y;
    };
    // Per band pixel: the blend, the chroma made again from the pixel by the
    // same conversion, and back to RGB as Process does. in is the source
    // pixel, f its filtered luminance and luminance its luminance where it is
    // kept (else made from in).
    auto blend = [&](const T* in, T* o, const double* luminance, double f) {
        const double rgb[3] = {double(in[0]), double(in[1]), double(in[2])};
        double ycc[3];
        forward(rgb, ycc, 3);
        const double v = luminance != nullptr ? *luminance : ycc[0];
        const double y = correct(v, f);
        const double blended[3] = {y, ycc[1], ycc[2]};
        double back[3];
        inverse(blended, back, 3);
        T unused;
        detail::StoreSamplePair<T>(Pair{back[0], back[1]}, o, o + 1);
        detail::StoreSamplePair<T>(Pair{back[2], back[2]}, o + 2, &unused);
    };

    // A target apart from the source is written row by row as the filter
    // hands each band row over, the luminance made only for the rows and
    // columns the filter reads; no luminance or filtered matrix is kept.
    const auto* sourceFirst = source.ptr<unsigned char>(0);
    const auto* sourceEnd =
        reinterpret_cast<const unsigned char*>(source.ptr<T>(rows - 1) + 3 * std::size_t(cols));
    const auto* targetFirst = target.ptr<unsigned char>(0);
    const auto* targetEnd =
        reinterpret_cast<const unsigned char*>(target.ptr<T>(rows - 1) + 3 * std::size_t(cols));
    const std::less<const unsigned char*> before;
    const bool apart = !before(sourceFirst, targetEnd) || !before(targetFirst, sourceEnd);
    if (apart && filter.weights.size() != 0) {
        constexpr double kFilteredMax = std::numeric_limits<double>::max();
#if defined(__x86_64__)
        static const bool avx2 = qmk::base::cpu::avx2();
#endif
        // Two neighbouring pixels of a row at once, one in each lane, each
        // lane by the operations blend does for one pixel; sums are their
        // filter results.
        auto blendTwo = [&](const T* p, T* o, const double* sums) {
            auto all = [](double v) { return Pair{v, v}; };
            const double* m = forward.matrix();
            const double* n = inverse.matrix();
            const Pair r = {double(p[0]), double(p[3])};
            const Pair g = {double(p[1]), double(p[4])};
            const Pair b = {double(p[2]), double(p[5])};
            const Pair luma = all(m[0]) * r + all(m[1]) * g + all(m[2]) * b;
            const Pair cb = all(m[3]) * r + all(m[4]) * g + all(m[5]) * b + all(forward.offset());
            const Pair cr = all(m[6]) * r + all(m[7]) * g + all(m[8]) * b + all(forward.offset());
            double y[2];
            for (int j = 0; j < 2; ++j) {
                // The filter's double result, limited to the finite range.
                const double f = std::min(std::max(sums[j], -kFilteredMax), kFilteredMax);
                y[j] = correct(luma[j], f);
            }
            const Pair yy = {y[0], y[1]};
            const Pair u = cb + all(inverse.offset());
            const Pair v = cr + all(inverse.offset());
            detail::StoreSamplePair<T>(all(n[0]) * yy + all(n[1]) * u + all(n[2]) * v, o, o + 3);
            detail::StoreSamplePair<T>(all(n[3]) * yy + all(n[4]) * u + all(n[5]) * v, o + 1,
                                       o + 4);
            detail::StoreSamplePair<T>(all(n[6]) * yy + all(n[7]) * u + all(n[8]) * v, o + 2,
                                       o + 5);
        };
        detail::FilterRegionRows(
            filter, rows, cols, band.x, band.x + band.width, band.y, band.y + band.height,
            [&](int r, int first, int count, double* out) {
                const T* in = source.ptr<T>(r) + 3 * std::size_t(first);
                for (int c = 0; c < count; ++c) {
                    const double rgb[3] = {double(in[3 * c]), double(in[3 * c + 1]),
                                           double(in[3 * c + 2])};
                    double ycc[3];
                    forward(rgb, ycc, 3);
                    out[c] = ycc[0];
                }
            },
            [&](int r, int first, int count, const double* sums) {
                const T* in = source.ptr<T>(r) + 3 * std::size_t(first);
                T* o = target.ptr<T>(r) + 3 * std::size_t(first);
                int c = 0;
#if defined(__x86_64__)
                if (avx2) {
                    for (; c + 4 <= count; c += 4) {
                        if (!BlendFour<T>(in + 3 * c, o + 3 * c, sums + c, forward.matrix(),
                                          inverse.matrix(), forward.offset(), inverse.offset(),
                                          level_)) {
                            blendTwo(in + 3 * c, o + 3 * c, sums + c);
                            blendTwo(in + 3 * c + 6, o + 3 * c + 6, sums + c + 2);
                        }
                    }
                }
#endif
                for (; c + 2 <= count; c += 2) {
                    blendTwo(in + 3 * c, o + 3 * c, sums + c);
                }
                for (; c < count; ++c) {
                    // The filter's double result, limited to the finite range.
                    const double f = std::min(std::max(sums[c], -kFilteredMax), kFilteredMax);
                    blend(in + 3 * c, o + 3 * c, nullptr, f);
                }
            });
        return;
    }

    // The luminance of every row: the filter reaches beyond the band.
    Matrix luminance(rows, cols, D64FC1);
    ParallelFor(luminance, [&](int r) {
        const T* in = source.ptr<T>(r);
        double* y = luminance.ptr<double>(r);
        for (int c = 0; c < cols; ++c) {
            const double rgb[3] = {double(in[3 * c]), double(in[3 * c + 1]), double(in[3 * c + 2])};
            double ycc[3];
            forward(rgb, ycc, 3);
            y[c] = ycc[0];
        }
    });
    luminance.setRoi(band);
    Matrix filtered;
    filter(luminance, filtered);

    ParallelRange(band.y, int64_t(band.y) + band.height, int64_t(band.width) * 3,
                  [&](int64_t first, int64_t last) {
                      for (int r = int(first); r < int(last); ++r) {
                          const T* in = source.ptr<T>(r);
                          const double* yr = luminance.ptr<double>(r);
                          const double* fr = filtered.ptr<double>(r);
                          T* o = target.ptr<T>(r);
                          for (int c = band.x; c < band.x + band.width; ++c) {
                              blend(in + 3 * c, o + 3 * c, yr + c, fr[c]);
                          }
                      }
                  });
}

template <typename T>
void ContrastReproduction::ReproductContrast(const Matrix& sourceIn, const HighLevelFilter& filter,
                                             Matrix& destination, const Rect& band) const {
    // Hold the source: the destination may share its buffer.
    const Matrix source(sourceIn);
    const double offset = sizeof(T) == 1 ? 127.5 : 32767.5;
    const ConvertxRGB2YCbCr forward(CS_SRGB, offset);
    const ConvertYCbCr2xRGB inverse(CS_SRGB, -offset);
    const int rows = source.rows();
    const int cols = source.cols();

    // To luminance and offset chroma, in doubles from the unchanged samples.
    Matrix luminance(rows, cols, D64FC1);
    Matrix chroma(rows, cols, D64FC2);
    ParallelFor(luminance, [&](int r) {
        const T* in = source.ptr<T>(r);
        double* y = luminance.ptr<double>(r);
        double* cbcr = chroma.ptr<double>(r);
        for (int c = 0; c < cols; ++c) {
            const double rgb[3] = {double(in[3 * c]), double(in[3 * c + 1]), double(in[3 * c + 2])};
            double ycc[3];
            forward(rgb, ycc, 3);
            y[c] = ycc[0];
            cbcr[2 * c] = ycc[1];
            cbcr[2 * c + 1] = ycc[2];
        }
    });

    // Filter the band's luminance and blend it back.
    luminance.setRoi(band);
    Matrix filtered;
    filter(luminance, filtered);
    Matrix restrained;
    RestrainClippedWhites(luminance, filtered, restrained);

    // Back to RGB in the source's type, clamped and truncated.
    Matrix out(rows, cols, source.type());
    ParallelFor(out, [&](int r) {
        const double* y = restrained.ptr<double>(r);
        const double* cbcr = chroma.ptr<double>(r);
        T* o = out.ptr<T>(r);
        for (int c = 0; c < cols; ++c) {
            const double ycc[3] = {y[c], cbcr[2 * c], cbcr[2 * c + 1]};
            double rgb[3];
            inverse(ycc, rgb, 3);
            o[3 * c] = StorePixelValue<T>(rgb[0]);
            o[3 * c + 1] = StorePixelValue<T>(rgb[1]);
            o[3 * c + 2] = StorePixelValue<T>(rgb[2]);
        }
    });
    destination = out;
}

void ContrastReproduction::RestrainClippedWhites(const Matrix& luminance, const Matrix& filtered,
                                                 Matrix& result) const {
    if (luminance.type() != D64FC1 || filtered.type() != D64FC1 ||
        filtered.rows() != luminance.rows() || filtered.cols() != luminance.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ContrastReproduction::RestrainClippedWhites, luminance and "
                        "filtered luminance must be D64FC1 of one size");
    }
    if (gain_.size() != kGainEntries) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ContrastReproduction::RestrainClippedWhites, gain curve is not "
                        "initialized");
    }
    // Hold both inputs: the result may be one of them.
    const Matrix y(luminance);
    const Matrix f(filtered);
    Matrix out;
    y.CloneTo(out);

    const Rect& roi = y.roi();
    const int x0 = std::max(roi.x, 0);
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t(roi.x) + roi.width, y.cols()));
    const int y0 = std::max(roi.y, 0);
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t(roi.y) + roi.height, y.rows()));
    const double* gain = gain_.data();
    ParallelRange(y0, y1, int64_t(x1 - x0), [&](int64_t first, int64_t last) {
        for (int r = int(first); r < int(last); ++r) {
            const double* yr = y.ptr<double>(r);
            const double* fr = f.ptr<double>(r);
            double* o = out.ptr<double>(r);
            for (int c = x0; c < x1; ++c) {
                const double v = yr[c];
                const double g = gain[static_cast<int64_t>(v) & 0xFFFF];
                const double d = fr[c] - v;
                if (g > 0.0 && d != 0.0) {
                    // The correction rounded half away from zero.
                    o[c] = v + std::trunc(d > 0.0 ? g * d + 0.5 : g * d - 0.5);
                }
            }
        }
    });
    out.setRoi(roi);
    result = out;
}

} // namespace vrl

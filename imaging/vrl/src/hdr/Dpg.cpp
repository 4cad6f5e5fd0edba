// Print-luminance simulation and detail compensation.
#include "vrl/hdr/Dpg.h"

#include "HdrIctcp.h"
#include "HdrStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/hdr/Htr.h"
#include "vrl/image_processing/ConvertICtCp.h"
#include "vrl/image_processing/FastWlsFilter.h"
#include "vrl/image_processing/Gamma.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/Lut3D.h"
#include "vrl/image_processing/LutResults.h"
#include "vrl/image_processing/PQ.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace vrl {

namespace {

// The print model of 16-bit codes straight from the 3-D table's code
// tables when it is one (the same values as through its interface, without
// a virtual call and three divisions per pixel).
const TetrahedralInterpolation<double>* CodeTablesOf(const ImageConverterInterface& model) {
    const auto* table = dynamic_cast<const Lut3D*>(&model);
    if (table == nullptr || !table->interpolation().isInitialized() ||
        !table->interpolation().hasCodeTables()) {
        return nullptr;
    }
    return &table->interpolation();
}

// A luminance clamped to 0..65535 and truncated toward zero, in T. The
// 16-bit code's conversion truncates by itself (a NaN gives 0), without a
// call to trunc per pixel.
template <typename T> inline T TruncatedCode(double v) {
    if constexpr (std::is_same_v<T, unsigned short>) {
        return detail::Store<unsigned short>(v);
    } else {
        return static_cast<T>(std::trunc(std::clamp(v, 0.0, 65535.0)));
    }
}

template <typename T, typename W>
void Simulate(const Matrix& source, Matrix& simulated, const ImageConverterInterface& model,
              const W& toWork) {
    simulated.Create(source.rows(), source.cols(), MakeType(source.depth(), 1));
    const TetrahedralInterpolation<double>* codes =
        std::is_same_v<T, unsigned short> ? CodeTablesOf(model) : nullptr;
    ParallelRange(0, source.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const T* in = source.ptr<T>(r);
            T* out = simulated.ptr<T>(r);
            for (int x = 0; x < source.cols(); ++x) {
                double printed[3] = {0.0, 0.0, 0.0};
                bool done = false;
                if constexpr (std::is_same_v<T, unsigned short>) {
                    if (codes != nullptr) {
                        codes->InterpolateCodes(in + 3 * x, printed);
                        done = true;
                    }
                }
                if (!done) {
                    const double rgb[3] = {double(in[3 * x]), double(in[3 * x + 1]),
                                           double(in[3 * x + 2])};
                    model(rgb, printed, 3);
                }
                double ictcp[3] = {0.0, 0.0, 0.0};
                toWork(printed, ictcp, 3);
                out[x] = TruncatedCode<T>(ictcp[0]);
            }
        }
    });
}

template <typename T>
void Reconstruct(const Matrix& l, const Matrix& baseL, const Matrix& s, const Matrix& baseS,
                 Matrix& newL, double minCode, double maxCode) {
    const double range = maxCode - minCode;
    const double floor = 0.005 * range;
    const double k = 1.0 / (0.01 * range);
    newL.Create(l.rows(), l.cols(), l.type());
    ParallelRange(0, l.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const T* pl = l.ptr<T>(r);
            const T* pbl = baseL.ptr<T>(r);
            const T* ps = s.ptr<T>(r);
            const T* pbs = baseS.ptr<T>(r);
            T* out = newL.ptr<T>(r);
            for (int x = 0; x < l.cols(); ++x) {
                const double dL = double(pl[x]) - double(pbl[x]);
                const double dS = double(ps[x]) - double(pbs[x]);
                double value = double(pbl[x]) + dL + (dL - dS);
                if (double(pbl[x]) > minCode && value < minCode + floor) {
                    value = minCode + floor * std::exp(dL * k);
                }
                out[x] = TruncatedCode<T>(value);
            }
        }
    });
}

template <typename T> void PutChannel0(Matrix& work, const Matrix& newL) {
    ParallelRange(0, work.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            T* p = work.ptr<T>(r);
            const T* in = newL.ptr<T>(r);
            for (int x = 0; x < work.cols(); ++x) {
                p[3 * x] = in[x];
            }
        }
    });
}

#if defined(VRL_HDR_BATCH)
// G groups of four pixels of the compensation's first pass from x on, each
// step made for every group before the next, so that the groups' chains of
// dependent steps overlap.
template <int G>
[[gnu::target("avx2"), gnu::always_inline]] inline void
SimulateGroups(const unsigned short* degamma, const detail::IctcpForward& toWork,
               const detail::IctcpForward& printToWork,
               const TetrahedralInterpolation<double>& codes, const unsigned short* in,
               unsigned short* pl, unsigned short* pd, unsigned short* p1, unsigned short* p2,
               unsigned short* pg, unsigned short* ps, double factor, int x) {
    // Read before anything is written: pd may be the source.
    unsigned short px[G][4][3];
    __m256d v[G][3];
    for (int n = 0; n < G; ++n) {
        alignas(16) int32_t linear[3][4];
        for (int k = 0; k < 4; ++k) {
            for (int j = 0; j < 3; ++j) {
                px[n][k][j] = in[3 * (x + 4 * n + k) + j];
                linear[j][k] = degamma[px[n][k][j]];
            }
        }
        for (int j = 0; j < 3; ++j) {
            v[n][j] =
                _mm256_cvtepi32_pd(_mm_load_si128(reinterpret_cast<const __m128i*>(linear[j])));
        }
    }
    __m256d o[G][3];
    for (int n = 0; n < G; ++n) {
        toWork.Forward4(v[n], o[n]);
    }
    for (int n = 0; n < G; ++n) {
        const int at = x + 4 * n;
        const __m128i l = detail::StoreCodes4(o[n][0]);
        detail::PutCodes4(l, pl + at, 1);
        if (pd != nullptr) {
            detail::PutCodes4(detail::StoreCodes4(o[n][1]), pd + 3 * at + 1, 3);
            detail::PutCodes4(detail::StoreCodes4(o[n][2]), pd + 3 * at + 2, 3);
        } else {
            detail::PutCodes4(detail::StoreCodes4(o[n][1]), p1 + at, 1);
            detail::PutCodes4(detail::StoreCodes4(o[n][2]), p2 + at, 1);
        }
        const __m256d g = _mm256_mul_pd(_mm256_cvtepi32_pd(l), _mm256_set1_pd(factor));
        detail::PutCodes4(detail::StoreCodes4(g), pg + at, 1);
    }
    // The print model of each pixel as InterpolateCodes sums it, the three
    // values of a corner in the lanes of one vector (the last node has none
    // after it: masked loads), then each group's values turned into a
    // vector per value.
    const __m256i three = _mm256_set_epi64x(0, -1, -1, -1);
    __m256d pv[G][3];
    for (int n = 0; n < G; ++n) {
        __m256d printed[4];
        for (int k = 0; k < 4; ++k) {
            const auto c = codes.CodeCorners(px[n][k]);
            const __m256d first = _mm256_add_pd(
                _mm256_mul_pd(_mm256_maskload_pd(c.p1, three), _mm256_set1_pd(c.w2)),
                _mm256_mul_pd(_mm256_maskload_pd(c.p000, three), _mm256_set1_pd(c.w1)));
            const __m256d second = _mm256_add_pd(
                _mm256_mul_pd(_mm256_maskload_pd(c.p2, three), _mm256_set1_pd(c.w3)), first);
            printed[k] = _mm256_add_pd(
                _mm256_mul_pd(_mm256_maskload_pd(c.p111, three), _mm256_set1_pd(c.w4)), second);
        }
        const __m256d rb01 = _mm256_unpacklo_pd(printed[0], printed[1]);
        const __m256d g01 = _mm256_unpackhi_pd(printed[0], printed[1]);
        const __m256d rb23 = _mm256_unpacklo_pd(printed[2], printed[3]);
        const __m256d g23 = _mm256_unpackhi_pd(printed[2], printed[3]);
        pv[n][0] = _mm256_permute2f128_pd(rb01, rb23, 0x20);
        pv[n][1] = _mm256_permute2f128_pd(g01, g23, 0x20);
        pv[n][2] = _mm256_permute2f128_pd(rb01, rb23, 0x31);
    }
    __m256d intensity[G];
    for (int n = 0; n < G; ++n) {
        intensity[n] = printToWork.Intensity4(pv[n]);
    }
    for (int n = 0; n < G; ++n) {
        detail::PutCodes4(detail::StoreCodes4(intensity[n]), ps + x + 4 * n, 1);
    }
}

// The compensation's first pass over a row, four pixels at a time from the
// first on: the work colour space's luminance into pl, its chroma into the
// second and third values of pd (or into p1 and p2 when pd is null), the
// smoothing's guide into pg and the printed luminance into ps. Gives how
// many pixels it did.
[[gnu::target("avx2")]] int
SimulateRow4(const unsigned short* degamma, const detail::IctcpForward& toWork,
             const detail::IctcpForward& printToWork, const TetrahedralInterpolation<double>& codes,
             const unsigned short* in, unsigned short* pl, unsigned short* pd, unsigned short* p1,
             unsigned short* p2, unsigned short* pg, unsigned short* ps, double factor, int cols) {
    int x = 0;
    for (; x + 8 <= cols; x += 8) {
        SimulateGroups<2>(degamma, toWork, printToWork, codes, in, pl, pd, p1, p2, pg, ps, factor,
                          x);
    }
    for (; x + 4 <= cols; x += 4) {
        SimulateGroups<1>(degamma, toWork, printToWork, codes, in, pl, pd, p1, p2, pg, ps, factor,
                          x);
    }
    return x;
}

// G groups of four pixels of the compensation's last pass from x on, each
// step made for every group before the next.
template <int G>
[[gnu::target("avx2"), gnu::always_inline]] inline void
RebuildGroups(const detail::IctcpInverse& toOutput, const unsigned short* gamma,
              const unsigned short* pbl, const unsigned short* ps, const unsigned short* pbs,
              const unsigned short* pl, const unsigned short* p1, const unsigned short* p2,
              int stride, unsigned short* po, double minCode, double floor, double k, int x) {
    const double limit = minCode + floor;
    __m256d v[G][3];
    for (int n = 0; n < G; ++n) {
        const int at = x + 4 * n;
        if (stride == 3) {
            detail::LoadPixels4(pl + 3 * at, v[n]);
        } else {
            v[n][0] = detail::LoadCodes4(pl + at);
            v[n][1] = detail::LoadCodes4(p1 + at);
            v[n][2] = detail::LoadCodes4(p2 + at);
        }
        const __m256d bl = detail::LoadCodes4(pbl + at);
        const __m256d dL = _mm256_sub_pd(v[n][0], bl);
        const __m256d dS = _mm256_sub_pd(detail::LoadCodes4(ps + at), detail::LoadCodes4(pbs + at));
        __m256d value = _mm256_add_pd(_mm256_add_pd(bl, dL), _mm256_sub_pd(dL, dS));
        const __m256d dark = _mm256_and_pd(_mm256_cmp_pd(bl, _mm256_set1_pd(minCode), _CMP_GT_OQ),
                                           _mm256_cmp_pd(value, _mm256_set1_pd(limit), _CMP_LT_OQ));
        if (const int lanes = _mm256_movemask_pd(dark); lanes != 0) {
            alignas(32) double values[4];
            alignas(32) double details[4];
            _mm256_store_pd(values, value);
            _mm256_store_pd(details, dL);
            for (int j = 0; j < 4; ++j) {
                if ((lanes >> j) & 1) {
                    values[j] = minCode + floor * std::exp(details[j] * k);
                }
            }
            value = _mm256_load_pd(values);
        }
        v[n][0] = _mm256_cvtepi32_pd(detail::StoreCodes4(value));
    }
    __m256d o[G][3];
    for (int n = 0; n < G; ++n) {
        toOutput.Inverse4(v[n], o[n]);
    }
    for (int n = 0; n < G; ++n) {
        alignas(16) int32_t codes[3][4];
        for (int j = 0; j < 3; ++j) {
            _mm_store_si128(reinterpret_cast<__m128i*>(codes[j]), detail::StoreCodes4(o[n][j]));
        }
        for (int j = 0; j < 4; ++j) {
            const int at = 3 * (x + 4 * n + j);
            po[at] = gamma[codes[0][j]];
            po[at + 1] = gamma[codes[1][j]];
            po[at + 2] = gamma[codes[2][j]];
        }
    }
}

// The compensation's last pass over a row, four pixels at a time: the
// luminance rebuilt from its base pbl, the printed luminance ps and its base
// pbs, with the chroma kept (pl, p1 and p2, each stride values apart), back
// to the output colour space and its gamma in po. Gives how many pixels it
// did.
[[gnu::target("avx2")]] int RebuildRow4(const detail::IctcpInverse& toOutput,
                                        const unsigned short* gamma, const unsigned short* pbl,
                                        const unsigned short* ps, const unsigned short* pbs,
                                        const unsigned short* pl, const unsigned short* p1,
                                        const unsigned short* p2, int stride, unsigned short* po,
                                        double minCode, double floor, double k, int cols) {
    int x = 0;
    for (; x + 8 <= cols; x += 8) {
        RebuildGroups<2>(toOutput, gamma, pbl, ps, pbs, pl, p1, p2, stride, po, minCode, floor, k,
                         x);
    }
    for (; x + 4 <= cols; x += 4) {
        RebuildGroups<1>(toOutput, gamma, pbl, ps, pbs, pl, p1, p2, stride, po, minCode, floor, k,
                         x);
    }
    return x;
}
#endif

void CheckSource(const Matrix& source) {
    if (source.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR, "Error in Dpg(), input channel must be3");
    }
    if (source.depth() != D16U && source.depth() != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in Dpg::operator(), input depth must be 16U/32F");
    }
}

} // namespace

struct Dpg::Prepared {
    std::vector<unsigned short> degamma;
    std::vector<unsigned short> gamma;
    detail::IctcpForward toWork;
    detail::IctcpForward printToWork;
    detail::IctcpInverse toOutput;
    // The smoothing of the luminances, its weight table made once.
    FastWlsFilter smoothing;
};

namespace {

std::vector<unsigned short> GammaTable(double a, double b, double c, double d, double exponent) {
    const GammaCorrection curve(a, b, c, d, exponent);
    const Lut1D<GammaCorrection, LinearInterpolationFast> lut(65536, curve,
                                                              LinearInterpolationFast());
    std::vector<unsigned short> table(65536, 0);
    const int hi = static_cast<int>(std::clamp(a, 0.0, 65535.0));
    const int lo = static_cast<int>(std::clamp(b, 0.0, 65535.0));
    CalcLutResults(lut, table.data(), hi, lo);
    return table;
}

} // namespace

Dpg::Dpg(const HDR_INFO& info, const PARAMS& params)
    : info_(info)
    , params_(params) {
    range_.colorSpace = params.workColorSpace;
    if (range_.colorSpace != 7) {
        return;
    }
    // Settings the conversions refuse leave them unmade: each run then makes
    // its own and reports the fault as it always has.
    try {
        const HDR_IMAGE_INFO& in = info_.input;
        const HDR_IMAGE_INFO& out = info_.output;
        const double offset = range_.maxCode * 0.5;
        prepared_ = std::make_shared<const Prepared>(Prepared{
            GammaTable(in.maxValue, in.minValue, range_.maxCode, range_.minCode, 2.2),
            GammaTable(in.maxValue, in.minValue, range_.maxCode, range_.minCode,
                       0.45454545454545453),
            detail::IctcpForward(in.maxValue, in.minValue, in.maxLuminance, in.minLuminance,
                                 range_.maxCode, range_.minCode, offset, in.colorSpace),
            detail::IctcpForward(1.0, 0.0, range_.maxLuminance, range_.minLuminance, range_.maxCode,
                                 range_.minCode, offset, CS_XYZ),
            detail::IctcpInverse(range_.maxCode, range_.minCode,
                                 ConvertLuminance2PQ(range_.maxLuminance),
                                 ConvertLuminance2PQ(range_.minLuminance), out.maxValue,
                                 out.minValue, -offset, out.colorSpace),
            FastWlsFilter(params.smoothingSigma, params.smoothingLambda, 1, false)});
    } catch (const Exception&) {
        prepared_.reset();
    }
}

void Dpg::ApplyGamma(const Matrix& source, Matrix& destination, double a, double b, double c,
                     double d, double exponent) const {
    if (source.depth() == D16U) {
        const std::vector<unsigned short> table = GammaTable(a, b, c, d, exponent);
        SetLutResults(source, destination, table.data());
        return;
    }
    const GammaCorrection curve(a, b, c, d, exponent);
    // Float images: the same curve evaluated per value, 0 outside b..a as
    // the table has it.
    if (destination.rows() != source.rows() || destination.cols() != source.cols() ||
        destination.type() != source.type()) {
        destination.Create(source.rows(), source.cols(), source.type());
    }
    const std::size_t n = static_cast<std::size_t>(source.cols()) * source.channels();
    ParallelRange(0, source.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const float* in = source.ptr<float>(r);
            float* out = destination.ptr<float>(r);
            for (std::size_t i = 0; i < n; ++i) {
                const double v = in[i];
                out[i] = (v >= b && v <= a) ? static_cast<float>(curve.y(v)) : 0.0f;
            }
        }
    });
}

void Dpg::Degamma(const Matrix& source, Matrix& destination, double a, double b, double c,
                  double d) const {
    ApplyGamma(source, destination, a, b, c, d, 2.2);
}

void Dpg::Gamma(const Matrix& source, Matrix& destination, double a, double b, double c,
                double d) const {
    ApplyGamma(source, destination, a, b, c, d, 0.45454545454545453);
}

void Dpg::Convert2WorkColorSpace(const Matrix& source, Matrix& work, double offset) const {
    if (prepared_ && source.depth() == D16U && offset == range_.maxCode * 0.5) {
        SetLutResults(source, work, prepared_->degamma.data());
        ImageConverter()(work, work, prepared_->toWork);
        return;
    }
    const HDR_IMAGE_INFO& in = info_.input;
    Degamma(source, work, in.maxValue, in.minValue, range_.maxCode, range_.minCode);
    if (range_.colorSpace != 7) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Dpg::Convert2WorkColorSpace, work color space must be ICtCp");
    }
    const ConvertxRGB2ICtCp op(in.maxValue, in.minValue, in.maxLuminance, in.minLuminance,
                               range_.maxCode, range_.minCode, offset, in.colorSpace);
    ImageConverter()(work, work, op);
}

void Dpg::Convert2DstColorSpace(const Matrix& work, Matrix& destination, double offset) const {
    if (range_.colorSpace != 7) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Dpg::Convert2DstColorSpace, work color space must be ICtCp");
    }
    if (prepared_ && work.depth() == D16U && offset == range_.maxCode * 0.5) {
        ImageConverter()(work, destination, prepared_->toOutput);
        SetLutResults(destination, destination, prepared_->gamma.data());
        return;
    }
    const HDR_IMAGE_INFO& in = info_.input;
    const HDR_IMAGE_INFO& out = info_.output;
    const ConvertICtCp2xRGB op(range_.maxCode, range_.minCode,
                               ConvertLuminance2PQ(range_.maxLuminance),
                               ConvertLuminance2PQ(range_.minLuminance), out.maxValue, out.minValue,
                               -offset, out.colorSpace);
    ImageConverter()(work, destination, op);
    Gamma(destination, destination, in.maxValue, in.minValue, range_.maxCode, range_.minCode);
}

void Dpg::SimulatePrintLInWorkColorSpace(const Matrix& source, Matrix& simulated) const {
    if (!params_.printModel) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Dpg::SimulatePrintLInWorkColorSpace, print model is empty");
    }
    if (prepared_) {
        if (source.depth() == D16U) {
            Simulate<unsigned short>(source, simulated, *params_.printModel,
                                     prepared_->printToWork);
        } else {
            Simulate<float>(source, simulated, *params_.printModel, prepared_->printToWork);
        }
        return;
    }
    const ConvertxRGB2ICtCp toWork(1.0, 0.0, range_.maxLuminance, range_.minLuminance,
                                   range_.maxCode, range_.minCode, range_.maxCode * 0.5, CS_XYZ);
    if (source.depth() == D16U) {
        Simulate<unsigned short>(source, simulated, *params_.printModel, toWork);
    } else {
        Simulate<float>(source, simulated, *params_.printModel, toWork);
    }
}

void Dpg::ReconstructDetail(const Matrix& l, const Matrix& simulated, Matrix& newL) const {
    const FastWlsFilter filter(params_.smoothingSigma, params_.smoothingLambda, 1, false);
    Matrix guide;
    detail::ScaleGuide(l, 255.0 / range_.maxCode, guide);
    Matrix baseL;
    Matrix baseS;
    filter(l, guide, baseL);
    filter(simulated, guide, baseS);
    if (l.depth() == D16U) {
        Reconstruct<unsigned short>(l, baseL, simulated, baseS, newL, range_.minCode,
                                    range_.maxCode);
    } else {
        Reconstruct<float>(l, baseL, simulated, baseS, newL, range_.minCode, range_.maxCode);
    }
}

void Dpg::SetNewLuminance(Matrix& work, const Matrix& newL) const {
    if (work.depth() == D16U) {
        PutChannel0<unsigned short>(work, newL);
    } else {
        PutChannel0<float>(work, newL);
    }
}

void Dpg::operator()(const Matrix& source, Matrix& destination) const {
    CheckSource(source);
    if (prepared_ && source.depth() == D16U) {
        CompensateFused(source, destination, &destination == &source ? &destination : nullptr);
        return;
    }
    const double offset = range_.maxCode * 0.5;
    Matrix work;
    Convert2WorkColorSpace(source, work, offset);
    {
        Matrix simulated;
        SimulatePrintLInWorkColorSpace(source, simulated);
        // The source is not read again: when it is also the destination,
        // its buffer goes now rather than at the end.
        if (&destination == &source) {
            destination.Release();
        }
        Matrix l;
        ExtractMatrixChannel(work, 0, l);
        Matrix newL;
        ReconstructDetail(l, simulated, newL);
        l.Release();
        simulated.Release();
        SetNewLuminance(work, newL);
    }
    // Back to the output colour space in the work buffer itself.
    Convert2DstColorSpace(work, work, offset);
    destination = work;
}

void Dpg::operator()(Matrix&& source, Matrix& destination) const {
    CheckSource(source);
    if (prepared_ && source.depth() == D16U) {
        CompensateFused(source, destination, &source);
        return;
    }
    const Matrix held(source);
    source.Release();
    (*this)(held, destination);
}

void Dpg::CompensateFused(const Matrix& source, Matrix& destination,
                          Matrix* releaseAfterRead) const {
    if (!params_.printModel) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Dpg::SimulatePrintLInWorkColorSpace, print model is empty");
    }
    const Prepared& p = *prepared_;
    const ImageConverterInterface& model = *params_.printModel;
    const TetrahedralInterpolation<double>* codes = CodeTablesOf(model);
    const int rows = source.rows();
    const int cols = source.cols();
    // A destination of the result's size and type that is not the source
    // holds the chroma channels in its second and third values until the
    // result replaces them; so does the source itself when it is the
    // destination and no other matrix holds its buffer (each pixel is read
    // before it is written).
    const bool inPlace = &destination == &source && source.type() == D16UC3 &&
                         source.data() != nullptr && (source.isWrapped() || source.useCount() == 1);
    const bool intoDestination =
        inPlace || (&destination != &source && destination.rows() == rows &&
                    destination.cols() == cols && destination.type() == D16UC3 &&
                    destination.data() != nullptr && destination.data() != source.data());
    // One pass: the work colour space split into its channels, the guide of
    // the smoothing and the simulated print luminance.
    Matrix l, c1, c2, guide, simulated;
    l.Create(rows, cols, D16UC1);
    if (!intoDestination) {
        c1.Create(rows, cols, D16UC1);
        c2.Create(rows, cols, D16UC1);
    }
    guide.Create(rows, cols, D16UC1);
    simulated.Create(rows, cols, D16UC1);
    const double factor = 255.0 / range_.maxCode;
    const unsigned short* degamma = p.degamma.data();
    const bool four = detail::FourAtATime().load() && codes != nullptr;
    ParallelRangeFine(0, rows, int64_t(cols) * 3, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const unsigned short* in = source.ptr<unsigned short>(r);
            unsigned short* pl = l.ptr<unsigned short>(r);
            unsigned short* pd = intoDestination ? destination.ptr<unsigned short>(r) : nullptr;
            unsigned short* p1 = intoDestination ? nullptr : c1.ptr<unsigned short>(r);
            unsigned short* p2 = intoDestination ? nullptr : c2.ptr<unsigned short>(r);
            unsigned short* pg = guide.ptr<unsigned short>(r);
            unsigned short* ps = simulated.ptr<unsigned short>(r);
            int x = 0;
#if defined(VRL_HDR_BATCH)
            if (four) {
                x = SimulateRow4(degamma, p.toWork, p.printToWork, *codes, in, pl, pd, p1, p2, pg,
                                 ps, factor, cols);
            }
#endif
            for (; x < cols; ++x) {
                const unsigned short px[3] = {in[3 * x], in[3 * x + 1], in[3 * x + 2]};
                const double v[3] = {double(degamma[px[0]]), double(degamma[px[1]]),
                                     double(degamma[px[2]])};
                double o[3];
                p.toWork(v, o, 3);
                pl[x] = StorePixelValue<unsigned short>(o[0]);
                if (pd != nullptr) {
                    pd[3 * x + 1] = StorePixelValue<unsigned short>(o[1]);
                    pd[3 * x + 2] = StorePixelValue<unsigned short>(o[2]);
                } else {
                    p1[x] = StorePixelValue<unsigned short>(o[1]);
                    p2[x] = StorePixelValue<unsigned short>(o[2]);
                }
                pg[x] = detail::Store<unsigned short>(pl[x] * factor);
                double printed[3] = {0.0, 0.0, 0.0};
                if (codes != nullptr) {
                    codes->InterpolateCodes(px, printed);
                } else {
                    const double rgb[3] = {double(px[0]), double(px[1]), double(px[2])};
                    model(rgb, printed, 3);
                }
                const double i = p.printToWork.Intensity(printed);
                ps[x] = TruncatedCode<unsigned short>(i);
            }
        }
    });
    // The source is not read again: when it is also the destination, or
    // handed over, its buffer goes now rather than at the end.
    if (releaseAfterRead != nullptr && !inPlace) {
        releaseAfterRead->Release();
    }
    Matrix baseL;
    Matrix baseS;
    // The luminance is only read by the smoothing and the last pass: into
    // the destination's first value, free until that pass, so that the
    // smoothing writes its base over the luminance's plane.
    if (intoDestination) {
        ParallelRangeFine(0, rows, int64_t(cols), [&](int64_t first_, int64_t last_) {
            for (int r = int(first_); r < int(last_); ++r) {
                const unsigned short* pl = l.ptr<unsigned short>(r);
                unsigned short* pd = destination.ptr<unsigned short>(r);
                for (int x = 0; x < cols; ++x) {
                    pd[3 * x] = pl[x];
                }
            }
        });
        p.smoothing(l, guide, l);
        baseL = l;
        l.Release();
    } else {
        p.smoothing(l, guide, baseL);
    }
    // The second base takes the guide's plane, each of its rows read
    // before it is written.
    p.smoothing(simulated, guide, guide);
    baseS = guide;
    guide.Release();
    // One pass: the rebuilt luminance with the kept chroma back to the
    // output colour space and its gamma.
    const double minCode = range_.minCode;
    const double span = range_.maxCode - minCode;
    const double floor = 0.005 * span;
    const double k = 1.0 / (0.01 * span);
    const unsigned short* gamma = p.gamma.data();
    const bool fourLast = detail::FourAtATime().load();
    Matrix out;
    if (intoDestination) {
        out = destination;
    } else {
        out.Create(rows, cols, D16UC3);
    }
    ParallelRangeFine(0, rows, int64_t(cols) * 3, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const unsigned short* pbl = baseL.ptr<unsigned short>(r);
            const unsigned short* ps = simulated.ptr<unsigned short>(r);
            const unsigned short* pbs = baseS.ptr<unsigned short>(r);
            unsigned short* po = out.ptr<unsigned short>(r);
            // The luminance and chroma of pixel x are read before its result
            // is written.
            const unsigned short* pl = intoDestination ? po : l.ptr<unsigned short>(r);
            const unsigned short* p1 = intoDestination ? po + 1 : c1.ptr<unsigned short>(r);
            const unsigned short* p2 = intoDestination ? po + 2 : c2.ptr<unsigned short>(r);
            const int stride = intoDestination ? 3 : 1;
            int x = 0;
#if defined(VRL_HDR_BATCH)
            if (fourLast) {
                x = RebuildRow4(p.toOutput, gamma, pbl, ps, pbs, pl, p1, p2, stride, po, minCode,
                                floor, k, cols);
            }
#endif
            for (; x < cols; ++x) {
                const double dL = double(pl[stride * x]) - double(pbl[x]);
                const double dS = double(ps[x]) - double(pbs[x]);
                double value = double(pbl[x]) + dL + (dL - dS);
                if (double(pbl[x]) > minCode && value < minCode + floor) {
                    value = minCode + floor * std::exp(dL * k);
                }
                const unsigned short lum = TruncatedCode<unsigned short>(value);
                const double v[3] = {double(lum), double(p1[stride * x]), double(p2[stride * x])};
                double o[3];
                p.toOutput(v, o, 3);
                po[3 * x] = gamma[StorePixelValue<unsigned short>(o[0])];
                po[3 * x + 1] = gamma[StorePixelValue<unsigned short>(o[1])];
                po[3 * x + 2] = gamma[StorePixelValue<unsigned short>(o[2])];
            }
        }
    });
    destination = out;
}

} // namespace vrl

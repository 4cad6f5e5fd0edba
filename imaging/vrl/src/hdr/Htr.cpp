// HDR tone reproduction: whole image, analysis of a reduced image, and band
// correction with the analysis.
#include "vrl/hdr/Htr.h"

#include "HdrIctcp.h"
#include "HdrStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/hdr/FastObjectAdaptiveToneMapping.h"
#include "vrl/hdr/HtrColorTables.h"
#include "vrl/hdr/SegmentEvaluater.h"
#include "vrl/image_analyzation/FastSlic.h"
#include "vrl/image_processing/ConvertICtCp.h"
#include "vrl/image_processing/ConvertYwithPQxy.h"
#include "vrl/image_processing/FastWlsFilter.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/ImageScalingBilinear.h"
#include "vrl/image_processing/PQ.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace vrl {

namespace {

// Margin by which the knee of the detail gain must lie below the top code before its slope is
// computed, since that slope divides by their difference.
constexpr double kHtrDoubleEpsilon = 2.220446049250313e-16;
// Float luminances smaller than this in magnitude count as zero in CompressChroma, which divides
// by them; 16-bit codes are compared with exact zero instead.
constexpr double kHtrFloatEpsilon = 1.1920929e-7;
constexpr double kFloatMax = 3.4028234663852886e38;

[[noreturn]] void Fail(Exception::TYPE kind, const char* message) {
    throw Exception(kind, message);
}

using detail::Store;

// Interleaves three planes into one matrix, taking size and depth from c0 alone: c1 and c2 must
// have at least its rows and columns and the same depth, and T must be that depth's element type.
template <typename T>
void Merge(const Matrix& c0, const Matrix& c1, const Matrix& c2, Matrix& dst) {
    const MAT_TYPE type = MakeType(c0.depth(), 3);
    // A destination that already has the right shape and type keeps its buffer; anything else is
    // allocated anew before the parallel loop, so that the threads only write rows.
    if (dst.rows() != c0.rows() || dst.cols() != c0.cols() || dst.type() != type) {
        dst.Create(c0.rows(), c0.cols(), type);
    }
    ParallelRange(0, c0.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const T* a = c0.ptr<T>(r);
            const T* b = c1.ptr<T>(r);
            const T* c = c2.ptr<T>(r);
            T* out = dst.ptr<T>(r);
            for (int x = 0; x < c0.cols(); ++x) {
                out[3 * x] = a[x];
                out[3 * x + 1] = b[x];
                out[3 * x + 2] = c[x];
            }
        }
    });
}

// Every depth other than D16U is handled as float. That holds because operator() and Correct let
// only D16U or D32F images through, and the planes keep the depth of the image they were split
// from.
void MergeChannels(const Matrix& c0, const Matrix& c1, const Matrix& c2, Matrix& dst) {
    if (c0.depth() == D16U) {
        Merge<unsigned short>(c0, c1, c2, dst);
    } else {
        Merge<float>(c0, c1, c2, dst);
    }
}

// Needs dst already created with one channel and the size of src, as ExtractMatrixChannel does.
// The values are moved without arithmetic, so T only has to match the element's width, not its
// sign or kind.
template <typename T> void CopyChannel(const Matrix& src, int channel, Matrix& dst) {
    const int channels = src.channels();
    ParallelRange(0, src.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const T* in = src.ptr<T>(r);
            T* out = dst.ptr<T>(r);
            for (int x = 0; x < src.cols(); ++x) {
                out[x] = in[x * channels + channel];
            }
        }
    });
}

// The stored curves and weight maps applied to the band's base at its place
// in the full image: a horizontal strip (either top or bottom overlap) is
// located by its top row, a vertical one by its left column.
void ToneMapBand(const Matrix& base, Matrix& toned, const Htr::_HRP_ANALYSIS_BUFFER& buffer,
                 const Htr::BAND_INFO& band) {
    // Window size and range sigma are not handed over here: they went into the curves and weights
    // when the analysis was made. A band without top or bottom overlap, one covering the whole
    // image included, takes the left and right route and is placed by its left column alone.
    const FastObjectAdaptiveToneMapping mapping;
    if (band.overlapTop != 0 || band.overlapBottom != 0) {
        mapping.ApplyToneMapping_TB(base, toned, buffer.fullSize, buffer.analysisSize,
                                    buffer.toneCurves, buffer.weights, band.top);
    } else {
        mapping.ApplyToneMapping_LR(base, toned, buffer.fullSize, buffer.analysisSize,
                                    buffer.toneCurves, buffer.weights, band.left);
    }
}

#if defined(VRL_HDR_BATCH)
// G groups of four pixels of the band correction's first pass from x on,
// each step made for every group before the next, so that the groups'
// chains of dependent steps overlap.
template <int G>
[[gnu::target("avx2"), gnu::always_inline]] inline void
ToWorkGroups(const detail::IctcpForward& toWork, const unsigned short* in, unsigned short* pl,
             unsigned short* po, unsigned short* pg, double factor, int x) {
    // Read before anything is written: po may be the source.
    __m256d v[G][3];
    // v[n][k] holds channel k of pixels x + 4n to x + 4n + 3. With G = 2 and x = 8 the groups
    // start at pixels 8 and 12.
    for (int n = 0; n < G; ++n) {
        detail::LoadPixels4(in + 3 * (x + 4 * n), v[n]);
    }
    __m256d o[G][3];
    for (int n = 0; n < G; ++n) {
        toWork.Forward4(v[n], o[n]);
    }
    for (int n = 0; n < G; ++n) {
        const int at = x + 4 * n;
        const __m128i l = detail::StoreCodes4(o[n][0]);
        detail::PutCodes4(l, pl + at, 1);
        // Only the second and third value of each pixel are written, with a stride of 3. The first
        // keeps whatever it held, a source value when the band is corrected in place, until the
        // last pass replaces it.
        detail::PutCodes4(detail::StoreCodes4(o[n][1]), po + 3 * at + 1, 3);
        detail::PutCodes4(detail::StoreCodes4(o[n][2]), po + 3 * at + 2, 3);
        if (pg != nullptr) {
            // The guide is scaled from the truncated code l and not from the unrounded o[n][0],
            // because the one-pixel loop also scales the stored code. Using the fraction here
            // could make the two routes differ by one.
            const __m256d g = _mm256_mul_pd(_mm256_cvtepi32_pd(l), _mm256_set1_pd(factor));
            detail::PutCodes4(detail::StoreCodes4(g), pg + at, 1);
        }
    }
}

// The band correction's first pass over a row, four pixels at a time from
// the first on: the work colour space's luminance into pl, its chroma into
// the second and third values of po, the smoothing's guide into pg when
// there is one. Gives how many pixels it did.
[[gnu::target("avx2")]] int ToWorkRow4(const detail::IctcpForward& toWork, const unsigned short* in,
                                       unsigned short* pl, unsigned short* po, unsigned short* pg,
                                       double factor, int cols) {
    // Eight pixels a turn as long as they fit, then at most one group of four. For 23 columns this
    // does 16 and then 4 and returns 20, which leaves pixels 20 to 22 to the caller's loop; fewer
    // than four columns return 0.
    int x = 0;
    for (; x + 8 <= cols; x += 8) {
        ToWorkGroups<2>(toWork, in, pl, po, pg, factor, x);
    }
    for (; x + 4 <= cols; x += 4) {
        ToWorkGroups<1>(toWork, in, pl, po, pg, factor, x);
    }
    return x;
}

// G groups of four pixels of the band correction's last pass from x on,
// each step made for every group before the next.
template <int G>
[[gnu::target("avx2"), gnu::always_inline]] inline void
ToOutputGroups(const detail::IctcpInverse& toOutput, const unsigned short* pt,
               const unsigned short* pd, unsigned short* po, double offset, double t, double a,
               double b, bool gainActive, int x) {
    __m256d v[G][3];
    for (int n = 0; n < G; ++n) {
        const int at = x + 4 * n;
        // Loads all three values of each pixel although only the chroma is wanted: the first is a
        // leftover of the earlier pass and is replaced by the tone-mapped base just below.
        detail::LoadPixels4(po + 3 * at, v[n]);
        const __m256d base = detail::LoadCodes4(pt + at);
        v[n][0] = base;
        if (pd != nullptr) {
            // The detail plane holds signed differences shifted up by offset, so taking offset
            // away gives back the sign that the boost test needs.
            const __m256d d = _mm256_sub_pd(detail::LoadCodes4(pd + at), _mm256_set1_pd(offset));
            const __m256d s = _mm256_add_pd(base, d);
            const __m256d gain =
                _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(a), s), _mm256_set1_pd(b));
            __m256d boost = _mm256_and_pd(_mm256_cmp_pd(d, _mm256_setzero_pd(), _CMP_GT_OQ),
                                          _mm256_cmp_pd(s, _mm256_set1_pd(t), _CMP_GT_OQ));
            if (!gainActive) {
                // With the gain inactive a and b are both 0, so gain is 0 in each lane. Clearing
                // the mask makes the blend choose 1.0; otherwise bright detail would be multiplied
                // by 0 and vanish.
                boost = _mm256_setzero_pd();
            }
            const __m256d g = _mm256_blendv_pd(_mm256_set1_pd(1.0), gain, boost);
            // The sum goes through a 16-bit code and back to double before the colour conversion,
            // because the one-pixel loop keeps it in an unsigned short. Passing the fraction on
            // would change the output bytes.
            v[n][0] =
                _mm256_cvtepi32_pd(detail::StoreCodes4(_mm256_add_pd(base, _mm256_mul_pd(g, d))));
        }
    }
    __m256d o[G][3];
    for (int n = 0; n < G; ++n) {
        toOutput.Inverse4(v[n], o[n]);
    }
    // Writing starts only after the pixels of all groups have been loaded and converted, since po
    // is both the source of the chroma and the destination.
    for (int n = 0; n < G; ++n) {
        for (int k = 0; k < 3; ++k) {
            detail::PutCodes4(detail::StoreCodes4(o[n][k]), po + 3 * (x + 4 * n) + k, 3);
        }
    }
}

// The band correction's last pass over a row, four pixels at a time: the
// tone-mapped base pt with the detail pd (when there is one) added back
// under the bright detail's gain, with the chroma kept in po, to the output
// colour space in po. Gives how many pixels it did.
[[gnu::target("avx2")]] int ToOutputRow4(const detail::IctcpInverse& toOutput,
                                         const unsigned short* pt, const unsigned short* pd,
                                         unsigned short* po, double offset, double t, double a,
                                         double b, bool gainActive, int cols) {
    // Same stepping as ToWorkRow4, so both passes leave the same 0 to 3 pixels at the end of a row
    // to the one-pixel loops.
    int x = 0;
    for (; x + 8 <= cols; x += 8) {
        ToOutputGroups<2>(toOutput, pt, pd, po, offset, t, a, b, gainActive, x);
    }
    for (; x + 4 <= cols; x += 4) {
        ToOutputGroups<1>(toOutput, pt, pd, po, offset, t, a, b, gainActive, x);
    }
    return x;
}
#endif

} // namespace

// A channel number outside the source returns early and leaves dst exactly as it was, so a caller
// that reuses a matrix must not take its content as proof of success. Otherwise dst is created
// anew with one channel of the same depth.
void ExtractMatrixChannel(const Matrix& src, int channel, Matrix& dst) {
    if (channel < 0 || channel >= src.channels()) {
        return;
    }
    dst.Create(src.rows(), src.cols(), MakeType(src.depth(), 1));
    // Depths are grouped by element width because the copy only moves bits: signed bytes travel as
    // unsigned char and floats as uint32_t, which keeps NaN patterns intact.
    switch (src.depth()) {
    case D8U:
    case D8S:
        CopyChannel<unsigned char>(src, channel, dst);
        break;
    case D16U:
    case D16S:
        CopyChannel<unsigned short>(src, channel, dst);
        break;
    case D32S:
    case D32F:
        CopyChannel<uint32_t>(src, channel, dst);
        break;
    default:
        CopyChannel<double>(src, channel, dst);
        break;
    }
}

// Makes one pass over the image per channel. A source with fewer than three channels leaves the
// planes it cannot fill untouched.
void SplitMatrixTo3ch(const Matrix& src, Matrix& c0, Matrix& c1, Matrix& c2) {
    ExtractMatrixChannel(src, 0, c0);
    ExtractMatrixChannel(src, 1, c1);
    ExtractMatrixChannel(src, 2, c2);
}

// Filled completely by SetParams or not made at all, and only for CS_ICTCP. Its presence is what
// sends Correct to CorrectFused, and it is held as const, so the row threads only read it.
struct Htr::Converters {
    detail::IctcpForward toWork;
    detail::IctcpInverse toOutput;
    // The band correction's smoothing, its weight table made once.
    FastWlsFilter smoothing;
};

// Every curve starts at full length and zero, so a first analysis can fill any number of segments
// up to kMaxSegments. Analyze later drops the curves beyond its count and makes them again when a
// later run needs them.
Htr::_HRP_ANALYSIS_BUFFER::_HRP_ANALYSIS_BUFFER() {
    toneCurves.Create(kMaxSegments);
    for (Vector<double>& curve : toneCurves) {
        curve = Vector<double>(kCurveLength, 0.0);
    }
    weights.Create(kMaxSegments);
}

Htr::Htr(const HDR_INFO& info, const PARAMS& params) {
    SetParams(info, params);
}

// The order matters: Initialize turns the luminance threshold into a code and sets the code
// ranges, and EnsureValidParams compares the two, so it cannot run first. The converters come last
// because they are built from the finished ranges.
void Htr::SetParams(const HDR_INFO& info, const PARAMS& params) {
    info_ = info;
    params_ = params;
    Initialize();
    EnsureValidInfo(info_);
    EnsureValidParams(params_);
    // Converters made for earlier settings must not serve the new ones. They stay empty for
    // CS_Y_PQ_XY, and Correct then works step by step.
    converters_.reset();
    if (params_.workColorSpace == CS_ICTCP) {
        // Settings the converters refuse leave them unmade: each conversion
        // then makes its own and reports the fault as it always has.
        try {
            const HDR_IMAGE_INFO& in = info_.input;
            const HDR_IMAGE_INFO& out = info_.output;
            // Signed chroma is stored around the middle of the input's code range: a top code of
            // 65535 gives 32767.5. The converters are fixed to this value, and the conversion
            // methods compare their offset with the same expression before using them.
            const double offset = inRange_.maxCode * 0.5;
            converters_ = std::make_shared<const Converters>(Converters{
                detail::IctcpForward(in.maxValue, in.minValue, in.maxLuminance, in.minLuminance,
                                     inRange_.maxCode, inRange_.minCode, offset, in.colorSpace),
                detail::IctcpInverse(outRange_.maxCode, outRange_.minCode, outRange_.maxPQ,
                                     outRange_.minPQ, out.maxValue, out.minValue, -offset,
                                     out.colorSpace),
                FastWlsFilter(params_.smoothingSigma, params_.smoothingLambda, 1, false)});
        } catch (const Exception&) {
            converters_.reset();
        }
    }
}

// Puts input and output on one PQ scale, with the lower minimum at code 0 and the higher maximum
// at 65535. With input PQ 0 to 0.9 and output 0.1 to 0.6 the scale is 65535 / 0.9, so the input
// spans 0 to 65535 and the output about 7281.7 to 43690.
void Htr::Initialize() {
    inRange_.colorSpace = params_.workColorSpace;
    outRange_.colorSpace = params_.workColorSpace;
    inRange_.maxPQ = ConvertLuminance2PQ(info_.input.maxLuminance);
    inRange_.minPQ = ConvertLuminance2PQ(info_.input.minLuminance);
    outRange_.maxPQ = ConvertLuminance2PQ(info_.output.maxLuminance);
    outRange_.minPQ = ConvertLuminance2PQ(info_.output.minLuminance);
    const double top = std::max(inRange_.maxPQ, outRange_.maxPQ);
    const double bottom = std::min(inRange_.minPQ, outRange_.minPQ);
    const double scale = 65535.0 / (top - bottom);
    // The side that reaches the top (bottom) of the scale sits exactly at
    // 65535 (0), without a rounding step above (below) it.
    const auto code = [&](double pq) {
        if (pq == top) {
            return 65535.0;
        }
        if (pq == bottom) {
            return 0.0;
        }
        return (pq - bottom) * scale;
    };
    inRange_.maxCode = code(inRange_.maxPQ);
    inRange_.minCode = code(inRange_.minPQ);
    outRange_.maxCode = code(outRange_.maxPQ);
    outRange_.minCode = code(outRange_.minPQ);
    // Both limits arrive as luminances and are replaced in params_ by codes on the common scale. A
    // second run on the same params_ would convert them twice, so SetParams copies the caller's
    // parameters before each call.
    params_.luminanceThreshold = (ConvertLuminance2PQ(params_.luminanceThreshold) - bottom) * scale;
    params_.transitionEnd = (ConvertLuminance2PQ(params_.transitionEnd) - bottom) * scale;
    // An output at least as wide as the input in PQ needs no range compression, so the caller's
    // choices are overridden with a single segment and no detail layer. Only the widths count:
    // output 0.05 to 0.75 against input 0.1 to 0.6 compares 0.7 with 0.5.
    if (outRange_.maxPQ - outRange_.minPQ >= inRange_.maxPQ - inRange_.minPQ) {
        params_.detailSeparation = false;
        params_.autoSegments = false;
        params_.numSegments = 1;
    }
}

// For both images the minimum must lie strictly below the maximum. A minimum luminance of 0 and a
// maximum of exactly 10000, the upper end of the PQ curve, are accepted.
void Htr::EnsureValidInfo(const HDR_INFO& info) {
    const HDR_IMAGE_INFO& in = info.input;
    const HDR_IMAGE_INFO& out = info.output;
    if (in.minValue >= in.maxValue || in.minLuminance >= in.maxLuminance) {
        Fail(Exception::PARAMETER_ERROR, "Error in Htr::EnsureValidParameters, input luminance max "
                                         "must be greater than luminance minimum");
    }
    if (in.maxLuminance <= 0.0 || in.minLuminance < 0.0) {
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::EnsureValidParameters, input luminance  must be greater than 0");
    }
    if (in.maxLuminance > 10000.0) {
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::EnsureValidParameters, input luminance  must be less than 10000");
    }
    if (out.minValue >= out.maxValue || out.minLuminance >= out.maxLuminance) {
        Fail(Exception::PARAMETER_ERROR, "Error in Htr::EnsureValidParameters, output luminance "
                                         "max must be greater than luminance minimum");
    }
    if (out.maxLuminance <= 0.0 || out.minLuminance < 0.0) {
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::EnsureValidParameters, output luminance must be greater than 0");
    }
    if (out.maxLuminance > 10000.0) {
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::EnsureValidParameters, output luminance  must be less than 10000");
    }
}

// Works on the parameters after Initialize, so luminanceThreshold is a code here and must lie
// within the input's code range, both ends included. A threshold above the maximum fails with the
// same message as one below the minimum.
void Htr::EnsureValidParams(const PARAMS& params) const {
    // Written as negated comparisons so that NaN, for which every comparison is false, is refused
    // as well. The two [0,1] checks below are built the same way.
    if (!(params.luminanceThreshold >= inRange_.minCode) ||
        !(params.luminanceThreshold <= inRange_.maxCode)) {
        Fail(Exception::PARAMETER_ERROR, "Error in Htr::EnsureValidParameters, param luminance "
                                         "threshold must be greater than luminance minimum");
    }
    if (params.resizedLongSide <= 0) {
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::EnsureValidParameters, resized long side must be greater than 0");
    }
    if (!(params.thresholdHighX >= 0.0 && params.thresholdHighX <= 1.0)) {
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::EnsureValidParameters, thresholdHighX must be [0,1]");
    }
    if (!(params.thresholdHighY >= 0.0 && params.thresholdHighY <= 1.0)) {
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::EnsureValidParameters, thresholdHighY must be [0,1]");
    }
}

// Builds a temporary Htr and discards it: the constructor runs the full SetParams sequence, so the
// range conversion happens before the checks just as it does for a real corrector, and a fault
// leaves as an exception.
void Htr::EnsureValidParameters(const HDR_INFO& info, const PARAMS& params) {
    Htr(info, params);
}

void Htr::operator()(const Matrix& src, Matrix& dst) const {
    if (src.channels() != 3) {
        Fail(Exception::ARGUMENT_ERROR, "Error in Htr::operator(), src channels must be 3");
    }
    if (src.depth() == D16U) {
        Imaging<unsigned short>(src, dst);
    } else if (src.depth() == D32F) {
        Imaging<float>(src, dst);
    } else {
        Fail(Exception::ARGUMENT_ERROR, "Error in Htr::operator(), src depth must be D16U/D32F");
    }
}

// Segments are found on a reduced copy while the tone mapping runs at full size, so labels has the
// size of reduced and base that of the image. Each large matrix is released once its last reader
// is done, to keep the peak memory down.
template <typename T> void Htr::Imaging(const Matrix& src, Matrix& dst) const {
    Matrix corrected;
    const HtrColorCorrection correction(info_);
    correction(src, corrected);
    const double offset = inRange_.maxCode * 0.5;
    Matrix work;
    Convert2WorkColorSpace(corrected, work, offset);
    corrected.Release();
    Matrix l, c1, c2;
    SplitMatrixTo3ch(work, l, c1, c2);

    Matrix reduced;
    ResizeImage(work, reduced);
    work.Release();
    Matrix reducedL;
    ExtractMatrixChannel(reduced, 0, reducedL);
    Matrix_t<int> labels;
    // The curves are used at once and not kept in a fixed table, so 0 is passed where Analyze
    // passes the capacity of its buffer.
    const int count = DoSegmentation(reduced, reducedL, labels, 0);

    Matrix base;
    Matrix detail;
    if (params_.detailSeparation) {
        Matrix guide;
        MakeGuide(l, guide);
        ExtractBase(l, guide, base);
        ExtractDetail<T>(l, base, detail, offset);
    } else {
        base = l;
    }
    Matrix toned;
    FastObjectAdaptiveToneMapping(params_.windowSize, params_.rangeSigma)(
        base, toned, inRange_.maxCode, inRange_.minCode, outRange_.maxCode, outRange_.minCode,
        params_.luminanceThreshold, params_.transitionEnd, labels, count);
    // The detail goes back on only after tone mapping, so that the curves act on the smooth base
    // and fine texture is not flattened with it.
    if (params_.detailSeparation) {
        SynthesisBaseAndDetail<T>(toned, detail, offset);
    }
    // Needs l as it was before tone mapping and toned with its detail already added, since the
    // ratio of the two sets how far the chroma shrinks. Both chroma planes are changed in place.
    if (params_.chromaCompression) {
        CompressChroma<T>(l, toned, c1, offset);
        CompressChroma<T>(l, toned, c2, offset);
    }
    // dst is written here for the first time, after the last read of src by the colour correction.
    // The conversion that follows then works on it in place.
    MergeChannels(toned, c1, c2, dst);
    Convert2DstColorSpace(dst, offset);
}

// Applies the ready converter when there is one and the offset is exactly the one it was built
// for; the exact comparison works because callers compute the offset with the same expression.
// Otherwise an operator is made for this call, and settings it refuses throw from here. CS_Y_PQ_XY
// uses no offset.
void Htr::Convert2WorkColorSpace(const Matrix& src, Matrix& work, double offset) const {
    const HDR_IMAGE_INFO& in = info_.input;
    if (params_.workColorSpace == CS_ICTCP && converters_ && offset == inRange_.maxCode * 0.5) {
        ImageConverter()(src, work, converters_->toWork);
    } else if (params_.workColorSpace == CS_ICTCP) {
        const ConvertxRGB2ICtCp op(in.maxValue, in.minValue, in.maxLuminance, in.minLuminance,
                                   inRange_.maxCode, inRange_.minCode, offset, in.colorSpace);
        ImageConverter()(src, work, op);
    } else if (params_.workColorSpace == CS_Y_PQ_XY) {
        const ConvertxRGB2YwithPQxy op(in.maxValue, in.minValue, in.maxLuminance, in.minLuminance,
                                       inRange_.maxCode, inRange_.minCode, in.colorSpace);
        ImageConverter()(src, work, op);
    } else {
        Fail(Exception::ARGUMENT_ERROR,
             "Error in Htr::Convert2WorkColorSpace, work color space must be ICtCp/xyYwithPQ.");
    }
}

// Converts in place. Luminance is decoded with outRange_, because tone mapping has moved it to the
// output's codes, while the offset still belongs to inRange_, because the chroma carries the shift
// of the forward conversion. It is passed negated to take that shift away.
void Htr::Convert2DstColorSpace(Matrix& image, double offset) const {
    const HDR_IMAGE_INFO& out = info_.output;
    if (params_.workColorSpace == CS_ICTCP && converters_ && offset == inRange_.maxCode * 0.5) {
        ImageConverter()(image, image, converters_->toOutput);
    } else if (params_.workColorSpace == CS_ICTCP) {
        const ConvertICtCp2xRGB op(outRange_.maxCode, outRange_.minCode, outRange_.maxPQ,
                                   outRange_.minPQ, out.maxValue, out.minValue, -offset,
                                   out.colorSpace);
        ImageConverter()(image, image, op);
    } else if (params_.workColorSpace == CS_Y_PQ_XY) {
        const ConvertYwithPQxy2xRGB op(outRange_.maxCode, outRange_.minCode, outRange_.maxPQ,
                                       outRange_.minPQ, out.maxValue, out.minValue, out.colorSpace);
        ImageConverter()(image, image, op);
    } else {
        Fail(Exception::ARGUMENT_ERROR,
             "Error in Htr::Convert2DstColorSpace, work color space must be ICtCp/YwithPQxy");
    }
}

// Only ever shrinks: an image whose long side is within the limit is passed on as it is. Otherwise
// the long side becomes the limit and the short one follows in proportion.
void Htr::ResizeImage(const Matrix& src, Matrix& dst) const {
    const int64_t rows = src.rows();
    const int64_t cols = src.cols();
    const int64_t longSide = std::max(rows, cols);
    const int64_t limit = params_.resizedLongSide;
    if (longSide <= limit) {
        dst = src;
        return;
    }
    int64_t newRows = limit;
    int64_t newCols = limit;
    if (rows >= cols) {
        // The 64-bit product is divided with truncation: 6000 rows by 4000 columns at a limit of
        // 512 gives 512 by 341. Very thin images would reach 0, as 5 columns beside 10000 rows do,
        // and are held at 1.
        newCols = std::max<int64_t>(1, cols * limit / longSide);
    } else {
        newRows = std::max<int64_t>(1, rows * limit / longSide);
    }
    ImageScalingBilinear()(src, dst,
                           Size(static_cast<int32_t>(newRows), static_cast<int32_t>(newCols)));
}

// Fills labels and returns the number of segments. maxSegments reaches only the automatic choice;
// with a fixed numSegments it is ignored, which is why Analyze still checks the returned count.
int Htr::DoSegmentation(const Matrix& image, const Matrix& score, Matrix_t<int>& labels,
                        int maxSegments) const {
    // The first argument follows the code range, 655.35 for a top code of 65535, so that it keeps
    // its proportion to the pixel values when the input range is narrower.
    const FastSlic slic(inRange_.maxCode * 0.01, 4);
    if (params_.autoSegments) {
        SegmentEvaluater<FastSlic> evaluater(params_.uniformityWeight, slic, tryAllCandidates_);
        evaluater.SetMaxProducedCount(maxSegments);
        const int count =
            evaluater.CalculateOptimalSegmentsNumber(image, score, params_.numSegmentsSet);
        // The labels belong to the candidate the evaluater settled on, so they can be fetched only
        // after the calculation and must be paired with the count it returned.
        labels = evaluater.bestLabels();
        return count;
    }
    return slic(image, params_.numSegments, labels);
}

// Brings the input's top code to 255. With a top code of 65535, code 32768 becomes 127.5 and is
// stored as 127 in a 16-bit guide, while a float guide keeps the fraction. CorrectFused repeats
// this factor in its first pass and must stay equal to it.
void Htr::MakeGuide(const Matrix& l, Matrix& guide) const {
    detail::ScaleGuide(l, 255.0 / inRange_.maxCode, guide);
}

// Makes its filter with the same arguments as the one kept in Converters. Changing them in one
// place only would make the fused and the stepwise correction smooth differently.
void Htr::ExtractBase(const Matrix& l, const Matrix& guide, Matrix& base) const {
    FastWlsFilter(params_.smoothingSigma, params_.smoothingLambda, 1, false)(l, guide, base);
}

void Htr::ExtractBase_for_analysis(const Matrix& l, Matrix& base, double maxValue) const {
    FastWlsFilter(params_.smoothingSigma, params_.smoothingLambda, 1, false, maxValue)(l, base,
                                                                                       0.0);
}

// Base above luminance gives a negative difference, which offset lifts into the unsigned range.
// With offset 32767.5, luminance 30000 and base 30100 the sum 32667.5 is stored as 32667 in 16
// bits. Differences that leave the range even so are saturated by Store.
template <typename T>
void Htr::ExtractDetail(const Matrix& l, const Matrix& base, Matrix& detail, double offset) const {
    detail.Create(l.rows(), l.cols(), l.type());
    ParallelRange(0, l.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const T* a = l.ptr<T>(r);
            const T* b = base.ptr<T>(r);
            T* out = detail.ptr<T>(r);
            for (int x = 0; x < l.cols(); ++x) {
                out[x] = Store<T>(double(a[x]) - double(b[x]) + offset);
            }
        }
    });
}

// Adds the detail back, less strongly where it would push bright areas higher. The gain is a line
// in s through 1 at the knee t and thresholdHighY at the top code hi. With hi 60000, t 30000 and y
// 0.4, a is -0.00002 and b is 1.6; base 40000 with detail 5000 gives s 45000, gain 0.7 and result
// 43500.
template <typename T>
void Htr::SynthesisBaseAndDetail(Matrix& toned, const Matrix& detail, double offset) const {
    const double hi = inRange_.maxCode;
    const double t = params_.thresholdHighX * hi;
    const double y = params_.thresholdHighY;
    // Keeps t - hi from being 0 in the divisions below. A thresholdHighX of 1 puts the knee at the
    // top code and so switches the gain off: all detail then returns in full.
    const bool gainActive = t < hi - kHtrDoubleEpsilon;
    const double a = gainActive ? (1.0 - y) / (t - hi) : 0.0;
    const double b = gainActive ? (t * y - hi) / (t - hi) : 0.0;
    ParallelRange(0, toned.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            T* p = toned.ptr<T>(r);
            const T* dp = detail.ptr<T>(r);
            for (int x = 0; x < toned.cols(); ++x) {
                const double base = p[x];
                const double d = double(dp[x]) - offset;
                const double s = base + d;
                double g = 1.0;
                // Only detail that brightens beyond the knee is damped. Negative detail and
                // everything up to the knee keep the gain of 1.
                if (d > 0.0 && s > t && gainActive) {
                    g = a * s + b;
                }
                p[x] = Store<T>(base + g * d);
            }
        }
    });
}

template <typename T>
void Htr::CompressChroma(const Matrix& before, const Matrix& after, Matrix& chroma,
                         double offset) const {
    ParallelRange(0, chroma.rows(), 1024, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const T* l0 = before.ptr<T>(r);
            const T* l1 = after.ptr<T>(r);
            T* c = chroma.ptr<T>(r);
            for (int x = 0; x < chroma.cols(); ++x) {
                // A zero old luminance leaves the ratio at 0, so the chroma lands on offset and
                // the pixel turns neutral. A new luminance of 0 ends the same way, and the
                // reciprocal is taken only of ratios above 1.
                double ratio = 0.0;
                const double old = l0[x];
                const bool zero = std::is_same_v<T, unsigned short>
                                      ? old == 0.0
                                      : std::fabs(old) < kHtrFloatEpsilon;
                if (!zero) {
                    ratio = double(l1[x]) / old;
                }
                const double g = ratio <= 1.0 ? ratio : 1.0 / ratio;
                c[x] = Store<T>((double(c[x]) - offset) * g + offset);
            }
        }
    });
}

// Passes the same ranges, limits and settings as Imaging, but keeps the curves and weights for
// later bands instead of producing a toned image.
void Htr::ToneMappingAnalysis(const Matrix& base, const Matrix_t<int>& labels, int count,
                              VectorC<Vector<double>>& curves, SegmentWeights& weights) const {
    // The bands make the weights of the grid rows they read: the maps of the
    // whole grid would be held as long as the analysed handle.
    FastObjectAdaptiveToneMapping(params_.windowSize, params_.rangeSigma)(
        base, inRange_.maxCode, inRange_.minCode, outRange_.maxCode, outRange_.minCode,
        params_.luminanceThreshold, params_.transitionEnd, labels, count, curves, weights, true);
}

// Expects analysisSize to be set and src to have exactly that size: nothing is resized here, and
// HtrColorCorrection is not run as it is in Imaging. What the bands need later stays in buffer:
// labels, segment count, curves and weights.
void Htr::Analyze(const Matrix& src, _HRP_ANALYSIS_BUFFER* buffer) const {
    if (buffer == nullptr) {
        Fail(Exception::PARAMETER_ERROR, "");
    }
    if (src.channels() != 3) {
        Fail(Exception::ARGUMENT_ERROR, "Error in Htr::Analyze, src channels must be 3");
    }
    if (buffer->analysisSize.rows < 0 || buffer->analysisSize.cols < 0 ||
        src.rows() != buffer->analysisSize.rows || src.cols() != buffer->analysisSize.cols) {
        Fail(Exception::PARAMETER_ERROR, "");
    }
    if (src.depth() != D16U) {
        Fail(Exception::ARGUMENT_ERROR, "Error in Htr::Analyze, src depth must be D16U");
    }
    const double offset = inRange_.maxCode * 0.5;
    Matrix work;
    Convert2WorkColorSpace(src, work, offset);
    Matrix l;
    ExtractMatrixChannel(work, 0, l);
    Matrix_t<int> labels;
    // Only counts that fit the buffer's curve table are chosen.
    const int capacity = static_cast<int>(
        std::min<uint64_t>(buffer->toneCurves.size(), _HRP_ANALYSIS_BUFFER::kMaxSegments));
    const int count = DoSegmentation(work, l, labels, capacity);
    work.Release();
    // The curve table bounds the segment count: refuse more segments than
    // it holds instead of writing past it.
    if (count < 1 || count > _HRP_ANALYSIS_BUFFER::kMaxSegments ||
        static_cast<uint64_t>(count) > buffer->toneCurves.size()) {
        // Count and labels are cleared before throwing, so that the results of an earlier analysis
        // are not taken for those of this one.
        buffer->numSegments = 0;
        buffer->labels.Release();
        Fail(Exception::PARAMETER_ERROR,
             "Error in Htr::Analyze, number of segments exceeds the tone curve table");
    }
    buffer->labels = labels;
    buffer->numSegments = count;
    labels.Release();
    // The bands read the curves of the segments alone: the others go back
    // (half a megabyte each, held as long as the analysed handle), and a
    // curve let go by an earlier analysis of fewer segments is made again.
    for (std::size_t i = 0; i < buffer->toneCurves.size(); ++i) {
        Vector<double>& curve = buffer->toneCurves[i];
        if (i >= static_cast<std::size_t>(count)) {
            curve = Vector<double>();
        } else if (curve.size() == 0) {
            curve = Vector<double>(_HRP_ANALYSIS_BUFFER::kCurveLength, 0.0);
        }
    }
    // The base is only read from here on: without smoothing it is the
    // luminance itself.
    Matrix base;
    if (params_.detailSeparation) {
        ExtractBase_for_analysis(l, base, inRange_.maxCode);
    } else {
        base = l;
    }
    l.Release();
    // Uses the labels held by the buffer, since the local handle has already been released, and
    // the curves that the loop above has brought to full length for segments 0 to count - 1.
    ToneMappingAnalysis(base, buffer->labels, count, buffer->toneCurves, buffer->weights);
}

// Corrects one band with a finished analysis. The checks come before anything is written, so a
// refused call leaves dst as it was.
void Htr::Correct(const Matrix& src, Matrix& dst, const _HRP_ANALYSIS_BUFFER* buffer,
                  const BAND_INFO* band) const {
    if (buffer == nullptr || band == nullptr) {
        Fail(Exception::PARAMETER_ERROR, "");
    }
    if (src.channels() != 3) {
        Fail(Exception::ARGUMENT_ERROR, "Error in Htr::Correct, src channels must be 3");
    }
    const Size& analysis = buffer->analysisSize;
    const Size& full = buffer->fullSize;
    if (analysis.rows < 1 || analysis.cols < 1 ||
        std::max(analysis.rows, analysis.cols) > _HRP_ANALYSIS_BUFFER::kMaxAnalysisSide ||
        full.rows < 1 || full.cols < 1) {
        Fail(Exception::PARAMETER_ERROR, "");
    }
    // Band edges are inclusive: top 100 and bottom 355 describe 256 rows. The difference is taken
    // in 64 bits so that extreme edge values cannot overflow.
    if (int64_t(src.rows()) != int64_t(band->bottom) - band->top + 1 ||
        int64_t(src.cols()) != int64_t(band->right) - band->left + 1) {
        Fail(Exception::PARAMETER_ERROR, "");
    }
    if (src.depth() != D16U) {
        Fail(Exception::ARGUMENT_ERROR, "Error in Htr::Correct, src depth must be D16U");
    }
    const double offset = inRange_.maxCode * 0.5;
    // The fused route exists only for ICtCp settings that the converters accepted. CS_Y_PQ_XY
    // takes the steps below, and so do refused ICtCp settings, whose fault then surfaces in
    // Convert2WorkColorSpace.
    if (converters_) {
        CorrectFused(src, dst, buffer, band, offset);
        return;
    }
    Matrix work;
    Convert2WorkColorSpace(src, work, offset);
    // The source is not read again: when it is also the destination, its
    // buffer goes now rather than at the end.
    if (&dst == &src) {
        dst.Release();
    }
    Matrix l, c1, c2;
    SplitMatrixTo3ch(work, l, c1, c2);
    work.Release();
    Matrix base;
    Matrix detail;
    if (params_.detailSeparation) {
        {
            Matrix guide;
            MakeGuide(l, guide);
            ExtractBase(l, guide, base);
        }
        ExtractDetail<unsigned short>(l, base, detail, offset);
        // Base and detail together now stand for the luminance, so its plane can go before the
        // tone mapping allocates another.
        l.Release();
    } else {
        base = l;
    }
    Matrix toned;
    ToneMapBand(base, toned, *buffer, *band);
    base.Release();
    if (params_.detailSeparation) {
        SynthesisBaseAndDetail<unsigned short>(toned, detail, offset);
        detail.Release();
    }
    Matrix out;
    MergeChannels(toned, c1, c2, out);
    Convert2DstColorSpace(out, offset);
    dst = out;
}

// Does the work of the steps in Correct with fewer passes and planes: to the work space with the
// guide made alongside, smoothing, detail extraction, tone mapping, then one pass for synthesis,
// merge and output conversion. Each stage reuses planes the one before has finished with, so the
// order of the stages cannot be changed.
void Htr::CorrectFused(const Matrix& src, Matrix& dst, const _HRP_ANALYSIS_BUFFER* buffer,
                       const BAND_INFO* band, double offset) const {
    const Converters& cv = *converters_;
    const int rows = src.rows();
    const int cols = src.cols();
    const bool separate = params_.detailSeparation;
    // The result's buffer keeps the chroma channels in its second and third
    // values until the last pass replaces them: the band itself when it is
    // also the destination and no other matrix holds its buffer (each pixel
    // is read before it is written), a new one otherwise.
    Matrix out;
    // The use count is tested before out takes hold of the buffer, as that would raise it. A
    // buffer shared with another matrix must not be used, because the first pass already
    // overwrites chroma in it.
    if (&dst == &src && (src.isWrapped() || src.useCount() == 1)) {
        out = dst;
    } else {
        out.Create(rows, cols, D16UC3);
    }
    // One pass to the work colour space: the luminance and the guide of the
    // smoothing as planes of their own.
    Matrix l, guide;
    l.Create(rows, cols, D16UC1);
    if (separate) {
        guide.Create(rows, cols, D16UC1);
    }
    const double factor = 255.0 / inRange_.maxCode;
    // Read once for the whole band, so that a change of the switch during the call cannot mix the
    // two routes between its rows or passes.
    const bool four = detail::FourAtATime().load();
    ParallelRangeFine(0, rows, int64_t(cols) * 3, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const unsigned short* in = src.ptr<unsigned short>(r);
            unsigned short* pl = l.ptr<unsigned short>(r);
            unsigned short* po = out.ptr<unsigned short>(r);
            unsigned short* pg = separate ? guide.ptr<unsigned short>(r) : nullptr;
            int x = 0;
#if defined(VRL_HDR_BATCH)
            if (four) {
                x = ToWorkRow4(cv.toWork, in, pl, po, pg, factor, cols);
            }
#endif
            // Finishes the row from where the four-pixel pass stopped, or does all of it when that
            // pass did not run.
            for (; x < cols; ++x) {
                // All three values are copied out first, because po may be the same row as in.
                const double v[3] = {double(in[3 * x]), double(in[3 * x + 1]),
                                     double(in[3 * x + 2])};
                double o[3];
                cv.toWork(v, o, 3);
                pl[x] = StorePixelValue<unsigned short>(o[0]);
                po[3 * x + 1] = StorePixelValue<unsigned short>(o[1]);
                po[3 * x + 2] = StorePixelValue<unsigned short>(o[2]);
                if (pg != nullptr) {
                    // Scaled from the code just stored and not from o[0], which gives the same
                    // guide as ScaleGuide reading a finished luminance plane.
                    pg[x] = Store<unsigned short>(pl[x] * factor);
                }
            }
        }
    });
    // The detail goes into the luminance's plane and the tone-mapped base
    // into the base's, each pixel read before it is written.
    Matrix base;
    if (separate) {
        // The base takes the guide's plane, each of its rows read before
        // it is written.
        cv.smoothing(l, guide, guide);
        base = guide;
        guide.Release();
        ParallelRangeFine(0, rows, int64_t(cols), [&](int64_t first_, int64_t last_) {
            for (int r = int(first_); r < int(last_); ++r) {
                unsigned short* pl = l.ptr<unsigned short>(r);
                const unsigned short* pb = base.ptr<unsigned short>(r);
                for (int x = 0; x < cols; ++x) {
                    // From here on l holds the detail. The smoothing reads the luminance and must
                    // therefore have ended, and the formula is the one of ExtractDetail.
                    pl[x] = Store<unsigned short>(double(pl[x]) - double(pb[x]) + offset);
                }
            }
        });
    } else {
        // With no detail layer the luminance itself is tone-mapped. The released l is still bound
        // to the name detail below, but its rows are not asked for when separate is false.
        base = l;
        l.Release();
    }
    ToneMapBand(base, base, *buffer, *band);
    const Matrix& toned = base;
    const Matrix& detail = l;
    // One pass adding the detail back, merging the channels and converting
    // to the output colour space.
    const double hi = inRange_.maxCode;
    // The same gain line as in SynthesisBaseAndDetail, computed once for the band and shared by
    // the four-pixel and the one-pixel loop; a change to one has to be made in the other.
    const double t = params_.thresholdHighX * hi;
    const double y = params_.thresholdHighY;
    const bool gainActive = t < hi - kHtrDoubleEpsilon;
    const double a = gainActive ? (1.0 - y) / (t - hi) : 0.0;
    const double b = gainActive ? (t * y - hi) / (t - hi) : 0.0;
    ParallelRangeFine(0, rows, int64_t(cols) * 3, [&](int64_t first_, int64_t last_) {
        for (int r = int(first_); r < int(last_); ++r) {
            const unsigned short* pt = toned.ptr<unsigned short>(r);
            const unsigned short* pd = separate ? detail.ptr<unsigned short>(r) : nullptr;
            unsigned short* po = out.ptr<unsigned short>(r);
            int x = 0;
#if defined(VRL_HDR_BATCH)
            if (four) {
                x = ToOutputRow4(cv.toOutput, pt, pd, po, offset, t, a, b, gainActive, cols);
            }
#endif
            for (; x < cols; ++x) {
                // Without detail the tone-mapped code goes to the output conversion unchanged.
                unsigned short lum = pt[x];
                if (pd != nullptr) {
                    const double base = pt[x];
                    const double d = double(pd[x]) - offset;
                    const double s = base + d;
                    // The gain of bright detail chosen without a branch (the
                    // detail's sign follows the image's noise).
                    const double gain = a * s + b;
                    // The single & evaluates all three conditions without a jump. When the gain is
                    // inactive the computed gain is 0, and boost being false keeps it from being
                    // used.
                    const bool boost = (d > 0.0) & (s > t) & gainActive;
                    const double g = boost ? gain : 1.0;
                    lum = Store<unsigned short>(base + g * d);
                }
                // The chroma that the first pass left in po is read here, just before the three
                // lines at the end of the loop replace the whole pixel with output values.
                const double v[3] = {double(lum), double(po[3 * x + 1]), double(po[3 * x + 2])};
                double o[3];
                cv.toOutput(v, o, 3);
                po[3 * x] = StorePixelValue<unsigned short>(o[0]);
                po[3 * x + 1] = StorePixelValue<unsigned short>(o[1]);
                po[3 * x + 2] = StorePixelValue<unsigned short>(o[2]);
            }
        }
    });
    // A newly created result reaches dst only now; in the in-place case out already refers to the
    // band's own buffer.
    dst = out;
}

} // namespace vrl

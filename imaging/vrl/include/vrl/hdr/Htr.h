// HDR tone reproduction: an HDR RGB image reproduced on an output of smaller
// luminance range, in a PQ-based 16-bit work colour space, with segment-wise
// tone curves on the (optionally base/detail separated) luminance.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Size.h"
#include "vrl/core/Vector.h"
#include "vrl/hdr/HdrInfo.h"
#include "vrl/hdr/SegmentWeights.h"

#include <cstdint>
#include <memory>

namespace vrl {

// One channel of src into dst (one channel, src's size and depth); an index
// outside src's channels leaves dst untouched.
void ExtractMatrixChannel(const Matrix& src, int channel, Matrix& dst);
// A three-channel matrix into three one-channel matrices of its depth.
void SplitMatrixTo3ch(const Matrix& src, Matrix& c0, Matrix& c1, Matrix& c2);

class Htr {
public:
    struct PARAMS {
        Vector<int> numSegmentsSet;      // candidates of the automatic count (at most 8)
        int32_t numSegments = 1;         // count when not chosen automatically
        int32_t workColorSpace = 7;      // 7 ICtCp, 8 luminance with PQ-coded xy
        double luminanceThreshold = 0.0; // cd/m2; identity curves below it
        bool detailSeparation = false;
        int32_t resizedLongSide = 1200;
        bool autoSegments = false;
        double uniformityWeight = 0.0;
        double windowSize = 0.0;
        double rangeSigma = 0.0;
        double thresholdHighX = 1.0;
        double thresholdHighY = 1.0;
        bool chromaCompression = false;
        double transitionEnd = 0.0; // cd/m2
        float smoothingSigma = 0.0f;
        float smoothingLambda = 0.0f;
    };

    // Maximum and minimum of one side on the common work code scale.
    struct WORK_RANGE {
        double maxCode = 0.0;
        double maxPQ = 0.0;
        double minCode = 0.0;
        double minPQ = 0.0;
        int32_t colorSpace = 7;
    };

    // The band a correction produces, in full-image pixels (inclusive), and
    // whether it carries margins on each side. Either of the first two flags
    // set: a horizontal strip located by its top row; both clear: a vertical
    // strip located by its left column. Same layout as the engines' band
    // rectangle record.
    struct BAND_INFO {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        uint8_t overlapTop = 0;
        uint8_t overlapBottom = 0;
        uint8_t overlapLeft = 0;
        uint8_t overlapRight = 0;
    };

    // What the analysis of a reduced whole image hands to the band
    // corrections.
    struct _HRP_ANALYSIS_BUFFER {
        static constexpr int kMaxSegments = 20;
        static constexpr uint64_t kCurveLength = 65536;
        static constexpr int kMaxAnalysisSide = 1200;

        _HRP_ANALYSIS_BUFFER();

        Size fullSize;     // the full image (set by the caller before correcting)
        Size analysisSize; // the reduced image (set by the caller before analysing)
        int32_t numSegments = 0;
        Matrix_t<int> labels;
        VectorC<Vector<double>> toneCurves; // kMaxSegments curves of kCurveLength
        SegmentWeights weights;             // one map per segment, kept over its window
    };

    Htr(const HDR_INFO& info, const PARAMS& params);

    void SetParams(const HDR_INFO& info, const PARAMS& params);
    static void EnsureValidParameters(const HDR_INFO& info, const PARAMS& params);

    // Whole image: 3 channels, 16U or 32F; dst three channels of its depth.
    void operator()(const Matrix& src, Matrix& dst) const;
    // Analysis of a reduced image (3 channels, 16U, the buffer's analysis size).
    void Analyze(const Matrix& src, _HRP_ANALYSIS_BUFFER* buffer) const;
    // One band of the full image (3 channels, 16U) with a filled buffer; dst
    // may be src: the result then takes the band's own buffer, written in
    // place, unless another matrix holds that buffer too.
    void Correct(const Matrix& src, Matrix& dst, const _HRP_ANALYSIS_BUFFER* buffer,
                 const BAND_INFO* band) const;

    // With it, a failing segmentation candidate does not stop the automatic
    // count; the evaluation fails after all were tried.
    void SetTryAllSegmentCandidates(bool on) noexcept { tryAllCandidates_ = on; }

    const HDR_INFO& info() const noexcept { return info_; }
    const PARAMS& params() const noexcept { return params_; }
    const WORK_RANGE& inputRange() const noexcept { return inRange_; }
    const WORK_RANGE& outputRange() const noexcept { return outRange_; }

private:
    void Initialize();
    static void EnsureValidInfo(const HDR_INFO& info);
    void EnsureValidParams(const PARAMS& params) const;

    template <typename T> void Imaging(const Matrix& src, Matrix& dst) const;
    // The 16-bit band correction with the converters made: the per-pixel
    // steps run as two passes over the band.
    void CorrectFused(const Matrix& src, Matrix& dst, const _HRP_ANALYSIS_BUFFER* buffer,
                      const BAND_INFO* band, double offset) const;
    void Convert2WorkColorSpace(const Matrix& src, Matrix& work, double offset) const;
    void Convert2DstColorSpace(Matrix& image, double offset) const;
    void ResizeImage(const Matrix& src, Matrix& dst) const;
    // maxSegments > 0: automatic counts that produce more segments are not
    // chosen.
    int DoSegmentation(const Matrix& image, const Matrix& score, Matrix_t<int>& labels,
                       int maxSegments) const;
    void ExtractBase(const Matrix& l, const Matrix& guide, Matrix& base) const;
    void ExtractBase_for_analysis(const Matrix& l, Matrix& base, double maxValue) const;
    void MakeGuide(const Matrix& l, Matrix& guide) const;
    template <typename T>
    void ExtractDetail(const Matrix& l, const Matrix& base, Matrix& detail, double offset) const;
    template <typename T>
    void SynthesisBaseAndDetail(Matrix& toned, const Matrix& detail, double offset) const;
    template <typename T>
    void CompressChroma(const Matrix& before, const Matrix& after, Matrix& chroma,
                        double offset) const;
    void ToneMappingAnalysis(const Matrix& base, const Matrix_t<int>& labels, int count,
                             VectorC<Vector<double>>& curves, SegmentWeights& weights) const;

    // The work colour space conversions, made once with the parameters.
    struct Converters;

    HDR_INFO info_;
    PARAMS params_;
    WORK_RANGE inRange_;
    WORK_RANGE outRange_;
    bool tryAllCandidates_ = false;
    std::shared_ptr<const Converters> converters_;
};

} // namespace vrl

// Segment-by-segment tone mapping: one adaptive tone curve per object of a
// label map, blended per pixel with weight maps of spatial closeness and
// value similarity. Works on one channel of 16-bit work codes (0..65535).
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Size.h"
#include "vrl/core/Vector.h"
#include "vrl/hdr/SegmentWeights.h"

#include <cstdint>

namespace vrl {

// Per-segment statistics of an image over a label map, one entry per label.
struct SEGMENTS_INFO {
    explicit SEGMENTS_INFO(int count);

    Vector<double> area;   // label-map pixels carrying the label
    Vector<double> mean;   // mean over all channels
    Vector<double> stddev; // population standard deviation over all channels
    Vector<double> maxVal; // largest value (0 for an empty segment)
    Vector<double> minVal; // smallest value (0 for an empty segment)
    Vector<int> maxCol;
    Vector<int> minCol;
    Vector<int> maxRow;
    Vector<int> minRow;
};

// Statistics of src (16U or 32F, any channel count) per label of labels
// (D32SC1, src's rows and columns, labels 0..count - 1). A label map of
// another size fails with ARGUMENT_ERROR; a label outside 0..count - 1 fails
// with PARAMETER_ERROR before anything is counted for it.
void GetSegmentsInfo(const Matrix& src, const Matrix_t<int>& labels, int count,
                     SEGMENTS_INFO& info);
// mask (re-created D8UC1 of the labels' size) = 1 where the label is index.
void GetSegmentMask(const Matrix_t<int>& labels, int index, Matrix& mask);
// The largest element over all rows, columns and channels (16U or 32F).
double GetMax(const Matrix& m);
// Maps over grid rows first .. last (inclusive): deferred maps made there,
// their windows cut to those rows (a map that does not reach them empty);
// maps that are not deferred as they are.
SegmentWeights WeightRows(const SegmentWeights& weights, int first, int last);

class FastObjectAdaptiveToneMapping {
public:
    static constexpr uint64_t kKernelSize = 65536;

    // Only for the band applications, which need neither kernel nor window.
    FastObjectAdaptiveToneMapping() = default;
    FastObjectAdaptiveToneMapping(double windowSize, double sigma);

    // Whole image: src one channel of 16U or 32F; dst gets src's size and type.
    void operator()(const Matrix& src, Matrix& dst, double inMax, double inMin, double outMax,
                    double outMin, double threshold, double transitionEnd,
                    const Matrix_t<int>& labels, int n) const;
    // Analysis only: fills curves 0..n - 1 (the caller sizes at least n
    // curves) and re-creates weights with n maps.
    void operator()(const Matrix& src, double inMax, double inMin, double outMax, double outMin,
                    double threshold, double transitionEnd, const Matrix_t<int>& labels, int n,
                    VectorC<Vector<double>>& curves, VectorC<Matrix>& weights) const;
    // The same with each weight map kept over its window only, or with the
    // maps deferred: made for the grid rows a band reads when it is mapped.
    void operator()(const Matrix& src, double inMax, double inMin, double outMax, double outMin,
                    double threshold, double transitionEnd, const Matrix_t<int>& labels, int n,
                    VectorC<Vector<double>>& curves, SegmentWeights& weights,
                    bool deferMaps = false) const;

    void CalcToneMappingCurve(const Matrix& src, double top, double inMax, double inMin,
                              double outMax, double outMin, double threshold, double transitionEnd,
                              const Matrix_t<int>& labels, int n,
                              VectorC<Vector<double>>& curves) const;
    // Full maps of the label grid, or maps kept over their windows (the
    // same values, zero outside the windows).
    void MakeCrossRegionConsistencyMask(const Matrix& src, double top, const Matrix_t<int>& labels,
                                        int n, VectorC<Matrix>& weights) const;
    void MakeCrossRegionConsistencyMask(const Matrix& src, double top, const Matrix_t<int>& labels,
                                        int n, SegmentWeights& weights,
                                        bool deferMaps = false) const;
    void MakeSurroundAreaMatrix(const Matrix_t<int>& labels, const Matrix& src, double windowSize,
                                int n, VectorC<Matrix>& weights) const;
    void MakeSurroundAreaMatrix(const Matrix_t<int>& labels, const Matrix& src, double windowSize,
                                int n, SegmentWeights& weights, bool deferMaps = false) const;
    void ApplyToneMapping(const Matrix& src, Matrix& dst, const Size& labelSize,
                          const VectorC<Vector<double>>& curves,
                          const VectorC<Matrix>& weights) const;
    void ApplyToneMapping(const Matrix& src, Matrix& dst, const Size& labelSize,
                          const VectorC<Vector<double>>& curves,
                          const SegmentWeights& weights) const;
    // A horizontal strip of the full image starting at full-image row
    // rowOffset, and a vertical strip starting at column columnOffset. dst
    // may be band: its buffer is then written in place unless another
    // matrix holds it too.
    void ApplyToneMapping_TB(const Matrix& band, Matrix& dst, const Size& fullSize,
                             const Size& labelSize, const VectorC<Vector<double>>& curves,
                             const VectorC<Matrix>& weights, int rowOffset) const;
    void ApplyToneMapping_TB(const Matrix& band, Matrix& dst, const Size& fullSize,
                             const Size& labelSize, const VectorC<Vector<double>>& curves,
                             const SegmentWeights& weights, int rowOffset) const;
    void ApplyToneMapping_LR(const Matrix& band, Matrix& dst, const Size& fullSize,
                             const Size& labelSize, const VectorC<Vector<double>>& curves,
                             const VectorC<Matrix>& weights, int columnOffset) const;
    void ApplyToneMapping_LR(const Matrix& band, Matrix& dst, const Size& fullSize,
                             const Size& labelSize, const VectorC<Vector<double>>& curves,
                             const SegmentWeights& weights, int columnOffset) const;

    void InitializeBlfKernel(double sigma);

    const Vector<double>& kernel() const noexcept { return kernel_; }
    double windowSize() const noexcept { return windowSize_; }

private:
    Vector<double> kernel_;
    double windowSize_ = 0.0;
};

} // namespace vrl

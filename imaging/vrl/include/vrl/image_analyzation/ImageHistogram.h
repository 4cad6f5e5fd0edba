// Counting sample values into equal-width bins over a fixed range.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Vector.h"

#include <cstdint>

namespace vrl {

// The range [lower, upper) is divided into numBins bins; values below it
// count in bin 0, values at or above it in the last bin (NaN in bin 0).
// Sources are D8U, D16U or D32F with any channel count; all channels of a
// pixel count in one histogram.
class ImageHistogram {
public:
    // PARAMETER_ERROR when numBins is 0.
    ImageHistogram(double upper, double lower, uint64_t numBins);
    ~ImageHistogram() = default;

    // Every pixel: numBins counts.
    void operator()(const Matrix& source, Vector<double>& histogram) const;
    // The pixels whose mask value (D8U, D16U or D32S, at least the source's
    // size) is above 0; a mask without rows or columns counts every pixel.
    void operator()(const Matrix& source, const Matrix& mask, Vector<double>& histogram) const;
    // One histogram per segment label 0 .. segmentCount - 1, each holding
    // channels x numBins counts (channel c at c x numBins). Here the scale is
    // (numBins - 1) / (upper - lower). Pixels with labels outside that range
    // are not counted; the label map must have at least the source's size.
    void operator()(const Matrix& source, const Matrix_t<int>& segments, int segmentCount,
                    VectorC<Vector<double>>& histograms) const;

    double upper() const noexcept { return upper_; }
    double lower() const noexcept { return lower_; }
    uint64_t numBins() const noexcept { return numBins_; }

private:
    template <typename T>
    void Count(const Matrix& source, const Matrix* mask, Vector<double>& histogram) const;
    template <typename T>
    void CountSegments(const Matrix& source, const Matrix_t<int>& segments, int segmentCount,
                       VectorC<Vector<double>>& histograms) const;

    double upper_;
    double lower_;
    uint64_t numBins_;
};

} // namespace vrl

// A dense depth mask from a sparse disparity map, its contrast and the photo.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Point2D.h"
#include "vrl/core/Vector.h"

namespace vrl {

// Keeps the reliable disparity samples, segments the photo into superpixels
// seeded where samples are dense, gives each superpixel one disparity,
// propagates values into superpixels without samples, smooths the result
// along the photo's edges and scales it back to the map's size.
class DisparityMap {
public:
    struct PARAMS {
        int windowSize = 0;
        int disparityCenter = 0;
        double thresholdReliability = 0;
        double thresholdVarianceToDenoise = 0;
        int numSegmentsPreDefined = 0;
        double importantValue = 0;
        double thresholdArea = 0;
        double thresholdVarianceToDeleteSegments = 0;
        int histogramBins = 0;
        double weightCoefficient = 0;
        double consistency = 0;
        int wls_itrNum = 0;
        float wls_lambda = 0;
        float wls_sigma = 0;
    };
    struct SEED {
        int x = 0;
        int y = 0;
        double value = 0;
    };

    DisparityMap() = default;
    explicit DisparityMap(const PARAMS& params);
    void Initialize(const PARAMS& params);
    // PARAMETER_ERROR at the first broken rule.
    static void EnsureParameters(const PARAMS& params);

    // photo: 3 channels, D8U or D16U; both maps one-channel D8U of its size.
    // dense: D8UC1 of the sparse map's size.
    void operator()(const Matrix& photo, const Matrix& sparse, const Matrix& contrast,
                    Matrix& dense) const;

    // The steps, public for testing.
    void ResizeMap(const Matrix& map, Matrix& out) const;
    void ShiftDisparityValue(Matrix& map) const;
    void DenoiseFromSparseMap(const Matrix& sparse, const Matrix& contrast, Matrix& out) const;
    static void PrepareGuidance(const Matrix& image, Matrix& guidance);
    Vector<Point2D<int>> GetSegmentSeeds(const Matrix& denoised) const;
    void CalculateValuePerSegment(const Matrix& denoised, const Matrix_t<int>& labels, int count,
                                  Vector<double>& values) const;
    void PropagateAreaDisparity(const Matrix& guidance, const Matrix_t<int>& labels,
                                const Vector<double>& values, Matrix& out) const;

    const PARAMS& params() const noexcept { return params_; }

private:
    PARAMS params_;
};

} // namespace vrl

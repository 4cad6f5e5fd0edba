// Defocus levels of a photo estimated from the detail of its superpixels.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Vector.h"

#include <cstdint>

namespace vrl {

// Splits a photo (long side 1200) into superpixels, measures the variance of
// the Laplacian of the luminance in each and maps little detail to a high
// level: 0 in focus up to 255 most blurred, smoothed along the photo's edges.
class DefocusAnalysis {
public:
    struct PARAMS {
        double slicRatio = 0.04;
        int slicNumItr = 4;
        int slicNumLabels = 2000;
        double areaNumThres = 0.05;
        double focusVatThres = 1000.0;
        double coef = 0.3;
        double upperVatThres = 3000.0;
        double lowerVatThres = 300.0;
        double inFocusratio = 0.05;
        int wlsItrNum = 30;
        float wlsLambda = 200.0f;
        float wlsSigma = 0.04f;
    };
    // Carried along; the analysis does not consult it.
    struct FOCUS_INFO {
        int count = 0;
        int32_t list0[1] = {0};
        int32_t list1[1] = {0};
        int32_t list2[1] = {0};
        int32_t list3[1] = {0};
    };

    DefocusAnalysis(const PARAMS& params, const FOCUS_INFO& focus)
        : params_(params)
        , focus_(focus) {}
    virtual ~DefocusAnalysis() = default;

    // PARAMETER_ERROR at the first broken rule.
    static void EnsureParameters(const PARAMS& params);

    // source: 3 channels, D8U or D16U, long side exactly 1200; target: the
    // D8UC1 mask of the source's size.
    void operator()(const Matrix& source, Matrix& target) const;

    // Population variance of each segment's values; 0 for segments of at
    // most areaNumThres of the mean segment area. A variance that rounding
    // brings a little below zero counts as 0.
    Vector<double> SegmentVariances(const Matrix& edges, const Matrix_t<int>& labels,
                                    int segments) const;
    // 0 above focusVatThres, else (1 - v / T) x 255 truncated. A negative or
    // NaN variance throws PARAMETER_ERROR.
    int BlurDegree2Defocus(double variance) const;

    const PARAMS& params() const noexcept { return params_; }

private:
    PARAMS params_;
    FOCUS_INFO focus_;
};

} // namespace vrl

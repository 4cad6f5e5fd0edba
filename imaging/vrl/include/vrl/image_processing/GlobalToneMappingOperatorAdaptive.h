// A monotone tone curve fitted to the histogram of an image region.
#pragma once

#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

#include <cstdint>
#include <string>

namespace vrl {

// Every histogram bin gets a slope growing with the cube root of its
// population, limited to [sMin, sMax]; the slopes are integrated into a
// piecewise-linear curve from outMin at inMin towards outMax at inMax.
// Bins below the black point take sMax; slopes are blended towards 1 up to
// the blend point.
class GlobalToneMappingOperatorAdaptive {
public:
    GlobalToneMappingOperatorAdaptive() = default;
    GlobalToneMappingOperatorAdaptive(double inMax, double inMin, double outMax, double outMin,
                                      double blackPoint, double blendPoint, int numBins,
                                      double sMax, double sMin);
    // The same, then MakeLUT(image, mask).
    GlobalToneMappingOperatorAdaptive(const Matrix& image, const Matrix& mask, double inMax,
                                      double inMin, double outMax, double outMin, double blackPoint,
                                      double blendPoint, int numBins, double sMax, double sMin);

    // Stores the parameters (blackPoint kept within [inMin, inMax]); the
    // histogram, slopes and curve stay as they are.
    void Initialize(double inMax, double inMin, double outMax, double outMin, double blackPoint,
                    double blendPoint, int numBins, double sMax, double sMin);
    // Builds histogram, slopes and curve from the image's values under the
    // mask (every pixel for an empty mask). The image is D8U, D16U or D32F
    // (ARGUMENT_ERROR otherwise, before anything changes).
    void MakeLUT(const Matrix& image, const Matrix& mask);
    // table[i] = the curve at i for every entry of the caller-sized table.
    void calcLUT(Vector<double>& table);
    double operator()(double x) const { return Mapping(x); }
    double Mapping(double x) const;
    // Writes lines "x,curve(x),histogram count" from inMin to inMax in
    // `steps` steps; throws std::string when the file cannot be written.
    void SaveToneCurve(const std::string& path, int steps) const;
    double GetBlackBlendPoint() const;

    const Vector<double>& slopes() const noexcept { return slopes_; }
    const Vector<double>& histogram() const noexcept { return histogram_; }
    const LinearInterpolationFast& curve() const noexcept { return curve_; }
    double blackPoint() const noexcept { return blackPoint_; }
    double binsPerUnit() const noexcept { return binsPerUnit_; }
    double binWidth() const noexcept { return binWidth_; }
    int numBins() const noexcept { return numBins_; }

private:
    void CalcSlopes();
    void DistributeSlopesLargerThanSmax(int first);
    void FitMaxValue(Vector<double>& slopes, int first, int passes);
    void IncreaseSlopeToFitMaxValue(Vector<double>& slopes, int first, double difference);
    void DecreaseSlopeToFitMaxValue(Vector<double>& slopes, int first, double difference);
    void SetInterpolater();

    Vector<double> slopes_;
    LinearInterpolationFast curve_;
    Vector<double> histogram_;
    double inMax_ = 0.0;
    double inMin_ = 0.0;
    double outMax_ = 0.0;
    double outMin_ = 0.0;
    double blackPoint_ = 0.0;
    double blendPoint_ = 0.0;
    int32_t numBins_ = 0;
    double sMax_ = 0.0;
    double sMin_ = 0.0;
    double binsPerUnit_ = 0.0;
    double binWidth_ = 0.0;
};

} // namespace vrl

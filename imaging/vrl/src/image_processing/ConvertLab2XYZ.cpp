// CIE L*a*b* code values to CIE XYZ (CIE 1976).
#include "vrl/image_processing/ConvertLab2XYZ.h"

#include "vrl/image_processing/ColorMatrices.h"

namespace vrl {

namespace {

// Threshold between the cube and the straight-line branch. The branches meet there: 903.3 *
// 0.008856 = 7.9996248, which is kKappaEpsilon, the same limit expressed as L*.
constexpr double kLabEpsilon = 0.008856;
constexpr double kInverseKappa = 0.0011070519207350825; // 1 / 903.3
constexpr double kKappaEpsilon = 7.9996248;
constexpr double kZeroWhite[3] = {0.0, 0.0, 0.0};

} // namespace

ConvertLab2XYZ::ConvertLab2XYZ(LIGHT_SOURCE lightSource, double high, double low)
    : white_(lightSource == LIGHT_D65 ? color::kWhiteD65 : color::kWhiteD50)
    , lScale_(100.0 / (high - low))
    , abScale_(255.0 / high)
    , offset_(low) {}

// With high 255 and low 0, input (255, 128, 128) gives l = 100, a = b = 0 and all three f values
// about 1, so out is the white point. Every input is read before out is written.
void ConvertLab2XYZ::operator()(const double* in, double* out, uint64_t) const {
    const double* white = white_ != nullptr ? white_ : kZeroWhite;
    const double l = (in[0] - offset_) * lScale_;
    const double a = (in[1] - offset_) * abScale_ - 128.0;
    const double b = (in[2] - offset_) * abScale_ - 128.0;
    const double fy = (l + 16.0) * 0.008620689655172414;
    const double fx = fy + a * 0.002;
    const double fz = fy - b * 0.005;
    const double fx3 = fx * fx * fx;
    const double fz3 = fz * fz * fz;
    const double x = fx3 > kLabEpsilon ? fx3 : (116.0 * fx - 16.0) * kInverseKappa;
    // Here l picks the branch directly; for example l = 4.5165 is below the limit and gives y =
    // 0.005.
    const double y = l > kKappaEpsilon ? fy * fy * fy : l * kInverseKappa;
    const double z = fz3 > kLabEpsilon ? fz3 : (116.0 * fz - 16.0) * kInverseKappa;
    out[0] = x * white[0];
    out[1] = y * white[1];
    out[2] = z * white[2];
}

} // namespace vrl

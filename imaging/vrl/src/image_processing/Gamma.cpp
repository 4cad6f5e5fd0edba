// Power-law and sRGB transfer curves.
#include "vrl/image_processing/Gamma.h"

#include <cmath>

namespace vrl {

// Supplies the sample positions and values of gamma and sRGB curves. An x method turns step i of n
// into an input level, and a y method gives the curve's value there. The sRGB curves work on a
// unit scale between ToUnit and ToOutput.
double GammaCorrection::x(uint64_t i, uint64_t n) const {
    return (static_cast<double>(i) / static_cast<double>(n)) * inputHigh_ + inputLow_;
}

double GammaCorrection::y(double v) const {
    return std::pow((v - inputLow_) / (inputHigh_ - inputLow_), exponent_) * outputScale_ +
           outputOffset_;
}

double SRGBRangeMapping::x(uint64_t i, uint64_t n) const {
    return inputLow_ + (inputHigh_ - inputLow_) * static_cast<double>(i) / static_cast<double>(n);
}

double GammasRGB2Linear::y(double v) const {
    const double t = ToUnit(v);
    const double linear =
        t <= 0.04045 ? t * 0.07739938080495357 : std::pow((t + 0.055) * 0.9478672985781991, 2.4);
    return ToOutput(linear);
}

double GammaLinear2sRGB::y(double v) const {
    const double t = ToUnit(v);
    const double s = t <= 0.0031308 ? 12.92 * t : 1.055 * std::pow(t, 0.4166666666666667) - 0.055;
    return ToOutput(s);
}

} // namespace vrl

// CIE L*a*b* code values to CIE XYZ.
#pragma once

#include "vrl/core/ColorSpace.h"

#include <cstdint>

namespace vrl {

// L = (in0 - low) * 100 / (high - low); a, b = (in - low) * 255 / high - 128;
// white D65 for light source 1, D50 otherwise.
class ConvertLab2XYZ {
public:
    // A placeholder that is not applied (it converts every colour to 0).
    ConvertLab2XYZ() = default;
    ConvertLab2XYZ(LIGHT_SOURCE lightSource, double high, double low);

    void operator()(const double* in, double* out, uint64_t count) const;

private:
    const double* white_ = nullptr;
    double lScale_ = 0.0;
    double abScale_ = 0.0;
    double offset_ = 0.0;
};

} // namespace vrl

// The gamut mapping chain: two 3-D tables, Lab to XYZ, D50 to D65.
#include "vrl/image_processing/GamutMapping.h"

#include "vrl/core/Exception.h"

namespace vrl {

// Maps one colour at a time through two table lookups, a Lab to XYZ conversion and, for D50, a
// change of white point. The constructor fills both tables with the same grid size and maximum,
// and each call checks them before use.
GamutMapping::GamutMapping(const Vector<double>& first, const Vector<double>& second, int numGrid,
                           double maxValue, double high, double low, LIGHT_SOURCE lightSource)
    : lab_(lightSource, high, low)
    , lightSource_(lightSource) {
    first_.Initialize(first, numGrid, maxValue);
    second_.Initialize(second, numGrid, maxValue);
}

void GamutMapping::operator()(const double* in, double* out, uint64_t count) const {
    if (count < 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in GamutMapping::operator(), a colour must have 3 values");
    }
    if (!first_.isInitialized() || !second_.isInitialized()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in GamutMapping::operator(), tables must be initialized");
    }
    double t1[3];
    double t2[3];
    double xyz[3];
    // Each stage writes to a local array and out is filled last, so in and out may be the same
    // array.
    first_(in, t1);
    second_(t1, t2);
    lab_(t2, xyz, 3);
    if (lightSource_ == LIGHT_D50) {
        // The D50 white (0.9642, 1, 0.8249) comes out near (0.9504, 1.0, 1.0887), the D65 white.
        out[0] = 0.9555 * xyz[0] - 0.0231 * xyz[1] + 0.0633 * xyz[2];
        out[1] = -0.0283 * xyz[0] + 1.01 * xyz[1] + 0.0211 * xyz[2];
        out[2] = 0.0123 * xyz[0] - 0.0206 * xyz[1] + 1.3303 * xyz[2];
    } else {
        out[0] = xyz[0];
        out[1] = xyz[1];
        out[2] = xyz[2];
    }
}

} // namespace vrl

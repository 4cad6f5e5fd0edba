// Maps a colour through two 3-D tables, reads it as Lab codes, returns XYZ.
#pragma once

#include "vrl/core/ColorSpace.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ConvertLab2XYZ.h"
#include "vrl/image_processing/ImageConverterInterface.h"
#include "vrl/image_processing/TetrahedralInterpolation.h"

namespace vrl {

// t1 = first table (input); t2 = second table (t1); XYZ = Lab codes t2 (the
// Lab converter of light source, high, low); for D50 (light source 0) the
// XYZ is adapted to D65. Copies share the tables.
class GamutMapping : public ImageConverterInterface {
public:
    // Not to be applied (it throws).
    GamutMapping() = default;
    // Both tables have numGrid points per axis over 0 .. maxValue (numGrid
    // below 2 throws PARAMETER_ERROR).
    GamutMapping(const Vector<double>& first, const Vector<double>& second, int numGrid,
                 double maxValue, double high, double low, LIGHT_SOURCE lightSource);

    // One colour of three values; count must be at least 3 (ARGUMENT_ERROR).
    void operator()(const double* in, double* out, uint64_t count) const override;

private:
    TetrahedralInterpolation<double> first_;
    TetrahedralInterpolation<double> second_;
    ConvertLab2XYZ lab_;
    LIGHT_SOURCE lightSource_ = LIGHT_D50;
};

} // namespace vrl

// Linear RGB or XYZ <-> PQ-coded luminance with xy chromaticity.
#pragma once

#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/ColorSpace.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/PQ.h"

namespace vrl {

// out = (PQ code of Y through a 1024-entry table, x * scale + offset,
// y * scale + offset) with scale = output high - output low, offset = output
// low. Colour space 1 XYZ, 3 sRGB or 6 BT.2020, else PARAMETER_ERROR.
class ConvertxRGB2YwithPQxy {
public:
    ConvertxRGB2YwithPQxy(double sourceHigh, double sourceLow, double luminanceHigh,
                          double luminanceLow, double outputHigh, double outputLow,
                          COLOR_SPACE colorSpace);
    void operator()(const double* in, double* out, uint64_t count) const;

private:
    Lut1D<PQInvEOTF, LinearInterpolation> encoder_;
    const double* matrix_;
    double scale_;
    double offset_;
};

// Y from a 65535-entry PQ decoder table, X and Z from the chromaticities with
// total = output high; removes no chromaticity offset.
class ConvertYwithPQxy2xRGB {
public:
    ConvertYwithPQxy2xRGB(double sourceHigh, double sourceLow, double pqHigh, double pqLow,
                          double outputHigh, double outputLow, COLOR_SPACE colorSpace);
    void operator()(const double* in, double* out, uint64_t count) const;

private:
    Lut1D<PQEOTF, LinearInterpolationFast> decoder_;
    const double* matrix_;
    double total_;
};

} // namespace vrl

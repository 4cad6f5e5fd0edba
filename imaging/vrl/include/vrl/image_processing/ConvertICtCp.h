// Linear RGB or XYZ <-> ICtCp (ITU-R BT.2100 with PQ) on code scales.
#pragma once

#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/ColorSpace.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/ApplyPQInvEOTF.h"
#include "vrl/image_processing/ImageConverterInterface.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/PQ.h"

namespace vrl {

// The matrices from RGB or XYZ to LMS and back for the colour space (sRGB,
// BT.2020 or XYZ); any other throws PARAMETER_ERROR.
const double* IctcpToLms(COLOR_SPACE colorSpace);
const double* IctcpFromLms(COLOR_SPACE colorSpace);

// RGB (sRGB 3, BT.2020 6) or XYZ (1) to LMS, PQ-encoded, then to I, Ct, Cp
// with the chroma offset added to Ct and Cp.
class ConvertxRGB2ICtCp : public ImageConverterInterface {
public:
    // The first six values go to the PQ encoder, which checks them; a colour
    // space other than 1, 3 or 6 throws PARAMETER_ERROR.
    ConvertxRGB2ICtCp(double sourceHigh, double sourceLow, double luminanceHigh,
                      double luminanceLow, double outputHigh, double outputLow, double offset,
                      COLOR_SPACE colorSpace);

    // Final, so that loops holding the converter itself call it directly.
    void operator()(const double* in, double* out, uint64_t count) const final;
    // Every pixel of a 3-channel image (ImageConverter rules), through the
    // per-colour operator.
    void operator()(const Matrix& source, Matrix& target) const;

private:
    ApplyPQInvEOTF encoder_;
    const double* matrix_;
    double offset_;
};

// ICtCp codes back to RGB or XYZ through a 65536-entry PQ decoder table.
class ConvertICtCp2xRGB {
public:
    // The first six values define the decoder table (see PQEOTF); pass the
    // negative of the forward chroma offset. A colour space other than 1, 3
    // or 6 throws PARAMETER_ERROR.
    ConvertICtCp2xRGB(double sourceHigh, double sourceLow, double pqHigh, double pqLow,
                      double outputHigh, double outputLow, double offset, COLOR_SPACE colorSpace);

    void operator()(const double* in, double* out, uint64_t count) const;
    // Every pixel of a 3-channel image (other channel counts throw).
    void operator()(const Matrix& source, Matrix& target) const;

private:
    Lut1D<PQEOTF, LinearInterpolationFast> decoder_;
    const double* matrix_;
    double offset_;
};

} // namespace vrl

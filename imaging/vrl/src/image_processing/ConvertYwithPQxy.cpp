// Linear RGB or XYZ <-> PQ-coded luminance with xy chromaticity.
#include "vrl/image_processing/ConvertYwithPQxy.h"

#include "vrl/core/Exception.h"
#include "vrl/image_processing/ColorMatrices.h"

#include <cmath>

namespace vrl {

namespace {

constexpr uint64_t kEncoderEntries = 1024;
constexpr uint64_t kPqDecoderEntries = 65535;

// Being noreturn, it lets the default branches of ToXYZ and FromXYZ end without returning a
// matrix.
[[noreturn]] void ThrowPqColorSpace() {
    throw Exception(Exception::PARAMETER_ERROR,
                    "Error in ConvertsRGBICtCp, color space must be sRGB/BT2020RGB/XYZ");
}

// Called from the initializer list, so an unsupported color space throws before the encoder table
// is built. XYZ input gets the identity, which keeps one multiplication path for every accepted
// space.
const double* ToXYZ(COLOR_SPACE colorSpace) {
    switch (colorSpace) {
    case CS_XYZ:
        return color::kIdentity;
    case CS_SRGB:
        return color::kSRGB2XYZ;
    case CS_BT2020:
        return color::kBT2020ToXYZ;
    default:
        ThrowPqColorSpace();
    }
}

const double* FromXYZ(COLOR_SPACE colorSpace) {
    switch (colorSpace) {
    case CS_XYZ:
        return color::kIdentity;
    case CS_SRGB:
        return color::kXYZ2SRGB;
    case CS_BT2020:
        return color::kXYZ2BT2020;
    default:
        ThrowPqColorSpace();
    }
}

} // namespace

ConvertxRGB2YwithPQxy::ConvertxRGB2YwithPQxy(double sourceHigh, double sourceLow,
                                             double luminanceHigh, double luminanceLow,
                                             double outputHigh, double outputLow,
                                             COLOR_SPACE colorSpace)
    : matrix_(ToXYZ(colorSpace))
    , scale_(outputHigh - outputLow)
    , offset_(outputLow) {
    encoder_ = Lut1D<PQInvEOTF, LinearInterpolation>(
        kEncoderEntries,
        PQInvEOTF(sourceHigh, sourceLow, luminanceHigh, luminanceLow, outputHigh, outputLow),
        LinearInterpolation());
}

// With output range 0 to 1, XYZ (0.5, 1, 0.5) has sum 2, so k = 0.5 and the chromaticity is x =
// 0.25, y = 0.5. Luminance is encoded from Y itself, not from the normalized value.
void ConvertxRGB2YwithPQxy::operator()(const double* in, double* out, uint64_t) const {
    double xyz[3];
    color::MultiplyMatrix3(matrix_, in, xyz);
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // Black has no chromaticity; k = 0 avoids dividing by zero and puts x and y at offset_.
    const double k = sum > 0.0 ? 1.0 / sum : 0.0;
    out[0] = encoder_(xyz[1]);
    out[1] = xyz[0] * k * scale_ + offset_;
    out[2] = xyz[1] * k * scale_ + offset_;
}

ConvertYwithPQxy2xRGB::ConvertYwithPQxy2xRGB(double sourceHigh, double sourceLow, double pqHigh,
                                             double pqLow, double outputHigh, double outputLow,
                                             COLOR_SPACE colorSpace)
    : matrix_(FromXYZ(colorSpace))
    , total_(outputHigh) {
    decoder_ = Lut1D<PQEOTF, LinearInterpolationFast>(
        kPqDecoderEntries, PQEOTF(sourceHigh, sourceLow, pqHigh, pqLow, outputHigh, outputLow),
        LinearInterpolationFast());
}

// Rebuilds XYZ from Y and xy: X = x * Y / y and Z = (total_ - x - y) * Y / y. With total_ 1, x =
// 0.25, y = 0.5 and decoded Y = 1, k is 2 and XYZ is (0.5, 1, 0.5).
void ConvertYwithPQxy2xRGB::operator()(const double* in, double* out, uint64_t) const {
    const double y = decoder_(in[0]);
    // A y chromaticity at or near zero would blow up the quotient, so X and Z become 0 while Y
    // keeps its decoded value.
    const double k = std::fabs(in[2]) > 2.220446049250313e-16 ? y / in[2] : 0.0;
    const double xyz[3] = {in[1] * k, y, (total_ - in[1] - in[2]) * k};
    color::MultiplyMatrix3(matrix_, xyz, out);
}

} // namespace vrl

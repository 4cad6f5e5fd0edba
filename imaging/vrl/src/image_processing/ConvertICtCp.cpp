// Linear RGB or XYZ <-> ICtCp.
#include "vrl/image_processing/ConvertICtCp.h"

#include "vrl/core/Exception.h"
#include "vrl/image_processing/ColorMatrices.h"
#include "vrl/image_processing/ImageConverter.h"

namespace vrl {

namespace {

// Converts linear RGB or XYZ to ICtCp and back, one three-value colour at a time or over a whole
// image. Going forward, a matrix chosen by colour space gives LMS, each LMS value is PQ encoded,
// and fixed weights mix the results into intensity and two colour differences. The way back undoes
// the mix, decodes through a table and applies the matching matrix from LMS. The image overloads
// check the channel count and then hand each colour to the per-colour operators.
constexpr uint64_t kDecoderEntries = 65536;

// The converters read three values per pixel: a 1-channel image would be
// read past each value.
void EnsureThreeChannels(const Matrix& source) {
    if (source.channels() != 3) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ConvertsRGBICtCp::operator(), data channels must be 3");
    }
}

// Being noreturn, it lets the switches below end in a default case that returns nothing.
[[noreturn]] void ThrowColorSpace() {
    throw Exception(Exception::PARAMETER_ERROR,
                    "Error in ConvertsRGBICtCp, color space must be sRGB/BT2020RGB/XYZ");
}

} // namespace

// The converters call this and its counterpart while initialising their members, so an unsupported
// colour space throws before an object exists.
const double* IctcpToLms(COLOR_SPACE colorSpace) {
    switch (colorSpace) {
    case CS_XYZ:
        return color::kXYZ2LMS;
    case CS_SRGB:
        return color::kSRGB2LMS;
    case CS_BT2020:
        return color::kBT2020ToLMS;
    default:
        ThrowColorSpace();
    }
}

const double* IctcpFromLms(COLOR_SPACE colorSpace) {
    switch (colorSpace) {
    case CS_XYZ:
        return color::kLMS2XYZ;
    case CS_SRGB:
        return color::kLMS2SRGB;
    case CS_BT2020:
        return color::kLMS2BT2020;
    default:
        ThrowColorSpace();
    }
}

ConvertxRGB2ICtCp::ConvertxRGB2ICtCp(double sourceHigh, double sourceLow, double luminanceHigh,
                                     double luminanceLow, double outputHigh, double outputLow,
                                     double offset, COLOR_SPACE colorSpace)
    : encoder_(sourceHigh, sourceLow, luminanceHigh, luminanceLow, outputHigh, outputLow)
    , matrix_(IctcpToLms(colorSpace))
    , offset_(offset) {}

void ConvertxRGB2ICtCp::operator()(const double* in, double* out, uint64_t) const {
    double lms[3];
    color::MultiplyMatrix3(matrix_, in, lms);
    const double l = encoder_(lms[0]);
    const double m = encoder_(lms[1]);
    const double s = encoder_(lms[2]);
    // The weights of each colour difference sum to zero, so a neutral colour lands on the offset:
    // l = m = s = 0.6 gives 0.6, offset_, offset_.
    out[0] = 0.5 * l + 0.5 * m;
    out[1] = 1.6137 * l - 3.3234 * m + 1.7097 * s + offset_;
    out[2] = 4.3781 * l - 4.2455 * m - 0.1326 * s + offset_;
}

void ConvertxRGB2ICtCp::operator()(const Matrix& source, Matrix& target) const {
    EnsureThreeChannels(source);
    const ImageConverterInterface& perColour = *this;
    ImageConverter()(source, target, [&perColour](const double* in, double* out, uint64_t n) {
        // For a count other than 3 the output is left unwritten.
        if (n == 3) {
            perColour(in, out, n);
        }
    });
}

ConvertICtCp2xRGB::ConvertICtCp2xRGB(double sourceHigh, double sourceLow, double pqHigh,
                                     double pqLow, double outputHigh, double outputLow,
                                     double offset, COLOR_SPACE colorSpace)
    : matrix_(IctcpFromLms(colorSpace))
    , offset_(offset) {
    // The decoding curve is sampled once here, so each pixel costs three table lookups instead of
    // three evaluations of the curve.
    decoder_ = Lut1D<PQEOTF, LinearInterpolationFast>(
        kDecoderEntries, PQEOTF(sourceHigh, sourceLow, pqHigh, pqLow, outputHigh, outputLow),
        LinearInterpolationFast());
}

void ConvertICtCp2xRGB::operator()(const double* in, double* out, uint64_t) const {
    // The offset is added in this direction too, so undoing an encoder offset of 0.5 takes an
    // offset of -0.5 here.
    const double ct = in[1] + offset_;
    const double cp = in[2] + offset_;
    // The first two values get the same correction with opposite signs, so their mean stays in[0],
    // matching the equal weights used when encoding. With ct and cp both 0, all three equal in[0].
    const double encoded[3] = {in[0] + 0.0086 * ct + 0.111 * cp, in[0] - 0.0086 * ct - 0.111 * cp,
                               in[0] + 0.56 * ct - 0.3206 * cp};
    // The decoded values go into a local array before out is written, so in and out may be the
    // same array.
    const double lms[3] = {decoder_(encoded[0]), decoder_(encoded[1]), decoder_(encoded[2])};
    color::MultiplyMatrix3(matrix_, lms, out);
}

void ConvertICtCp2xRGB::operator()(const Matrix& source, Matrix& target) const {
    EnsureThreeChannels(source);
    ImageConverter()(source, target, [this](const double* in, double* out, uint64_t n) {
        if (n == 3) {
            (*this)(in, out, n);
        }
    });
}

} // namespace vrl

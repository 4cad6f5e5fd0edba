// The built-in 3 x 3 colour matrices (row-major) and reference whites.
#pragma once

namespace vrl::color {

// Each row of an RGB to XYZ matrix sums to the white's X, Y or Z: here 0.9505, 1.0 and 1.089, so
// RGB (1, 1, 1) lands on kWhiteD65 up to rounding.
inline constexpr double kSRGB2XYZ[9] = {0.4124, 0.3576, 0.1805, 0.2126, 0.7152,
                                        0.0722, 0.0193, 0.1192, 0.9505};
inline constexpr double kBT2020ToXYZ[9] = {0.636958, 0.144617, 0.168881, 0.2627,  0.677998,
                                           0.059302, 0,        0.028073, 1.060985};
// Rounded to four decimals, so a round trip is close but not exact.
inline constexpr double kXYZ2SRGB[9] = {3.2406, -1.5372, -0.4986, -0.9689, 1.8758,
                                        0.0415, 0.0557,  -0.204,  1.057};
inline constexpr double kXYZ2BT2020[9] = {1.7167, -0.3557, -0.2534, -0.6667, 1.6165,
                                          0.0158, 0.0176,  -0.0428, 0.9421};
// Each row sums to 1, so a neutral colour gives L = M = S; changing one coefficient alone would
// tint greys.
inline constexpr double kSRGB2LMS[9] = {0.2957, 0.6231, 0.0812, 0.1562, 0.7273,
                                        0.1165, 0.0351, 0.1566, 0.8083};
inline constexpr double kBT2020ToLMS[9] = {0.412,  0.5239, 0.0641, 0.1667, 0.7204,
                                           0.1129, 0.0241, 0.0755, 0.9004};
// Here D65 white, not XYZ (1, 1, 1), gives LMS of about (1, 1, 1).
inline constexpr double kXYZ2LMS[9] = {0.3592, 0.6976, -0.0358, -0.1922, 1.1004,
                                       0.0755, 0.007,  0.0749,  0.8434};
inline constexpr double kLMS2SRGB[9] = {6.1761, -5.3229, 0.1468,  -1.3246, 2.5606,
                                        -0.236, -0.0116, -0.2649, 1.2765};
inline constexpr double kLMS2BT2020[9] = {3.4375,  -2.5072, 0.0697,  -0.7914, 1.9838,
                                          -0.1924, -0.0257, -0.0992, 1.1249};
inline constexpr double kLMS2XYZ[9] = {2.0702,  -1.3265, 0.2066,  0.365, 0.6805,
                                       -0.0454, -0.0496, -0.0494, 1.188};
// The chroma rows sum to 0, so greys give Cb = Cr = 0; chroma is signed, without an offset.
inline constexpr double kSRGB2YCbCr[9] = {0.299, 0.587, 0.114,   -0.1687, -0.3313,
                                          0.5,   0.5,   -0.4187, -0.0813};
// Expects signed chroma: any offset must be subtracted first.
inline constexpr double kYCbCr2RGB[9] = {1, 0, 1.402, 1, -0.3441, -0.7141, 1, 1.772, 0};
inline constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Held by converters built for a colour space they do not support: such a
// converter maps every colour to black instead of reading a missing matrix.
inline constexpr double kZero[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

inline constexpr double kWhiteD65[3] = {0.95046, 1.0, 1.08906};
inline constexpr double kWhiteD50[3] = {0.9642, 1.0, 0.8249};

// out = m * in, each row summed left to right.
inline void MultiplyMatrix3(const double* m, const double* in, double* out) {
    // out must not overlap in, because the later rows still read in[0] and in[1] after out[0] is
    // written.
    out[0] = m[0] * in[0] + m[1] * in[1] + m[2] * in[2];
    out[1] = m[3] * in[0] + m[4] * in[1] + m[5] * in[2];
    out[2] = m[6] * in[0] + m[7] * in[1] + m[8] * in[2];
}

} // namespace vrl::color

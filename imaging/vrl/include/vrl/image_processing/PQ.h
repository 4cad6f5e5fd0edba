// The SMPTE ST 2084 perceptual quantiser (PQ) and its table curves.
//
// A table curve has two members used when a Lut1D of N entries is filled:
// x(i, N - 1) is the sample position of entry i and y(v) the curve's value
// at position v.
#pragma once

#include <cstdint>

namespace vrl {

namespace pq {
inline constexpr double m1 = 0.1593017578125;
inline constexpr double m2 = 78.84375;
inline constexpr double c1 = 0.8359375;
inline constexpr double c2 = 18.8515625;
inline constexpr double c3 = 18.6875;
inline constexpr double inverseM1 = 6.277394636015326;
inline constexpr double inverseM2 = 0.012683313515655966;
inline constexpr double peakLuminance = 10000.0;
// The code of zero luminance, c1 to the power m2.
inline constexpr double PQ0 = 7.30955902578396e-7;
} // namespace pq

// Luminance in cd/m2 (clamped to 0 .. 10000) to its PQ code in 0 .. 1.
double ConvertLuminance2PQ(double luminance);
// PQ code (clamped to PQ0 .. 1) to luminance in cd/m2.
double ConvertPQ2Luminance(double code);

// Source values to PQ codes: the source range maps linearly onto the
// luminance range, which is PQ-encoded and mapped linearly onto the output
// range (luminance low to output low).
class PQInvEOTF {
public:
    PQInvEOTF() = default;
    PQInvEOTF(double sourceHigh, double sourceLow, double luminanceHigh, double luminanceLow,
              double outputHigh, double outputLow);
    double x(uint64_t i, uint64_t n) const;
    double y(double v) const;

private:
    double sourceHigh_ = 0.0;
    double sourceLow_ = 0.0;
    double outputLow_ = 0.0;
    double luminancePerSource_ = 0.0;
    double luminanceLow_ = 0.0;
    double outputPerPQ_ = 0.0;
    double negativePQLow_ = 0.0;
};

// PQ codes to luminance: the source range maps linearly onto [PQ low, PQ
// high] (the table covers the source values whose code lies in [PQ0, 1]),
// is decoded, and the luminance between the two codes maps onto the output.
class PQEOTF {
public:
    PQEOTF() = default;
    PQEOTF(double sourceHigh, double sourceLow, double pqHigh, double pqLow, double outputHigh,
           double outputLow);
    double x(uint64_t i, uint64_t n) const;
    double y(double v) const;

private:
    double extendedHigh_ = 0.0;
    double extendedLow_ = 0.0;
    double outputLow_ = 0.0;
    double pqPerSource_ = 0.0;
    double pq0_;
    double outputPerLuminance_ = 0.0;
    double negativeLuminanceLow_ = 0.0;
};

} // namespace vrl

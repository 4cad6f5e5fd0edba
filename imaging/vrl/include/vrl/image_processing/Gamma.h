// Power-law and sRGB transfer curves for 1-D tables (see PQ.h for the contract).
#pragma once

#include <cstdint>

namespace vrl {

// y = ((v - inputLow) / (inputHigh - inputLow)) ^ exponent * scale + offset.
// Sample positions start at inputLow and step by inputHigh / n.
class GammaCorrection {
public:
    GammaCorrection() = default;
    GammaCorrection(double inputHigh, double inputLow, double outputScale, double outputOffset,
                    double exponent)
        : inputHigh_(inputHigh)
        , inputLow_(inputLow)
        , outputScale_(outputScale)
        , outputOffset_(outputOffset)
        , exponent_(exponent) {}
    double x(uint64_t i, uint64_t n) const;
    double y(double v) const;

private:
    double inputHigh_ = 0.0;
    double inputLow_ = 0.0;
    double outputScale_ = 0.0;
    double outputOffset_ = 0.0;
    double exponent_ = 0.0;
};

// sRGB decoding (IEC 61966-2-1) from the input range onto the output range.
class GammasRGB2Linear {
public:
    GammasRGB2Linear() = default;
    GammasRGB2Linear(double inputHigh, double inputLow, double outputHigh, double outputLow)
        : inputHigh_(inputHigh)
        , inputLow_(inputLow)
        , outputHigh_(outputHigh)
        , outputLow_(outputLow) {}
    double x(uint64_t i, uint64_t n) const;
    double y(double v) const;

private:
    double inputHigh_ = 0.0;
    double inputLow_ = 0.0;
    double outputHigh_ = 0.0;
    double outputLow_ = 0.0;
};

// sRGB encoding from the input range onto the output range.
class GammaLinear2sRGB {
public:
    GammaLinear2sRGB() = default;
    GammaLinear2sRGB(double inputHigh, double inputLow, double outputHigh, double outputLow)
        : inputHigh_(inputHigh)
        , inputLow_(inputLow)
        , outputHigh_(outputHigh)
        , outputLow_(outputLow) {}
    double x(uint64_t i, uint64_t n) const;
    double y(double v) const;

private:
    double inputHigh_ = 0.0;
    double inputLow_ = 0.0;
    double outputHigh_ = 0.0;
    double outputLow_ = 0.0;
};

} // namespace vrl

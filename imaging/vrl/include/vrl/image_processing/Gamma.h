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

// The ranges the two sRGB curves map between: v in [inputLow, inputHigh]
// becomes t in [0, 1], the curve's value s in [0, 1] lands in [outputLow,
// outputHigh]. Sample positions step from inputLow across the input range.
class SRGBRangeMapping {
public:
    SRGBRangeMapping() = default;
    SRGBRangeMapping(double inputHigh, double inputLow, double outputHigh, double outputLow)
        : inputHigh_(inputHigh)
        , inputLow_(inputLow)
        , outputHigh_(outputHigh)
        , outputLow_(outputLow) {}
    double x(uint64_t i, uint64_t n) const;

protected:
    double ToUnit(double v) const { return (v - inputLow_) / (inputHigh_ - inputLow_); }
    double ToOutput(double s) const { return (outputHigh_ - outputLow_) * s + outputLow_; }

private:
    double inputHigh_ = 0.0;
    double inputLow_ = 0.0;
    double outputHigh_ = 0.0;
    double outputLow_ = 0.0;
};

// sRGB decoding (IEC 61966-2-1) from the input range onto the output range.
class GammasRGB2Linear : public SRGBRangeMapping {
public:
    using SRGBRangeMapping::SRGBRangeMapping;
    double y(double v) const;
};

// sRGB encoding from the input range onto the output range.
class GammaLinear2sRGB : public SRGBRangeMapping {
public:
    using SRGBRangeMapping::SRGBRangeMapping;
    double y(double v) const;
};

} // namespace vrl

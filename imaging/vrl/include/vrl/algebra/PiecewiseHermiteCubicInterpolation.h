// Shape-preserving piecewise cubic Hermite interpolation (monotone data stays monotone).
#pragma once

#include "vrl/core/Vector.h"

namespace vrl {

class PiecewiseHermiteCubicInterpolation {
public:
    PiecewiseHermiteCubicInterpolation() = default;
    // Initialize(x, y).
    PiecewiseHermiteCubicInterpolation(const Vector<double>& x, const Vector<double>& y);

    // x strictly ascending. Throws PARAMETER_ERROR when the sizes differ or
    // there are fewer than 2 samples; two samples give a straight line.
    void Initialize(const Vector<double>& x, const Vector<double>& y);
    double operator()(double v) const { return Interpolate(v); }
    // Clamped to the first or last y outside the sample range.
    double Interpolate(double v) const;
    // A table of count values spanning the sample range evenly (count 1: the
    // first sample's value; count 0 or less: an empty table).
    void MakeLUT(int count);
    const Vector<double>& lut() const noexcept { return lut_; }

private:
    Vector<double> x_;
    Vector<double> y_;
    Vector<double> d_; // derivative at each sample
    Vector<double> h_; // interval widths
    Vector<double> m_; // secant slopes
    Vector<double> lut_;
};

} // namespace vrl

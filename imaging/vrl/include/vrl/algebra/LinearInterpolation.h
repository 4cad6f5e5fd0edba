// Piecewise-linear interpolation over ascending sample points.
#pragma once

#include "vrl/core/Vector.h"

#include <cstdint>

namespace vrl {

// Clamps outside [first x, last x] to the first or last y. Copies share the
// sample vectors.
class LinearInterpolation {
public:
    LinearInterpolation() = default;
    // Initialize(x, y).
    LinearInterpolation(const Vector<double>& x, const Vector<double>& y);
    LinearInterpolation(const LinearInterpolation&) = default;
    LinearInterpolation& operator=(const LinearInterpolation&) = default;
    virtual ~LinearInterpolation() = default;

    virtual double operator()(double v) const { return Interpolate(v); }
    virtual double Interpolate(double v) const { return InterpolateFromIndex(SearchIndex(v)); }

    // Takes private copies of x and y (ascending x, not checked). Throws
    // PARAMETER_ERROR when the sizes differ or there are fewer than 2.
    void Initialize(const Vector<double>& x, const Vector<double>& y);
    // The fractional index of v among the x samples.
    double SearchIndex(double v) const;
    // The value at a fractional index; below -1 the first y, from n - 1 on
    // the last y, between -1 and 0 along the first segment.
    double InterpolateFromIndex(double t) const {
        if (n_ < 2) {
            return 0.0;
        }
        const double* y = y_.data();
        if (!(t > -1.0)) {
            return y[0];
        }
        if (t >= static_cast<double>(n_ - 1)) {
            return y[n_ - 1];
        }
        const int i = static_cast<int>(t);
        const double f = t - i;
        return f * y[i + 1] + (1.0 - f) * y[i];
    }

    uint64_t size() const noexcept { return n_; }
    const Vector<double>& xSamples() const noexcept { return x_; }
    const Vector<double>& ySamples() const noexcept { return y_; }
    double firstX() const noexcept { return firstX_; }
    double lastX() const noexcept { return lastX_; }

protected:
    Vector<double> x_;
    Vector<double> y_;
    uint64_t n_ = 0;
    double lastX_ = 0.0;
    double firstX_ = 0.0;
};

// The same for evenly spaced x: one multiply and divide per lookup, no
// search. Just below the first x it extrapolates along the first segment.
class LinearInterpolationFast : public LinearInterpolation {
public:
    LinearInterpolationFast() = default;
    LinearInterpolationFast(const Vector<double>& x, const Vector<double>& y)
        : LinearInterpolation(x, y) {}
    LinearInterpolationFast(const LinearInterpolationFast&) = default;
    LinearInterpolationFast& operator=(const LinearInterpolationFast&) = default;
    ~LinearInterpolationFast() override = default;

    double operator()(double v) const final { return LinearInterpolationFast::Interpolate(v); }
    double Interpolate(double v) const final {
        return InterpolateFromIndex((v - firstX_) * static_cast<double>(n_ - 1) /
                                    (lastX_ - firstX_));
    }
};

} // namespace vrl

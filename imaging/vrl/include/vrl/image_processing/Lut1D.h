// A 1-D table that samples a curve once and then interpolates linearly.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ImageConverter.h"

#include <cstdint>

namespace vrl {

// F is a table curve (x(i, n), y(v); see PQ.h), I a linear interpolator
// (LinearInterpolation or LinearInterpolationFast). The table is immutable
// after construction; its lookups may run on several threads at once.
template <typename F, typename I> class Lut1D {
public:
    // An empty table (every lookup gives 0); assign a filled one before use.
    Lut1D() = default;
    // Copies the curve and the interpolator and fills count entries.
    // Interpolator errors (fewer than 2 entries) pass through.
    Lut1D(uint64_t count, const F& curve, const I& interpolator)
        : curve_(curve)
        , interpolator_(interpolator) {
        Initialize(count);
    }

    // Samples the curve at x(i, count - 1) for i = 0 .. count - 1, pieces of
    // the samples on the pool (each sample is taken on its own).
    void Initialize(uint64_t count) {
        Vector<double> xs;
        Vector<double> ys;
        xs.Create(count);
        ys.Create(count);
        ParallelRange(0, static_cast<int64_t>(count), 64, [&](int64_t first, int64_t last) {
            for (uint64_t i = static_cast<uint64_t>(first); i < static_cast<uint64_t>(last); ++i) {
                xs[i] = curve_.x(i, count - 1);
                ys[i] = curve_.y(xs[i]);
            }
        });
        interpolator_.Initialize(xs, ys);
    }

    double operator()(double v) const { return interpolator_.Interpolate(v); }
    // The per-pixel function: each of the count values through the table.
    void operator()(const double* in, double* out, uint64_t count) const {
        for (uint64_t k = 0; k < count; ++k) {
            out[k] = interpolator_.Interpolate(in[k]);
        }
    }
    // Every channel of every pixel through the table (ImageConverter rules).
    void operator()(const Matrix& source, Matrix& target) const {
        ImageConverter()(source, target, *this);
    }

    const F& curve() const noexcept { return curve_; }
    const I& interpolator() const noexcept { return interpolator_; }

private:
    F curve_{};
    I interpolator_{};
};

} // namespace vrl

// Approximate median of a list of values over a histogram of fixed bins.
#pragma once

#include "vrl/core/Vector.h"

#include <cstdint>

namespace vrl {

class Median {
public:
    // Throws PARAMETER_ERROR for 0 bins.
    explicit Median(uint64_t numBins = 256);

    // 0 for no values; the first value for fewer than 3; otherwise the
    // histogram estimate over the values' own minimum and maximum.
    double operator()(const Vector<double>& values) const;
    // Each value falls into bin trunc(clamp((v - minimum) / (maximum - minimum)
    // * (bins - 1))) (bin 0 for all when maximum <= minimum + 1e-10); a bin
    // remembers the last value put into it. The result is the remembered value
    // of the first bin at which the running count exceeds n / 2.
    double operator()(const Vector<double>& values, double maximum, double minimum) const;

    uint64_t numBins() const noexcept { return numBins_; }

private:
    uint64_t numBins_;
};

} // namespace vrl

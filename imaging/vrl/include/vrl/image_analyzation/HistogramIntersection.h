// Similarity of two histograms by intersection.
#pragma once

#include "vrl/core/Vector.h"

namespace vrl {

class HistogramIntersection {
public:
    HistogramIntersection() = default;

    // sum(min(a_i, b_i)) / sum(a_i) over the elements of a, 0 when the sum of
    // a is not positive. Not symmetric. b must be at least as long as a
    // (ARGUMENT_ERROR otherwise).
    double operator()(const Vector<double>& a, const Vector<double>& b) const;
};

} // namespace vrl

// Histogram intersection, normalised by the first histogram.
#include "vrl/image_analyzation/HistogramIntersection.h"

#include "vrl/core/Exception.h"

#include <algorithm>

namespace vrl {

// Sums the smaller of a[i] and b[i] over a's bins and divides by the sum of a, so argument order
// matters: {2, 2} against {1, 5} gives 3/4, swapped 3/6, and an all-zero a gives 0.
double HistogramIntersection::operator()(const Vector<double>& a, const Vector<double>& b) const {
    if (b.size() < a.size()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in HistogramIntersection::operator(), histogram b must be at least "
                        "as long as histogram a");
    }
    double common = 0.0;
    double total = 0.0;
    for (uint64_t i = 0; i < a.size(); ++i) {
        common += std::min(a[i], b[i]);
        total += a[i];
    }
    return total > 0.0 ? common / total : 0.0;
}

} // namespace vrl

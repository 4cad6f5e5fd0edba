// Approximate median of a list of values over a histogram of fixed bins.
#include "vrl/algebra/Median.h"

#include "vrl/core/Exception.h"

#include <algorithm>
#include <vector>

namespace vrl {

// Estimates a median by counting values into equal bins and walking them until the count passes
// half. The one-argument call finds the range and hands over to the other. The result is the last
// value seen in the chosen bin, so input order matters. Zero bins are refused because numBins_ - 1
// would wrap.
Median::Median(uint64_t numBins)
    : numBins_(numBins) {
    if (numBins_ == 0) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in Median::Median, number of bins must be greater than 0");
    }
}

double Median::operator()(const Vector<double>& values) const {
    const uint64_t n = values.size();
    if (n == 0) {
        return 0.0;
    }
    if (n < 3) {
        return values[0];
    }
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return (*this)(values, *hi, *lo);
}

double Median::operator()(const Vector<double>& values, double maximum, double minimum) const {
    const uint64_t n = values.size();
    std::vector<uint64_t> counts(numBins_, 0);
    std::vector<double> last(numBins_, 0.0);
    const double top = static_cast<double>(numBins_ - 1);
    const bool flat = !(maximum > minimum + 1e-10);
    for (uint64_t i = 0; i < n; ++i) {
        const double v = values[i];
        uint64_t bin = 0;
        if (!flat) {
            // With 5 bins over 0 to 8, the value 6 gives 6 / 8 * 4 = 3. Values outside the range
            // go to the end bins.
            const double pos = (v - minimum) / (maximum - minimum) * top;
            // Comparisons written so that NaN lands in bin 0.
            bin = pos > 0.0 ? static_cast<uint64_t>(pos < top ? pos : top) : 0;
        }
        ++counts[bin];
        last[bin] = v;
    }
    const uint64_t half = n / 2;
    uint64_t running = 0;
    for (uint64_t b = 0; b < numBins_; ++b) {
        running += counts[b];
        // For n = 4 the count must reach 3, which picks the upper middle value.
        if (running > half) {
            return last[b];
        }
    }
    return 0.0;
}

} // namespace vrl

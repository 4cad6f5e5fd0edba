// Binary search over ascending samples.
#include "vrl/algebra/BinaryTree.h"

#include "vrl/core/Exception.h"

namespace vrl {

// Bisects ascending samples for the interval holding v and returns its lower index; values at or
// beyond either end give the first or last index, and an empty table throws.
int SearchIndexWithBinaryTree(const Vector<double>& samples, double v) {
    const uint64_t n = samples.size();
    if (n == 0) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in SearchIndexWithBinaryTree, data is empty");
    }
    if (v <= samples[0]) {
        return 0;
    }
    if (v >= samples[n - 1]) {
        return static_cast<int>(n - 1);
    }
    if (n < 3) {
        return 0;
    }
    int lo = 0;
    int hi = static_cast<int>(n - 1);
    do {
        const int mid = (lo + hi) / 2;
        if (samples[mid] > v) {
            hi = mid;
        } else if (v > samples[mid]) {
            lo = mid;
        } else {
            return mid;
        }
    } while (lo + 1 < hi);
    // Here hi is lo + 1, so the halved sum is lo: 3 and 4 give 3.
    return (lo + hi) / 2;
}

} // namespace vrl

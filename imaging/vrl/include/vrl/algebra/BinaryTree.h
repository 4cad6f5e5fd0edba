// Binary search over ascending samples.
#pragma once

#include "vrl/core/Vector.h"

namespace vrl {

// The index i with samples[i] <= v < samples[i + 1]; 0 for v at or below the
// first sample (and for fewer than 3 samples), n - 1 at or above the last.
// Throws PARAMETER_ERROR for no samples.
int SearchIndexWithBinaryTree(const Vector<double>& samples, double v);

} // namespace vrl

// The 3 x 3 four-neighbour Laplacian.
#pragma once

#include "vrl/image_processing/ImageFilter.h"

namespace vrl {

// Stores the Laplacian response itself (0 1 0 / 1 -4 1 / 0 1 0, corners kept
// as zero taps); integer images clip negative responses to 0.
class LaplacianFilter final : public ImageFilter {
public:
    LaplacianFilter();
    ~LaplacianFilter() override = default;

    void Initialize();

protected:
    void CalculateFilteredRow(const double* centre, double* sums, int count) const override;
};

} // namespace vrl

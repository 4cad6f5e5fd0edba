// The four-neighbour Laplacian kernel.
#include "vrl/image_processing/LaplacianFilter.h"

namespace vrl {

LaplacianFilter::LaplacianFilter() {
    Initialize();
}

void LaplacianFilter::Initialize() {
    CONV_FILTER taps;
    taps.size = 3;
    taps.weights.Create(9);
    taps.dx.Create(9);
    taps.dy.Create(9);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const int k = 3 * j + i;
            taps.dx[k] = i - 1;
            taps.dy[k] = j - 1;
            taps.weights[k] = (k == 4) ? -4.0 : ((k % 2 == 1) ? 1.0 : 0.0);
        }
    }
    filter_ = taps;
}

void LaplacianFilter::CalculateFilteredRow(const double* /*centre*/, double* /*sums*/,
                                           int /*count*/) const {
    // The stored value is the tap sum itself.
}

} // namespace vrl

// Gaussian kernel construction.
#include "vrl/image_processing/GaussianFilter.h"

#include <cmath>
#include <cstdint>

namespace vrl {

// Builds a normalised one-dimensional Gaussian kernel and stores it for both the vertical and the
// horizontal pass. The kernel length follows from sigma, and Initialize can be called again to
// replace both kernels.
GaussianFilter::GaussianFilter(double sigma)
    : sigma_(sigma) {
    Initialize(sigma);
}

int GaussianFilter::GetFilterSizeFromSigma(double sigma) {
    const double raw = std::trunc((sigma - 0.35) / 0.15);
    // Sizes beyond the int range (or NaN) fall back to the smallest kernel
    // rather than overflowing.
    int n = (raw >= 3.0 && raw < 2147483646.0) ? static_cast<int>(raw) : 3;
    // An odd size gives the kernel a centre tap. Sigma 1.0 gives 0.65 / 0.15 = 4.33, cut to 4 and
    // raised to 5.
    if (n % 2 == 0) {
        n += 1;
    }
    return n;
}

double GaussianFilter::Gaussian(double x, double sigma) {
    return std::exp(-x * x / (2.0 * sigma * sigma)) / (6.28318530718 * sigma * sigma);
}

double GaussianFilter::GetSigmaFromSize(int size) {
    int m = size < 1 ? 1 : size;
    if (m % 2 == 0) {
        m += 1;
    }
    return m * 0.15 + 0.35;
}

void GaussianFilter::Initialize(double sigma) {
    sigma_ = sigma;
    const int size = GetFilterSizeFromSigma(sigma);
    Vector<int> offsets;
    Vector<double> weights;
    offsets.Create(static_cast<uint64_t>(size));
    weights.Create(static_cast<uint64_t>(size));
    double sum = 0.0;
    for (int i = 0; i < size; ++i) {
        // Offsets are symmetric about zero: size 5 gives -2 to 2.
        const int k = i - (size >> 1);
        const double w = Gaussian(k, sigma);
        weights[i] = w;
        offsets[i] = k;
        sum += w;
    }
    if (std::fabs(sum) > 2.220446049250313e-16) {
        for (int i = 0; i < size; ++i) {
            // Dividing by the sum keeps flat areas at their level and cancels the constant factor
            // in Gaussian.
            weights[i] /= sum;
        }
    }
    vSize = size;
    vOffsets = offsets;
    vWeights = weights;
    // The horizontal kernel shares the vertical one's buffers.
    hSize = size;
    hOffsets = offsets;
    hWeights = weights;
}

} // namespace vrl

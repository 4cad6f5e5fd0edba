// Separable Gaussian smoothing whose kernel length follows from sigma.
#pragma once

#include "vrl/image_processing/ImageFilterVH.h"

namespace vrl {

class GaussianFilter : public ImageFilterVH {
public:
    // Builds the kernel for sigma (Initialize).
    explicit GaussianFilter(double sigma);
    ~GaussianFilter() override = default;

    // Rebuilds the kernel: GetFilterSizeFromSigma(sigma) weights at offsets
    // -size/2 .. size/2, normalised to sum 1; both passes share one buffer.
    void Initialize(double sigma);

    // trunc((sigma - 0.35) / 0.15), at least 3, raised to odd.
    static int GetFilterSizeFromSigma(double sigma);
    // exp(-x^2 / (2 sigma^2)) / (6.28318530718 sigma^2).
    static double Gaussian(double x, double sigma);
    // The sigma whose kernel has the given (odd-raised, at least 1) size.
    static double GetSigmaFromSize(int size);

    double sigma() const noexcept { return sigma_; }

private:
    double sigma_ = 0.0;
};

} // namespace vrl

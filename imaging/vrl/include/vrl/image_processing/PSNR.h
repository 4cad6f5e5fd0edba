// Peak signal-to-noise ratio of two images.
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

class PSNR {
public:
    PSNR() = default;

    // 10 log10(peak^2 / mse) in decibels, where peak is the largest sample
    // of a (not the type's maximum); 0.0 for identical images. a and b must
    // have the same rows, columns and type (D8U, D16U or D32F), else
    // ARGUMENT_ERROR.
    double operator()(const Matrix& a, const Matrix& b);

private:
    template <typename T> double CalculatePSNR(const Matrix& a, const Matrix& b) const;
};

} // namespace vrl

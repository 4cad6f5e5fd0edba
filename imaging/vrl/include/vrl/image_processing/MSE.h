// Mean squared error of two images.
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

class MSE {
public:
    MSE() = default;

    // The mean of the row means of squared differences over a's region of
    // interest rows (0.0 without rows). a is D8U, D16U or D32F; b must have
    // at least a's rows and columns and a's type (ARGUMENT_ERROR otherwise).
    double operator()(const Matrix& a, const Matrix& b) const;

private:
    template <typename T> double Evaluate(const Matrix& a, const Matrix& b) const;
};

} // namespace vrl

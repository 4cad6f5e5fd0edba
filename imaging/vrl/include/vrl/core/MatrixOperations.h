// Per-row matrix operators: scalar and element-wise multiplication.
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

// Abstract per-row operator: target row = f(row of a, row of b).
class MatrixOperator {
public:
    virtual ~MatrixOperator() = default;
    virtual void operator()(int row, const Matrix& a, const Matrix& b, Matrix& target) const = 0;
};

// Runs a row operation over rows 0 .. rows - 1 (the whole matrix).
class MatrixOperationFrame {
public:
    template <typename Op> void operator()(int rows, const Op& op) const {
        for (int row = 0; row < rows; ++row) {
            op(row);
        }
    }
};

// Products saturated to T (float: to the largest finite float; unsigned
// short: to 0 .. 65535, truncated toward zero).
template <typename T> class MatrixOperatorMultiply final : public MatrixOperator {
public:
    // Element-wise: target = a * b over a's cols * channels elements of the
    // row. a, b and target must have T's depth, a's size and channel count,
    // else ARGUMENT_ERROR.
    void operator()(int row, const Matrix& a, const Matrix& b, Matrix& target) const override;
    // Scalar: target = source * factor over the row.
    void operator()(int row, const Matrix& source, double factor, Matrix& target) const;
};

template <typename T> class MatrixOperations {
public:
    // target (re-created with the source's size and type when they differ)
    // = source * factor. The source's depth must be T's, else ARGUMENT_ERROR.
    static void Multiply(const Matrix& source, double factor, Matrix& target);
};

} // namespace vrl

// Element-type conversion of matrices by value, saturated to the target type.
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

// One converter per pair of element types.
class ConvertFunc {
public:
    virtual ~ConvertFunc() = default;
    virtual void Convert(const Matrix& source, Matrix& target, MAT_TYPE type) const = 0;
};

// Converts S elements to D elements: each value goes through double, is
// clamped to D's range and truncated toward zero for integer D (NaN gives 0).
template <typename S, typename D> class ConvertFunc_t final : public ConvertFunc {
public:
    void Convert(const Matrix& source, Matrix& target, MAT_TYPE type) const override;
};

// Dispatches on the source and target depths. The target is re-created with
// the source's size and the new type when it differs, and written at its own
// step; only the rows of the source's region of interest are converted.
// The same type gives an exact, independent copy (CloneTo).
class MatrixConverter {
public:
    void operator()(const Matrix& source, Matrix& target, MAT_TYPE type) const;

private:
    template <typename S> void Convert(const Matrix& source, Matrix& target, MAT_TYPE type) const;
};

} // namespace vrl

// LU factorisation with partial pivoting of a square float or double matrix.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

namespace vrl {

class LUDecomp {
public:
    // lu becomes a copy of matrix (made before any check), then is factored in
    // place: below the diagonal L without its unit diagonal, on and above it
    // U; row i of lu is row perm[i] of the input. Throws ARGUMENT_ERROR for an
    // empty, non-square, multi-channel or non-D32F/D64F matrix. A zero pivot
    // skips its column (singular matrices are not an error).
    void operator()(const Matrix& matrix, Matrix& lu, Vector<unsigned long>& perm) const;
};

} // namespace vrl

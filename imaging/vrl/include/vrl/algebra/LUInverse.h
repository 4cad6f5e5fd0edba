// Inverse of a square float or double matrix by LU decomposition.
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

class LUInverse {
public:
    // true with the inverse (re-created with the input's size and type; it
    // may be the input itself); false, leaving inverse unchanged, when a
    // diagonal element of U is below the type's machine epsilon. Throws
    // ARGUMENT_ERROR for a non-square or non-D32F/D64F matrix.
    bool operator()(const Matrix& matrix, Matrix& inverse) const;
};

} // namespace vrl

// Inverse by LU decomposition, one column at a time.
#include "vrl/algebra/LUInverse.h"

#include "vrl/algebra/LUDecomp.h"
#include "vrl/algebra/LUSolver.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <cmath>
#include <limits>

namespace vrl {

namespace {

// Inverts a square matrix by solving for one column at a time. The public operator checks shape
// and depth, LUDecomp fills lu and perm, and this helper passes unit vectors to one shared
// LUSolver. Element type follows the depth of lu, not of the input. A pivot too close to zero
// gives false before inverse is touched.
template <typename T>
bool Invert(const Matrix& lu, const Vector<unsigned long>& perm, Matrix& inverse) {
    const int n = lu.rows();
    const double eps = std::numeric_limits<T>::epsilon();
    for (int i = 0; i < n; ++i) {
        // The bound is absolute, not scaled to the matrix: for doubles it is about 2.2e-16, so a
        // pivot of 1e-17 fails even if the other entries are as small.
        if (std::fabs(static_cast<double>(lu.ptr<T>(i)[i])) < eps) {
            return false;
        }
    }
    inverse.Create(lu.rows(), lu.cols(), lu.type());
    const LUSolver solve(lu, perm);
    // Each column is solved on its own: pieces of columns on the pool.
    ParallelRange(0, n, int64_t(n) * n, [&](int64_t first, int64_t last) {
        Vector<T> column;
        for (int j = int(first); j < int(last); ++j) {
            column = Vector<T>(static_cast<uint64_t>(n), T(0));
            column[j] = T(1);
            // Solving in place works because LUSolver copies the permuted right side before
            // writing x.
            solve(column, column);
            for (int i = 0; i < n; ++i) {
                inverse.ptr<T>(i)[j] = column[i];
            }
        }
    });
    return true;
}

} // namespace

bool LUInverse::operator()(const Matrix& matrix, Matrix& inverse) const {
    if (matrix.rows() != matrix.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUInverse::operator(), input matrix must be squre.");
    }
    if (matrix.depth() != D64F && matrix.depth() != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUInverse::operator(), input depth must be 32F/64F");
    }
    Matrix lu;
    Vector<unsigned long> perm;
    LUDecomp()(matrix, lu, perm);
    if (lu.depth() == D64F) {
        return Invert<double>(lu, perm, inverse);
    }
    return Invert<float>(lu, perm, inverse);
}

} // namespace vrl

// LU factorisation with partial pivoting.
#include "vrl/algebra/LUDecomp.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <cmath>
#include <utility>

namespace vrl {

namespace {

// Factors a square float or double matrix in place: the public operator clones the input into lu,
// checks it there and picks the element type for the elimination. U ends up on and above the
// diagonal and L's multipliers below it, with L's unit diagonal not stored. perm[i] tells which
// input row now stands in row i.
template <typename T> void Decomp(Matrix& lu, Vector<unsigned long>& perm) {
    const int n = lu.rows();
    perm.Create(static_cast<uint64_t>(n));
    for (int i = 0; i < n; ++i) {
        perm[i] = static_cast<unsigned long>(i);
    }
    auto a = [&lu](int r, int c) -> T& { return lu.ptr<T>(r)[c]; };
    for (int k = 0; k + 1 < n; ++k) {
        int p = k;
        double best = std::fabs(static_cast<double>(a(k, k)));
        for (int i = k + 1; i < n; ++i) {
            const double v = std::fabs(static_cast<double>(a(i, k)));
            if (v > best) {
                best = v;
                p = i;
            }
        }
        if (p != k) {
            std::swap(perm[k], perm[p]);
            // Whole rows move, including the multipliers left of column k, so L stays in step with
            // perm.
            for (int j = 0; j < n; ++j) {
                std::swap(a(k, j), a(p, j));
            }
        }
        const T pivot = a(k, k);
        // The pivot has the column's largest magnitude, so zero leaves nothing to eliminate; a
        // singular matrix does not throw but keeps a zero on U's diagonal.
        if (pivot == T(0)) {
            continue;
        }
        // The rows below the pivot, each from itself and the pivot row
        // alone: rows on the pool.
        ParallelRange(k + 1, n, int64_t(n - k), [&](int64_t first, int64_t last) {
            for (int i = int(first); i < int(last); ++i) {
                // The multiplier takes the place of the eliminated entry: 2 under a pivot of 4
                // stores 0.5.
                a(i, k) = a(i, k) / pivot;
                const T factor = a(i, k);
                for (int j = k + 1; j < n; ++j) {
                    a(i, j) = a(i, j) - factor * a(k, j);
                }
            }
        });
    }
}

} // namespace

void LUDecomp::operator()(const Matrix& matrix, Matrix& lu, Vector<unsigned long>& perm) const {
    // The checks below read lu, so a rejected matrix has already replaced its contents, while perm
    // is still untouched.
    matrix.CloneTo(lu);
    if (lu.rows() < 1 || lu.cols() < 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUDecomp::operator(), mat size must be greater than 0");
    }
    if (lu.rows() != lu.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUDecomp::operator(), mat must be square.");
    }
    if (lu.depth() != D32F && lu.depth() != D64F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUDecomp::operator(), mat depth must be 32F/64F");
    }
    if (lu.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUDecomp::operator(), mat must have one channel");
    }
    if (lu.depth() == D64F) {
        Decomp<double>(lu, perm);
    } else {
        Decomp<float>(lu, perm);
    }
}

} // namespace vrl

// Forward and back substitution with an LU factorisation.
#include "vrl/algebra/LUSolver.h"

#include "vrl/core/Exception.h"

#include <type_traits>

namespace vrl {

LUSolver::LUSolver(const Matrix& lu, const Vector<unsigned long>& perm)
    : lu_(lu)
    , perm_(perm) {}

void LUSolver::operator()(const Vector<double>& b, Vector<double>& x) const {
    Dispatch(b, x);
}

void LUSolver::operator()(const Vector<float>& b, Vector<float>& x) const {
    Dispatch(b, x);
}

template <typename V> void LUSolver::Dispatch(const Vector<V>& b, Vector<V>& x) const {
    if (lu_.depth() != D64F && lu_.depth() != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUDecomp::operator(), mat depth must be 32F/64F");
    }
    // Every row of the factorisation reads one value of b and one entry of
    // the permutation.
    const uint64_t n = static_cast<uint64_t>(lu_.rows());
    if (b.size() != n || perm_.size() != n || lu_.cols() != lu_.rows() || lu_.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in LUSolver::operator(), vector size must match the matrix");
    }
    if (lu_.depth() == D64F) {
        Solve<double>(b, x);
    } else {
        Solve<float>(b, x);
    }
}

template <typename M, typename V> void LUSolver::Solve(const Vector<V>& b, Vector<V>& x) const {
    using W = std::conditional_t<(sizeof(M) > sizeof(V)), M, V>;
    const int n = lu_.rows();
    // Permuted copy of b first: b and x may be the same vector.
    Vector<V> y;
    y.Create(b.size());
    for (int i = 0; i < n; ++i) {
        y[i] = b[perm_[i]];
    }
    x.Create(y.size());
    auto a = [this](int r, int c) { return static_cast<W>(lu_.ptr<M>(r)[c]); };
    for (int i = 0; i < n; ++i) {
        V acc = y[i];
        for (int j = 0; j < i; ++j) {
            acc = static_cast<V>(acc - a(i, j) * static_cast<W>(x[j]));
        }
        x[i] = acc;
    }
    for (int i = n - 1; i >= 0; --i) {
        V acc = x[i];
        for (int j = i + 1; j < n; ++j) {
            acc = static_cast<V>(acc - a(i, j) * static_cast<W>(x[j]));
        }
        x[i] = static_cast<V>(static_cast<W>(acc) / a(i, i));
    }
}

} // namespace vrl

// Solves A x = b with an LU factorisation of A.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

namespace vrl {

class LUSolver {
public:
    // Keeps shared references to the factorisation and its permutation.
    LUSolver(const Matrix& lu, const Vector<unsigned long>& perm);

    // x is re-created with b's length; b and x may be the same vector. b must
    // have one value per row of the factorisation (ARGUMENT_ERROR). Products
    // are formed in the wider of the matrix and vector types. A zero diagonal
    // gives infinities or NaN, not an error.
    void operator()(const Vector<double>& b, Vector<double>& x) const;
    void operator()(const Vector<float>& b, Vector<float>& x) const;

private:
    template <typename M, typename V> void Solve(const Vector<V>& b, Vector<V>& x) const;
    template <typename V> void Dispatch(const Vector<V>& b, Vector<V>& x) const;

    Matrix lu_;
    Vector<unsigned long> perm_;
};

} // namespace vrl

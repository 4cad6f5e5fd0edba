// The row loops of the library. They run serially on the calling thread, in
// increasing order, so row functions may rely on that order.
#pragma once

#include "vrl/core/Matrix.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vrl {

template <typename T> class VectorC;

// f(row, matrix) for the rows of the region of interest, clipped to the
// matrix; an empty function object throws std::bad_function_call.
void SerialFor(const Matrix& m, const std::function<void(int, const Matrix&)>& f);
void SerialFor(Matrix& m, const std::function<void(int, Matrix&)>& f);

// The same loop with the row function inlined: f(row).
template <typename F> inline void ParallelFor(const Matrix& m, F&& f) {
    int begin = 0;
    int end = 0;
    RoiRows(m, begin, end);
    for (int row = begin; row < end; ++row) {
        f(row);
    }
}

// f(i, pointer to element i) for every element of a vector, in order.
template <typename T, typename F> inline void ParallelFor(VectorC<T>& v, F&& f) {
    T* p = v.data();
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        f(i, p + i);
    }
}

} // namespace vrl

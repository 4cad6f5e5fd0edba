// A 1-D curve applied to integer images through a plain array of results.
#pragma once

#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/MatrixType.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_processing/Lut1D.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vrl {

// array[i] = the table's value at i, truncated toward zero, for every i from
// first to last (nothing when first > last; negative indices are skipped).
// Values are not clamped: out of T's range they wrap, so choose curves whose
// results fit T. The array must hold at least last + 1 elements.
template <typename T, typename F, typename I>
void CalcLutResults(const Lut1D<F, I>& lut, T* array, int last, int first) {
    for (int i = first < 0 ? 0 : first; i <= last; ++i) {
        const double v = std::trunc(lut(static_cast<double>(i)));
        // Through a 64-bit integer so out-of-range values wrap instead of
        // being undefined.
        int64_t code = 0;
        if (v >= 9.2e18) {
            code = INT64_MAX;
        } else if (v <= -9.2e18) {
            code = INT64_MIN;
        } else if (v == v) {
            code = static_cast<int64_t>(v);
        }
        array[i] = static_cast<T>(code);
    }
}

// target value = array[source value] for every value of the rows of the
// source's region of interest; the target is re-created with the source's
// size and type when they differ. The source's element type must be T
// (ARGUMENT_ERROR otherwise) and the array must cover every value of T.
template <typename T> void SetLutResults(const Matrix& source, Matrix& target, const T* array) {
    if (source.depth() != DepthOf<T>::value) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in SetLutResults, data depth must match the table type");
    }
    if (target.rows() != source.rows() || target.cols() != source.cols() ||
        target.type() != source.type()) {
        target.Create(source.rows(), source.cols(), source.type());
    }
    if (source.data() == nullptr || target.data() == nullptr) {
        return;
    }
    const std::size_t count = static_cast<std::size_t>(source.cols()) * source.channels();
    ParallelFor(source, [&](int row) {
        const T* in = source.ptr<T>(row);
        T* out = target.ptr<T>(row);
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = array[in[i]];
        }
    });
}

} // namespace vrl

// Scalar and element-wise multiplication with saturation.
#include "vrl/core/MatrixOperations.h"

#include "vrl/core/Exception.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace vrl {

namespace {

template <typename T> inline T SaturateProduct(double v) {
    // Infinite or too large products end at the largest finite float. NaN stays NaN, because
    // std::max and std::min return their first argument when the comparison is false.
    if constexpr (std::is_same_v<T, float>) {
        constexpr double hi = std::numeric_limits<float>::max();
        return static_cast<float>(std::min(std::max(v, -hi), hi));
    } else {
        // An infinite factor times a zero element gives NaN, which has no integer value.
        if (v != v) {
            return T(0);
        }
        // The bounds are those of unsigned short, whatever T is. The cast truncates: 3 times 0.5
        // gives 1, 40000 times 2 gives 65535, and a negative product gives 0.
        return static_cast<T>(std::min(std::max(v, 0.0), 65535.0));
    }
}

template <typename T> bool SameShape(const Matrix& a, const Matrix& b) {
    return a.rows() == b.rows() && a.cols() == b.cols() && a.channels() == b.channels() &&
           a.depth() == DepthOf<T>::value && b.depth() == DepthOf<T>::value;
}

} // namespace

template <typename T>
void MatrixOperatorMultiply<T>::operator()(int row, const Matrix& a, const Matrix& b,
                                           Matrix& target) const {
    // The target must already be allocated in the shape of a, as this overload creates nothing.
    if (!SameShape<T>(a, b) || !SameShape<T>(a, target) || row < 0 || row >= a.rows() ||
        a.data() == nullptr || b.data() == nullptr || target.data() == nullptr) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in MatrixOperatorMultiply::operator(), matrices must have the same "
                        "size and type");
    }
    const std::size_t count = static_cast<std::size_t>(a.cols()) * a.channels();
    const T* pa = a.ptr<T>(row);
    const T* pb = b.ptr<T>(row);
    T* out = target.ptr<T>(row);
    for (std::size_t i = 0; i < count; ++i) {
        // Multiplying in double avoids integer overflow: 65535 times 65535 is 4294836225, too
        // large for a 32-bit int, and is clamped afterwards.
        out[i] = SaturateProduct<T>(static_cast<double>(pa[i]) * static_cast<double>(pb[i]));
    }
}

template <typename T>
void MatrixOperatorMultiply<T>::operator()(int row, const Matrix& source, double factor,
                                           Matrix& target) const {
    // Unlike the two-matrix overload, this one checks nothing: Multiply has already matched depth
    // and shape and ruled out null data.
    const std::size_t count = static_cast<std::size_t>(source.cols()) * source.channels();
    const T* in = source.ptr<T>(row);
    T* out = target.ptr<T>(row);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = SaturateProduct<T>(static_cast<double>(in[i]) * factor);
    }
}

template <typename T>
void MatrixOperations<T>::Multiply(const Matrix& source, double factor, Matrix& target) {
    if (source.depth() != DepthOf<T>::value) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in Matrix::Multiply, data depth must match the element type");
    }
    // Hold the source buffer: the target may share it and be re-created.
    const Matrix src(source);
    // A matching target keeps its buffer, even when it is the source itself; that works because
    // each element is read before the same position is written.
    if (target.rows() != src.rows() || target.cols() != src.cols() || target.type() != src.type()) {
        target.Create(src.rows(), src.cols(), src.type());
    }
    // Matrices without data end here, before the unchecked row operator could use a null pointer.
    if (src.data() == nullptr || target.data() == nullptr) {
        return;
    }
    const MatrixOperatorMultiply<T> op;
    MatrixOperationFrame()(src.rows(), [&](int row) { op(row, src, factor, target); });
}

template <typename T> void Matrix::Multiply(double factor, Matrix& target) const {
    MatrixOperations<T>::Multiply(*this, factor, target);
}

// The templates are defined in this source file, so other sources can link only against the
// element types instantiated here. A further type would also need its own range in
// SaturateProduct.
template class MatrixOperatorMultiply<float>;
template class MatrixOperatorMultiply<unsigned short>;
template class MatrixOperations<float>;
template class MatrixOperations<unsigned short>;
template void Matrix::Multiply<float>(double, Matrix&) const;
template void Matrix::Multiply<unsigned short>(double, Matrix&) const;

} // namespace vrl

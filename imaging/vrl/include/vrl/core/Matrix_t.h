// A matrix whose elements are read and written as T (label maps, integral images).
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

template <typename T> class Matrix_t : public Matrix {
public:
    Matrix_t() noexcept = default;
    // A one-channel matrix of T.
    Matrix_t(int rows, int cols)
        : Matrix(rows, cols, MakeType(DepthOf<T>::value, 1)) {}
    Matrix_t(int rows, int cols, MAT_TYPE type)
        : Matrix(rows, cols, type) {}
    Matrix_t(int rows, int cols, uint64_t step, MAT_TYPE type, void* data)
        : Matrix(rows, cols, step, type, data) {}
    Matrix_t(const Matrix_t&) noexcept = default;
    Matrix_t& operator=(const Matrix_t&) noexcept = default;
    ~Matrix_t() override = default;

    T* operator[](int row) noexcept { return ptr<T>(row); }
    const T* operator[](int row) const noexcept { return ptr<T>(row); }
    T& operator()(int row, int col, int channel = 0) noexcept { return at<T>(row, col, channel); }
    const T& operator()(int row, int col, int channel = 0) const noexcept {
        return at<T>(row, col, channel);
    }
};

} // namespace vrl

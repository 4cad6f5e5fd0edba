// The image and matrix type of the library: a header over a shared pixel buffer.
#pragma once

#include "vrl/core/MatrixType.h"
#include "vrl/core/Rect.h"
#include "vrl/core/RefCounter.h"
#include "vrl/core/Size.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vrl {

// A header (size, element type, row step, region of interest) over a pixel
// buffer that is either owned and shared between copies through a count, or
// wrapped caller memory that the matrix neither counts nor frees. Copying
// never copies pixels; CloneTo does. Rows are row-major with interleaved
// channels; element (r, c, k) lies at data + (r * step + c * channels + k).
// A matrix and its copies may be let go from different threads; writing the
// pixels of one buffer from two threads is the caller's business.
class Matrix {
public:
    // The empty matrix: 0 x 0, type EMPTY_TYPE, no data.
    Matrix() noexcept = default;
    // A new, uninitialised, compact buffer (step = cols * channels) with a
    // count of 1; the region is the whole matrix unless given. Throws
    // SIZE_ERROR above the allocator's ceiling (or for negative sizes) and
    // MEMORY_ERROR when out of memory, leaving nothing allocated.
    Matrix(int rows, int cols, MAT_TYPE type);
    Matrix(int rows, int cols, MAT_TYPE type, const Rect& roi);
    // Wraps caller memory (step in elements, at least cols * channels); the
    // caller keeps it alive and frees it.
    Matrix(int rows, int cols, uint64_t step, MAT_TYPE type, void* data);
    Matrix(int rows, int cols, uint64_t step, MAT_TYPE type, void* data, const Rect& roi);
    // Share the buffer (header copy plus one count update).
    Matrix(const Matrix& other) noexcept;
    Matrix& operator=(const Matrix& other) noexcept;
    virtual ~Matrix();

    // Always allocates a new compact, uninitialised buffer, even for the same
    // size and type; the old buffer is let go first. A matrix that wrapped
    // memory owns its new buffer afterwards.
    virtual void Create(int rows, int cols, MAT_TYPE type);

    // Lets go of an owned buffer (freed by its last holder) and leaves the
    // empty state; does nothing for a wrapped matrix.
    void Release() noexcept;
    // An independent compact copy of all rows; the target's region is whole.
    void CloneTo(Matrix& target) const;
    // Element-type conversion by value, saturated to the target type. The
    // type must have this matrix's channel count (else ARGUMENT_ERROR).
    void ConvertTo(Matrix& target, MAT_TYPE type) const;
    // target = this * factor for every element of every row, saturated to T.
    // T (float or unsigned short) must be this matrix's element type, else
    // ARGUMENT_ERROR.
    template <typename T> void Multiply(double factor, Matrix& target) const;

    // Call f(row, matrix) for the rows of the region of interest (clipped to
    // the matrix) in increasing order, serially.
    void DoForEachRow(const std::function<void(int, const Matrix&)>& f) const;
    void DoForEachRow(const std::function<void(int, Matrix&)>& f);
    void DoForEachRowSerial(const std::function<void(int, const Matrix&)>& f) const;
    void DoForEachRowSerial(const std::function<void(int, Matrix&)>& f);

    // Low-level header operations.
    void SetParameters(int rows, int cols, MAT_TYPE type, uint64_t step, int channels, bool wrapped,
                       const Rect& roi) noexcept;
    static void* AllocateMemory(int rows, uint64_t step, MAT_TYPE type);
    void Delete() noexcept;
    void ResetParameters() noexcept;

    int rows() const noexcept { return rows_; }
    int cols() const noexcept { return cols_; }
    Size size() const noexcept { return Size(rows_, cols_); }
    MAT_TYPE type() const noexcept { return type_; }
    int depth() const noexcept { return TypeDepth(type_); }
    int channels() const noexcept { return channels_; }
    std::size_t elemSize() const noexcept { return TypeElemSize(type_); }
    uint64_t step() const noexcept { return step_; }
    const Rect& roi() const noexcept { return roi_; }
    void setRoi(const Rect& roi) noexcept { roi_ = roi; }
    bool isWrapped() const noexcept { return wrapped_; }
    bool empty() const noexcept { return data_ == nullptr || rows_ <= 0 || cols_ <= 0; }
    // True when this matrix holds a counted buffer.
    bool isOwning() const noexcept { return counter_.HasCount(); }
    // Holders of this matrix's buffer (0 for wrapped or empty matrices).
    int useCount() const noexcept { return counter_.Count(); }

    void* data() noexcept { return data_; }
    const void* data() const noexcept { return data_; }
    template <typename T> T* ptr(int row) noexcept {
        return static_cast<T*>(data_) + static_cast<std::size_t>(row) * step_;
    }
    template <typename T> const T* ptr(int row) const noexcept {
        return static_cast<const T*>(data_) + static_cast<std::size_t>(row) * step_;
    }
    template <typename T> T& at(int row, int col, int channel = 0) noexcept {
        return ptr<T>(row)[static_cast<std::size_t>(col) * channels_ + channel];
    }
    template <typename T> const T& at(int row, int col, int channel = 0) const noexcept {
        return ptr<T>(row)[static_cast<std::size_t>(col) * channels_ + channel];
    }

private:
    RefCounter counter_;
    Rect roi_;
    uint64_t step_ = 0;
    void* data_ = nullptr;
    int32_t rows_ = 0;
    int32_t cols_ = 0;
    MAT_TYPE type_ = EMPTY_TYPE;
    int32_t channels_ = 0;
    bool wrapped_ = false;
};

// The first and one-past-last row of the matrix's region of interest,
// clipped to the matrix's rows.
inline void RoiRows(const Matrix& m, int& begin, int& end) noexcept {
    const int64_t b = m.roi().y < 0 ? 0 : m.roi().y;
    int64_t e = int64_t(m.roi().y) + m.roi().height;
    if (e > m.rows()) {
        e = m.rows();
    }
    begin = static_cast<int>(b);
    end = static_cast<int>(e < b ? b : e);
}

} // namespace vrl

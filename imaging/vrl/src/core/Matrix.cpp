// The image matrix: ownership, sharing, cloning and the row loop.
#include "vrl/core/Matrix.h"

#include "vrl/core/Exception.h"
#include "vrl/core/Memory.h"
#include "vrl/core/ParallelFor.h"

#include <limits>

namespace vrl {

namespace {

// rows * step * element size in bytes; negative or overflowing sizes are
// refused with the ceiling's SIZE_ERROR.
std::size_t BufferBytes(int rows, uint64_t step, MAT_TYPE type) {
    // Checked before the casts below: -1 cast to size_t becomes a huge value, and with a step of 0
    // the product would be 0 and pass as a valid size.
    if (rows < 0) {
        EnsureDataSize(std::numeric_limits<std::size_t>::max());
    }
    std::size_t bytes = 0;
    // The step counts channel elements, not bytes, so 1000 rows with step 3000 and 2-byte elements
    // give 6,000,000 bytes. Both products are checked, since the first can fit and the second
    // still overflow.
    if (__builtin_mul_overflow(static_cast<std::size_t>(rows), static_cast<std::size_t>(step),
                               &bytes) ||
        __builtin_mul_overflow(bytes, TypeElemSize(type), &bytes)) {
        EnsureDataSize(std::numeric_limits<std::size_t>::max());
    }
    return bytes;
}

// cols * channels as the compact row step; a negative or 32-bit overflowing
// product is refused like an oversized buffer.
uint64_t CompactStep(int cols, int channels) {
    // Widened before multiplying: 1,000,000,000 columns of 3 channels give 3,000,000,000, which
    // would overflow an int but is caught here against 2,147,483,647.
    const int64_t step = int64_t(cols) * channels;
    if (step < 0 || step > std::numeric_limits<int32_t>::max()) {
        EnsureDataSize(std::numeric_limits<std::size_t>::max());
    }
    return static_cast<uint64_t>(step);
}

} // namespace

Matrix::Matrix(int rows, int cols, MAT_TYPE type)
    : Matrix(rows, cols, type, Rect(0, 0, cols, rows)) {}

// The region is stored as passed, without clipping it to the matrix.
Matrix::Matrix(int rows, int cols, MAT_TYPE type, const Rect& roi)
    : counter_(1) {
    try {
        const int channels = TypeChannels(type);
        const uint64_t step = CompactStep(cols, channels);
        data_ = AllocateMemory(rows, step, type);
        SetParameters(rows, cols, type, step, channels, false, roi);
    } catch (...) {
        // The destructor does not run when this constructor throws, so the hold is given up here.
        // There is no buffer to free, because nothing after the allocation can throw.
        counter_.LetGo();
        throw;
    }
}

Matrix::Matrix(int rows, int cols, uint64_t step, MAT_TYPE type, void* data)
    : Matrix(rows, cols, step, type, data, Rect(0, 0, cols, rows)) {}

// Borrows the caller's memory: wrapped_ makes Release leave it alone, so it must outlive this
// matrix and every copy of it. The step is in channel elements and may exceed cols * channels when
// rows are padded.
Matrix::Matrix(int rows, int cols, uint64_t step, MAT_TYPE type, void* data, const Rect& roi)
    : data_(data) {
    SetParameters(rows, cols, type, step, TypeChannels(type), true, roi);
}

Matrix::Matrix(const Matrix& other) noexcept
    : counter_(other.counter_)
    , roi_(other.roi_)
    , step_(other.step_)
    , data_(other.data_)
    , rows_(other.rows_)
    , cols_(other.cols_)
    , type_(other.type_)
    , channels_(other.channels_)
    , wrapped_(other.wrapped_) {}

Matrix& Matrix::operator=(const Matrix& other) noexcept {
    // Without this check Release would reset the very fields that are copied next.
    if (this == &other) {
        return *this;
    }
    // If both matrices share one buffer, the hold of the other keeps it alive here.
    Release();
    roi_ = other.roi_;
    step_ = other.step_;
    data_ = other.data_;
    rows_ = other.rows_;
    cols_ = other.cols_;
    type_ = other.type_;
    channels_ = other.channels_;
    wrapped_ = other.wrapped_;
    if (!other.wrapped_) {
        counter_.Share(other.counter_);
    }
    return *this;
}

Matrix::~Matrix() {
    Release();
}

// Gives up the old buffer even when the size is unchanged, so other holders keep their pixels. The
// region becomes the whole matrix.
void Matrix::Create(int rows, int cols, MAT_TYPE type) {
    Release();
    // A wrapped matrix keeps its header through Release; forget the caller's memory.
    data_ = nullptr;
    wrapped_ = false;
    const int channels = TypeChannels(type);
    const uint64_t step = CompactStep(cols, channels);
    SetParameters(rows, cols, type, step, channels, false, Rect(0, 0, cols, rows));
    data_ = AllocateMemory(rows, step, type);
    try {
        counter_.Reset(1);
    } catch (...) {
        // No counter refers to the new buffer yet, so it is freed directly.
        Delete();
        throw;
    }
}

void Matrix::Release() noexcept {
    if (wrapped_) {
        return;
    }
    // Only the last holder frees the buffer; the others just forget it through the reset below.
    if (counter_.LetGo()) {
        Delete();
    }
    ResetParameters();
}

// Copies all rows, not just the region, into a compact buffer; the target's region is the whole
// matrix.
void Matrix::CloneTo(Matrix& target) const {
    // Hold the buffer while the target is re-created: it may be this matrix.
    const Matrix source(*this);
    target.Create(source.rows_, source.cols_, source.type_);
    const std::size_t rowBytes =
        static_cast<std::size_t>(source.cols_) * source.channels_ * source.elemSize();
    if (rowBytes == 0 || source.rows_ <= 0) {
        return;
    }
    // With 100 columns of 3 one-byte channels a row holds 300 bytes: step 300 allows a single
    // copy, while step 320 goes row by row, advancing 320 bytes in the source and 300 in the
    // target.
    if (source.step_ * source.elemSize() == rowBytes) {
        CopyTo(source.data_, target.data_, rowBytes * source.rows_);
        return;
    }
    for (int row = 0; row < source.rows_; ++row) {
        CopyTo(source.ptr<unsigned char>(0) + row * source.step_ * source.elemSize(),
               target.ptr<unsigned char>(0) + row * rowBytes, rowBytes);
    }
}

// Rows run one after another on the calling thread, exactly as in DoForEachRowSerial.
void Matrix::DoForEachRow(const std::function<void(int, const Matrix&)>& f) const {
    SerialFor(*this, f);
}

void Matrix::DoForEachRow(const std::function<void(int, Matrix&)>& f) {
    SerialFor(*this, f);
}

void Matrix::DoForEachRowSerial(const std::function<void(int, const Matrix&)>& f) const {
    SerialFor(*this, f);
}

void Matrix::DoForEachRowSerial(const std::function<void(int, Matrix&)>& f) {
    SerialFor(*this, f);
}

// Leaves data_ and counter_ untouched; callers handle those themselves.
void Matrix::SetParameters(int rows, int cols, MAT_TYPE type, uint64_t step, int channels,
                           bool wrapped, const Rect& roi) noexcept {
    rows_ = rows;
    cols_ = cols;
    type_ = type;
    step_ = step;
    channels_ = channels;
    wrapped_ = wrapped;
    roi_ = roi;
}

void* Matrix::AllocateMemory(int rows, uint64_t step, MAT_TYPE type) {
    return AllocAligned(BufferBytes(rows, step, type));
}

void Matrix::Delete() noexcept {
    if (data_ != nullptr) {
        FreeAligned(data_);
        data_ = nullptr;
    }
}

// Clears the pointer without freeing it, so the last holder must call Delete first.
void Matrix::ResetParameters() noexcept {
    SetParameters(0, 0, EMPTY_TYPE, 0, 0, false, Rect());
    data_ = nullptr;
}

void SerialFor(const Matrix& m, const std::function<void(int, const Matrix&)>& f) {
    int begin = 0;
    int end = 0;
    RoiRows(m, begin, end);
    // An empty function is an error only if there is a row to call it for.
    if (begin < end && !f) {
        throw std::bad_function_call();
    }
    for (int row = begin; row < end; ++row) {
        f(row, m);
    }
}

void SerialFor(Matrix& m, const std::function<void(int, Matrix&)>& f) {
    int begin = 0;
    int end = 0;
    RoiRows(m, begin, end);
    if (begin < end && !f) {
        throw std::bad_function_call();
    }
    // The callback gets the row's index in the whole matrix, not its offset from begin.
    for (int row = begin; row < end; ++row) {
        f(row, m);
    }
}

} // namespace vrl

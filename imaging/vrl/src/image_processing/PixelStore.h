// Saturating stores and row helpers shared by the filters and scalers.
#pragma once

#include "qmk/base/Compiler.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// Defines a hot loop compiled a second time for processors with AVX (its
// three-operand forms of the same 128-bit operations, no fused
// multiply-adds), the form the processor runs read once, as the library
// loads.
#define VRL_AVX_OR_BASE(...) MQT_FOR_PROCESSOR(avx, __VA_ARGS__)

namespace vrl::detail {

// Columns per chunk of the row loops: the running sums of one chunk stay in
// the first-level cache while every tap adds to them.
inline constexpr int kChunk = 512;

// Stores a double into T: integers are clamped to their range and truncated
// toward zero (NaN becomes 0), float is clamped to the largest finite float
// and narrowed, double to the largest finite double.
template <typename T> inline T SaturateStore(double r) noexcept {
    if constexpr (std::is_same_v<T, unsigned char>) {
        r = r > 0.0 ? r : 0.0;
        r = r < 255.0 ? r : 255.0;
        return static_cast<T>(static_cast<int>(r));
    } else if constexpr (std::is_same_v<T, unsigned short>) {
        r = r > 0.0 ? r : 0.0;
        r = r < 65535.0 ? r : 65535.0;
        return static_cast<T>(static_cast<int>(r));
    } else if constexpr (std::is_same_v<T, float>) {
        constexpr double hi = std::numeric_limits<float>::max();
        r = r > hi ? hi : r;
        r = r < -hi ? -hi : r;
        return static_cast<float>(r);
    } else {
        constexpr double hi = std::numeric_limits<double>::max();
        r = r > hi ? hi : r;
        r = r < -hi ? -hi : r;
        return r;
    }
}

// Stores a row of doubles saturated into T.
template <typename T> inline void StoreRow(const double* in, T* out, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = SaturateStore<T>(in[i]);
    }
}

inline int ClampIndex(int64_t v, int hi) noexcept {
    return v < 0 ? 0 : (v > hi ? hi : static_cast<int>(v));
}

// Converts a one-channel row into doubles with `pad` replicated edge pixels
// on each side: out[pad + x] = row[x] for x in [0, cols), out[k] for k < pad
// repeats row[0], the right padding repeats row[cols - 1].
template <typename T>
inline void LoadPaddedRow(const T* row, int cols, int padLeft, int padRight, double* out) noexcept {
    const double first = static_cast<double>(row[0]);
    const double last = static_cast<double>(row[cols - 1]);
    for (int k = 0; k < padLeft; ++k) {
        out[k] = first;
    }
    double* mid = out + padLeft;
    for (int x = 0; x < cols; ++x) {
        mid[x] = static_cast<double>(row[x]);
    }
    double* right = mid + cols;
    for (int k = 0; k < padRight; ++k) {
        right[k] = last;
    }
}

// A scratch buffer from the calling thread's scratch (TakeScratch), let go
// on scope exit; made and let go on one thread.
template <typename T> class ScratchBuffer {
public:
    explicit ScratchBuffer(std::size_t count);
    ScratchBuffer(const ScratchBuffer&) = delete;
    ScratchBuffer& operator=(const ScratchBuffer&) = delete;
    ~ScratchBuffer();

    T* data() noexcept { return data_; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }

private:
    T* data_ = nullptr;
};

// The rows of a separable scaler's horizontal pass, kept as a ring of Slots
// rows of `width` floats: row y sits in slot y mod Slots and is filled by
// fill(y, out) the first time it is asked for, so any window of Slots
// consecutive rows that only moves down is scaled once per row.
template <int Slots> class HorizontalRowRing {
public:
    explicit HorizontalRowRing(std::size_t width)
        : width_(width)
        , buffer_(Slots * width) {
        for (int& y : loaded_) {
            y = -1;
        }
    }

    template <typename Fill> const float* Row(int y, Fill&& fill) {
        float* out = buffer_.data() + static_cast<std::size_t>(y % Slots) * width_;
        if (loaded_[y % Slots] != y) {
            loaded_[y % Slots] = y;
            fill(y, out);
        }
        return out;
    }

private:
    std::size_t width_;
    ScratchBuffer<float> buffer_;
    int loaded_[Slots];
};

// The element-type dispatch of the scalers, whose depth is already checked:
// calls convert(T()) for the T of a D8U, D16U or (any other depth) D32F.
template <typename Convert> void DispatchScalerDepth(int depth, Convert&& convert) {
    if (depth == D8U) {
        convert((unsigned char)0);
    } else if (depth == D16U) {
        convert((unsigned short)0);
    } else {
        convert(0.0f);
    }
}

// The element-type dispatch of the one-channel filters: calls
// convolve(T()) for the T of a D8U, D16U, D32F or (WithDouble) D64F source.
// ARGUMENT_ERROR for more than one channel or another depth.
template <bool WithDouble, typename Convolve>
void DispatchFilterDepth(const Matrix& source, Convolve&& convolve) {
    if (source.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageFilter::operator(), data channels must be 1");
    }
    switch (source.depth()) {
    case D8U:
        convolve((unsigned char)0);
        return;
    case D16U:
        convolve((unsigned short)0);
        return;
    case D32F:
        convolve(0.0f);
        return;
    case D64F:
        if constexpr (WithDouble) {
            convolve(0.0);
            return;
        }
        break;
    default:
        break;
    }
    throw Exception(Exception::ARGUMENT_ERROR,
                    WithDouble
                        ? "Error in ImageFilter::operator(), data depth must be 8U/16U/32F/64F"
                        : "Error in ImageFilter::operator(), data depth must be 8U/16U/32F");
}

} // namespace vrl::detail

#include "vrl/core/Memory.h"

namespace vrl::detail {

template <typename T>
ScratchBuffer<T>::ScratchBuffer(std::size_t count)
    : data_(static_cast<T*>(TakeScratch(count * sizeof(T)))) {
    static_assert(std::is_trivially_copyable_v<T>);
}

template <typename T> ScratchBuffer<T>::~ScratchBuffer() {
    GiveScratch(data_);
}

// Two doubles processed as one (the compiler's vector extension), loaded
// from and stored to doubles at any alignment.
typedef double DoublePair __attribute__((vector_size(16)));

inline DoublePair LoadPair(const double* p) noexcept {
    DoublePair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void StorePair(double* p, DoublePair v) noexcept {
    std::memcpy(p, &v, sizeof v);
}

// SaturateStore<T> of two values without a branch on them (colours made back
// from a sharpened or contrast-raised band clip at both ends in no order a
// branch could learn): NaN stores 0, the rest is clamped to the integer
// type's range and truncated. The comparisons are false for NaN, which so
// becomes 0.
template <typename T> inline void StoreSamplePair(DoublePair v, T* out0, T* out1) noexcept {
    static_assert(std::is_integral_v<T>);
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    const DoublePair zero = {0.0, 0.0};
    const DoublePair top = {hi, hi};
    const DoublePair low = v > zero ? v : zero;
    const DoublePair clamped = low < top ? low : top;
    *out0 = static_cast<T>(static_cast<int>(clamped[0]));
    *out1 = static_cast<T>(static_cast<int>(clamped[1]));
}

} // namespace vrl::detail

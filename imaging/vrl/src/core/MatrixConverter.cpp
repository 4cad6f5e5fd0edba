// Element-type conversion: 49 converters, one per pair of element types.
#include "vrl/core/MatrixConverter.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace vrl {

namespace {

// The value of s in D: through double, clamped to D's range (only the bounds
// S can reach are tested), truncated toward zero for integer D.
template <typename S, typename D> inline D Saturate(S s) {
    using SL = std::numeric_limits<S>;
    using DL = std::numeric_limits<D>;
    // Double holds each value of the integer element types and of float exactly, so nothing is
    // rounded before the clamp.
    double v = static_cast<double>(s);
    if constexpr (std::is_integral_v<D>) {
        constexpr double lo = static_cast<double>(DL::lowest());
        constexpr double hi = static_cast<double>(DL::max());
        if constexpr (std::is_floating_point_v<S>) {
            // NaN would pass through std::max and std::min unchanged, and casting it to an integer
            // is undefined, so it becomes 0 here.
            if (v != v) {
                return D(0);
            }
            // The clamp must come before the cast, since casting an out-of-range double to an
            // integer is undefined. For unsigned char, 300.7 gives 255, 99.9 gives 99 and negative
            // infinity gives 0.
            v = std::min(std::max(v, lo), hi);
        } else {
            // Short to unsigned char needs this bound, so -5 becomes 0; unsigned short to unsigned
            // char compiles without it and keeps only the upper one.
            if constexpr (static_cast<double>(SL::lowest()) < lo) {
                v = std::max(v, lo);
            }
            if constexpr (static_cast<double>(SL::max()) > hi) {
                v = std::min(v, hi);
            }
        }
        return static_cast<D>(v);
    } else {
        constexpr double hi = static_cast<double>(DL::max());
        // Integer sources always fit in float or double and skip the clamp. For floating sources,
        // infinity becomes the largest finite value of D, as does 1e300 going to float.
        if constexpr (std::is_floating_point_v<S>) {
            // std::max/min keep NaN as it is.
            v = std::min(std::max(v, -hi), hi);
        }
        return static_cast<D>(v);
    }
}

[[noreturn]] void ThrowDepth() {
    throw Exception(Exception::ARGUMENT_ERROR,
                    "Error in MatrixConverter::operator(), data depth must be fundamental type");
}

} // namespace

template <typename S, typename D>
void ConvertFunc_t<S, D>::Convert(const Matrix& source, Matrix& target, MAT_TYPE) const {
    // Counts elements, not pixels: 640 columns of 3 channels make 1920 values per row.
    const std::size_t count = static_cast<std::size_t>(source.cols()) * source.channels();
    // Row pointers are fetched anew for each row, so the two matrices need not share a row stride,
    // and no row depends on another's result.
    ParallelFor(source, [&](int row) {
        const S* in = source.ptr<S>(row);
        D* out = target.ptr<D>(row);
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = Saturate<S, D>(in[i]);
        }
    });
}

template <typename S>
void MatrixConverter::Convert(const Matrix& source, Matrix& target, MAT_TYPE type) const {
    // S was fixed by the caller's switch on the source depth; this second switch picks D, which
    // completes the pair.
    switch (TypeDepth(type)) {
    case D8U:
        ConvertFunc_t<S, unsigned char>().Convert(source, target, type);
        break;
    case D8S:
        ConvertFunc_t<S, signed char>().Convert(source, target, type);
        break;
    case D16U:
        ConvertFunc_t<S, unsigned short>().Convert(source, target, type);
        break;
    case D16S:
        ConvertFunc_t<S, short>().Convert(source, target, type);
        break;
    case D32S:
        ConvertFunc_t<S, int>().Convert(source, target, type);
        break;
    case D32F:
        ConvertFunc_t<S, float>().Convert(source, target, type);
        break;
    case D64F:
        ConvertFunc_t<S, double>().Convert(source, target, type);
        break;
    default:
        ThrowDepth();
    }
}

void MatrixConverter::operator()(const Matrix& source, Matrix& target, MAT_TYPE type) const {
    // Refuse before touching the target, so a bad call loses nothing.
    if (TypeDepth(source.type()) == DEPTH_INVALID || TypeDepth(type) == DEPTH_INVALID) {
        ThrowDepth();
    }
    // A type carries depth and channel count together, and conversion changes depth only: a
    // 3-channel source with a 1-channel type throws.
    if (TypeChannels(type) != source.channels()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in MatrixConverter::operator(), data channels must be the same");
    }
    // Keep the source buffer alive while the target is re-created: the
    // target may be the source itself or share its buffer.
    const Matrix src(source);
    // Equal types never reach Saturate, so its clamping of infinities does not apply to them.
    if (src.type() == type) {
        src.CloneTo(target);
        return;
    }
    // A target that already fits is overwritten in place. One that is the source itself still has
    // the old type, which differs from the requested one here, so it is always re-created and src
    // alone keeps the old elements readable.
    if (target.rows() != src.rows() || target.cols() != src.cols() || target.type() != type) {
        target.Create(src.rows(), src.cols(), type);
    }
    switch (src.depth()) {
    case D8U:
        Convert<unsigned char>(src, target, type);
        break;
    case D8S:
        Convert<signed char>(src, target, type);
        break;
    case D16U:
        Convert<unsigned short>(src, target, type);
        break;
    case D16S:
        Convert<short>(src, target, type);
        break;
    case D32S:
        Convert<int>(src, target, type);
        break;
    case D32F:
        Convert<float>(src, target, type);
        break;
    case D64F:
        Convert<double>(src, target, type);
        break;
    default:
        ThrowDepth();
    }
}

void Matrix::ConvertTo(Matrix& target, MAT_TYPE type) const {
    MatrixConverter()(*this, target, type);
}

} // namespace vrl

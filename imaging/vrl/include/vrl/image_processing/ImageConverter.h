// Applies a per-pixel operator to every pixel of an image.
#pragma once

#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

namespace vrl {

// Stores an operator result in the element type T: integer types are clamped
// to their range and truncated toward zero (NaN gives 0); float and double
// are clamped to their largest finite magnitude.
template <typename T> inline T StorePixelValue(double v) noexcept {
    if constexpr (std::is_integral_v<T>) {
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
        if (v != v) {
            return T(0);
        }
        return static_cast<T>(std::min(std::max(v, 0.0), hi));
    } else {
        constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
        return static_cast<T>(std::min(std::max(v, -hi), hi));
    }
}

// The frame that runs a per-pixel operator over an image: each pixel's
// channel values go to the operator as doubles and its results are stored in
// the source's element type. The operator F is an ImageConverterInterface,
// a function object taking (const double* in, double* out, uint64_t count),
// or a 1-D table. No allocation and no virtual call per pixel unless F is
// itself called through a base class.
class ImageConverter {
public:
    // Source depth D8U, D16U, D32F or D64F and 1 or 3 channels, else
    // ARGUMENT_ERROR. The target is re-created with the source's size and
    // type when they differ; only the rows of the source's region of
    // interest are written (all their columns). The target may be the source.
    template <typename F> void operator()(const Matrix& source, Matrix& target, const F& op) const {
        switch (source.depth()) {
        case D8U:
            Convert<unsigned char>(source, target, op);
            break;
        case D16U:
            Convert<unsigned short>(source, target, op);
            break;
        case D32F:
            Convert<float>(source, target, op);
            break;
        case D64F:
            Convert<double>(source, target, op);
            break;
        default:
            throw Exception(Exception::ARGUMENT_ERROR,
                            "Error in Imag Converter, data depth must be D8U/D16U/D32F/D64F");
        }
    }

    template <typename T, typename F>
    void Convert(const Matrix& source, Matrix& target, const F& op) const {
        if (target.rows() != source.rows() || target.cols() != source.cols() ||
            target.type() != source.type()) {
            target.Create(source.rows(), source.cols(), source.type());
        }
        const int channels = source.channels();
        if (channels != 1 && channels != 3) {
            throw Exception(Exception::ARGUMENT_ERROR,
                            "Error in Image Converter::Convert(), data channels must be 1/3");
        }
        if (source.data() == nullptr || target.data() == nullptr) {
            return;
        }
        const int cols = source.cols();
        if (channels == 1) {
            ParallelFor(source, [&](int row) {
                const T* in = source.ptr<T>(row);
                T* out = target.ptr<T>(row);
                // Three-value arrays even here: an operator that ignores the
                // count and reads a whole colour stays inside them.
                for (int x = 0; x < cols; ++x) {
                    const double v[3] = {static_cast<double>(in[x]), 0.0, 0.0};
                    double r[3] = {0.0, 0.0, 0.0};
                    op(v, r, uint64_t(1));
                    out[x] = StorePixelValue<T>(r[0]);
                }
            });
        } else {
            ParallelFor(source, [&](int row) {
                const T* in = source.ptr<T>(row);
                T* out = target.ptr<T>(row);
                for (int x = 0; x < cols; ++x) {
                    const double v[3] = {static_cast<double>(in[3 * x]),
                                         static_cast<double>(in[3 * x + 1]),
                                         static_cast<double>(in[3 * x + 2])};
                    double r[3] = {0.0, 0.0, 0.0};
                    op(v, r, uint64_t(3));
                    out[3 * x] = StorePixelValue<T>(r[0]);
                    out[3 * x + 1] = StorePixelValue<T>(r[1]);
                    out[3 * x + 2] = StorePixelValue<T>(r[2]);
                }
            });
        }
    }
};

} // namespace vrl

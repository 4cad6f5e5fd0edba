// Saturating stores and the filter guide shared by the HDR corrections.
#pragma once

#include "vrl/core/Matrix.h"

#include <algorithm>
#include <type_traits>

namespace vrl::detail {

// Stores a double into a D16U (clamped to its range, NaN becomes 0, then
// truncated) or a D32F element (clamped to the largest finite float).
template <typename T> inline T Store(double v) {
    if constexpr (std::is_same_v<T, unsigned short>) {
        if (v != v) {
            return 0;
        }
        return static_cast<unsigned short>(std::clamp(v, 0.0, 65535.0));
    } else {
        return static_cast<float>(std::clamp(v, -3.4028234663852886e38, 3.4028234663852886e38));
    }
}

// The guide of the edge-preserving smoothing: the D16U or D32F luminance l
// times factor, saturated, in l's type.
inline void ScaleGuide(const Matrix& l, double factor, Matrix& guide) {
    guide.Create(l.rows(), l.cols(), l.type());
    for (int r = 0; r < l.rows(); ++r) {
        if (l.depth() == D16U) {
            const unsigned short* in = l.ptr<unsigned short>(r);
            unsigned short* out = guide.ptr<unsigned short>(r);
            for (int x = 0; x < l.cols(); ++x) {
                out[x] = Store<unsigned short>(in[x] * factor);
            }
        } else {
            const float* in = l.ptr<float>(r);
            float* out = guide.ptr<float>(r);
            for (int x = 0; x < l.cols(); ++x) {
                out[x] = Store<float>(in[x] * factor);
            }
        }
    }
}

} // namespace vrl::detail

// Separable convolution: a horizontal 1-D pass, then a vertical one.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

#include <cstdint>
#include <vector>

namespace vrl {

// The horizontal result is kept in the source's element type (so truncated
// for 8-bit and 16-bit images) before the vertical pass. Borders replicate.
// Pieces of rows run on the library's pool; the bytes do not depend on the
// thread count.
class ImageFilterVH {
public:
    ImageFilterVH() = default;
    ImageFilterVH(const ImageFilterVH&) = default;
    ImageFilterVH& operator=(const ImageFilterVH&) = default;
    virtual ~ImageFilterVH() = default;

    // Filters a one-channel D8U, D16U or D32F image into target, which is
    // re-created with the source's size and type (it may be the source).
    // Throws ARGUMENT_ERROR for a vertical kernel of fewer than 2 weights,
    // more than one channel (an empty source has none) or another depth.
    void operator()(const Matrix& source, Matrix& target) const;

    const Vector<double>& horizontalWeights() const noexcept { return hWeights; }
    const Vector<int>& horizontalOffsets() const noexcept { return hOffsets; }
    const Vector<double>& verticalWeights() const noexcept { return vWeights; }
    const Vector<int>& verticalOffsets() const noexcept { return vOffsets; }
    int32_t horizontalSize() const noexcept { return hSize; }
    int32_t verticalSize() const noexcept { return vSize; }

protected:
    template <typename T> void Convolve(const Matrix& source, Matrix& target) const;
    // Output rows [firstRow, lastRow) of Convolve, with the offsets limited
    // to the image, the horizontal padding and the vertical window.
    template <typename T>
    void ConvolveRows(const Matrix& source, Matrix& target, const std::vector<int>& hOff,
                      const std::vector<int>& vOff, int padLeft, int padRight, int window,
                      int firstRow, int lastRow) const;

    Vector<double> hWeights;
    Vector<int> hOffsets;
    int32_t hSize = 0;
    Vector<double> vWeights;
    Vector<int> vOffsets;
    int32_t vSize = 0;
};

} // namespace vrl

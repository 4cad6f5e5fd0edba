// Convolution of a one-channel image with a 2-D kernel held as a list of taps.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"

#include <cstdint>

namespace vrl {

// Applies its taps with replicated borders: tap i adds
// weights[i] * source(clamp(y + dy[i]), clamp(x + dx[i])). A derived class
// combines the tap sum with the centre pixel in CalculateFilteredValue.
class ImageFilter {
public:
    // The taps of a kernel. The three vectors have one entry per tap; size is
    // the side of the square kernel they were made from (0 when empty).
    // Copies share the three buffers.
    struct CONV_FILTER {
        Vector<double> weights;
        Vector<int> dx;
        Vector<int> dy;
        int32_t size = 0;
    };

    ImageFilter() = default;
    ImageFilter(const ImageFilter&) = default;
    ImageFilter& operator=(const ImageFilter&) = default;
    virtual ~ImageFilter() = default;

    // Filters a one-channel D8U, D16U, D32F or D64F image into target, which
    // is re-created with the source's size and type (it may be the source).
    // The rows of the source's region of interest are filtered. Throws
    // ARGUMENT_ERROR for an empty source, fewer than 2 taps, more than one
    // channel or another depth, before the target is touched.
    virtual void operator()(const Matrix& source, Matrix& target) const;
    // The stored value for a pixel from the pixel itself and the tap sum;
    // the plain filter stores the sum.
    virtual double CalculateFilteredValue(double centre, double sum) const;

    const CONV_FILTER& filter() const noexcept { return filter_; }

protected:
    // The row form of CalculateFilteredValue: sums[x] becomes the stored
    // value for centre[x]. The default calls CalculateFilteredValue per
    // pixel; filters with a fixed rule override it with a plain loop.
    virtual void CalculateFilteredRow(const double* centre, double* sums, int count) const;

    template <typename T> void Convolve(const Matrix& source, Matrix& target) const;

    CONV_FILTER filter_;
};

} // namespace vrl

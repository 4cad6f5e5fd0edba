// The large normalised convolution kernel of contrast reproduction.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ImageFilter.h"

namespace vrl {

// A square kernel held as taps (weight, column offset, row offset), rescaled
// on construction so that all weights sum to 1 while the central 5 x 5 block
// keeps its values. Copies share the tap buffers.
class HighLevelFilter : public ImageFilter::CONV_FILTER {
public:
    // The empty filter (no taps).
    HighLevelFilter() = default;
    // kernel: size x size weights, row by row (Initialize).
    HighLevelFilter(const Vector<double>& kernel, int size);
    HighLevelFilter(const HighLevelFilter&) = default;
    HighLevelFilter& operator=(const HighLevelFilter&) = default;
    ~HighLevelFilter() = default;

    // Rebuilds the taps from kernel (MakeFilters). size must be at least 1
    // and kernel must hold size x size weights (PARAMETER_ERROR otherwise).
    void Initialize(const Vector<double>& kernel, int size);

    // Filters the source's region of interest: every pixel of it becomes the
    // weighted sum of the source around it, edges of the whole matrix
    // repeated and pixels outside the region but inside the matrix read as
    // they are. source: one channel of D8U, D16U, D32F or D64F (else
    // ARGUMENT_ERROR). destination is re-created with the source's size and
    // type; its elements outside the region are left unset. Results are
    // clamped to the type's range (integers truncated toward zero).
    void operator()(const Matrix& source, Matrix& destination) const;

private:
    void MakeFilters(const Vector<double>& kernel, int size);
    template <typename T> void ApplyFilter(const Matrix& source, Matrix& destination) const;
};

} // namespace vrl

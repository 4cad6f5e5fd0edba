// The common interface of the image scalers.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Size.h"

namespace vrl {

// Scalers keep the source's element type and channel count. Sizes are
// (rows, columns).
class ImageScaling {
public:
    virtual ~ImageScaling() = default;
    // Sets the target size from sizeNew (and the source's size), then scales.
    virtual void operator()(const Matrix& source, Matrix& target, const Size& sizeNew) = 0;
    // Scales to the size set before.
    virtual void operator()(const Matrix& source, Matrix& target) const = 0;
};

} // namespace vrl

// The interface of guided filters: a source, a guidance image and a target.
#pragma once

#include "vrl/core/Matrix.h"

namespace vrl {

class ImageFilterInterface {
public:
    virtual ~ImageFilterInterface() = default;
    // Filters source, steered by guidance, into target (re-created).
    virtual void operator()(const Matrix& source, const Matrix& guidance, Matrix& target) const = 0;
};

} // namespace vrl

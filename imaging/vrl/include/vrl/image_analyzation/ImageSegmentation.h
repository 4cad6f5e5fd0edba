// The interface of image segmentations: an image in, one label per pixel out.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"

namespace vrl {

class ImageSegmentation {
public:
    virtual ~ImageSegmentation() = default;

    // Divides image into about numLabels regions and writes each pixel's
    // region (0 .. count - 1) into labels (re-created as D32SC1 of the
    // image's size). Returns the number of regions written.
    virtual int operator()(const Matrix& image, int numLabels, Matrix_t<int>& labels) const = 0;
};

} // namespace vrl

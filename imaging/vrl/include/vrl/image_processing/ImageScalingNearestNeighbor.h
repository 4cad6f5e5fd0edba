// Scaling by copying the nearest source pixel.
#pragma once

#include "vrl/image_processing/ImageScaling.h"

namespace vrl {

// Any ratio; target pixel (y, x) copies source (y / sy + 0.5, x / sx + 0.5)
// truncated and limited to the last row and column.
class ImageScalingNearestNeighbor : public ImageScaling {
public:
    ImageScalingNearestNeighbor() = default;
    explicit ImageScalingNearestNeighbor(const Size& sizeNew)
        : sizeNew_(sizeNew) {}
    ~ImageScalingNearestNeighbor() override = default;

    void Initialize(const Size& sizeNew) { sizeNew_ = sizeNew; }

    void operator()(const Matrix& source, Matrix& target, const Size& sizeNew) override;
    // PARAMETER_ERROR for a target size below 1, ARGUMENT_ERROR for an empty
    // source or a depth other than D8U, D16U, D32F.
    void operator()(const Matrix& source, Matrix& target) const override;

    const Size& sizeNew() const noexcept { return sizeNew_; }

private:
    template <typename T> void ConvertScale(const Matrix& source, Matrix& target) const;

    Size sizeNew_;
};

} // namespace vrl

// Separable linear interpolation on corner-aligned coordinates.
#pragma once

#include "vrl/core/Vector.h"
#include "vrl/image_processing/ImageScaling.h"

#include <cstdint>

namespace vrl {

// Any ratio. The first and last target samples of each axis lie on the first
// and last source samples.
class ImageScalingBilinear : public ImageScaling {
public:
    // One target position along one axis.
    struct INTERPOLATION_PARAMS {
        int32_t index0 = 0;
        int32_t index1 = 0;
        double weight0 = 0.0;
        double weight1 = 0.0;
    };

    ImageScalingBilinear() = default;
    ImageScalingBilinear(const Size& sourceSize, const Size& targetSize);
    ~ImageScalingBilinear() override = default;

    void Initialize(const Size& sourceSize, const Size& targetSize);

    void operator()(const Matrix& source, Matrix& target, const Size& sizeNew) override;
    // Scales to (verticalParams count, horizontalParams count); the records
    // are recomputed for the source at hand. PARAMETER_ERROR for a target
    // size below 1, ARGUMENT_ERROR for an empty source or a depth other than
    // D8U, D16U, D32F.
    void operator()(const Matrix& source, Matrix& target) const override;

    // Replaces params by targetLength records for a source axis of
    // sourceLength samples.
    void CalculateParam(int sourceLength, int targetLength,
                        Vector<INTERPOLATION_PARAMS>& params) const;

    const Vector<INTERPOLATION_PARAMS>& horizontalParams() const noexcept { return horizontal_; }
    const Vector<INTERPOLATION_PARAMS>& verticalParams() const noexcept { return vertical_; }

private:
    template <typename T> void ConvertScale(const Matrix& source, Matrix& target) const;

    Vector<INTERPOLATION_PARAMS> horizontal_;
    Vector<INTERPOLATION_PARAMS> vertical_;
};

} // namespace vrl

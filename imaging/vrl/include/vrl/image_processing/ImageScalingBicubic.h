// Separable cubic interpolation through four neighbours, for enlargement.
#pragma once

#include "vrl/core/Vector.h"
#include "vrl/image_processing/ImageScaling.h"

#include <cstdint>

namespace vrl {

// The cubic Lagrange polynomial through the samples at -1, 0, 1, 2 on
// corner-aligned coordinates. Neither axis may shrink.
class ImageScalingBicubic : public ImageScaling {
public:
    // One target position along one axis.
    struct INTERPOLATION_PARAMS {
        int32_t indexM1 = 0;
        int32_t index0 = 0;
        int32_t index1 = 0;
        int32_t index2 = 0;
        double t = 0.0;
        double t2 = 0.0;
        double t3 = 0.0;
    };

    ImageScalingBicubic() = default;
    ImageScalingBicubic(const Size& sourceSize, const Size& targetSize);
    ~ImageScalingBicubic() override = default;

    void Initialize(const Size& sourceSize, const Size& targetSize);

    void operator()(const Matrix& source, Matrix& target, const Size& sizeNew) override;
    // Scales with the stored records. PARAMETER_ERROR for a target size
    // below 1 or smaller than the source along an axis; ARGUMENT_ERROR for a
    // source the records do not fit or a depth other than D8U, D16U, D32F.
    void operator()(const Matrix& source, Matrix& target) const override;

    // Replaces params by targetLength records for a source axis of
    // sourceLength samples. A target axis of one sample reads sample 0.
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

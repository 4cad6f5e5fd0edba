// A linear map of one value range onto another, per pixel.
#pragma once

#include "vrl/image_processing/ImageConverterInterface.h"

#include <cstdint>

namespace vrl {

// Maps inLow to outLow and inHigh to outHigh without clamping (the image
// converter saturates when it stores the result).
class ImageNormalization : public ImageConverterInterface {
public:
    ImageNormalization(double inHigh, double inLow, double outHigh, double outLow);
    ~ImageNormalization() override = default;

    void operator()(const double* in, double* out, uint64_t count) const override;

    double gain() const noexcept { return gain_; }

private:
    double gain_;
    double inLow_;
    double outLow_;
};

} // namespace vrl

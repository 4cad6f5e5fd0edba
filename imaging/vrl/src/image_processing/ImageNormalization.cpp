// Linear value-range mapping.
#include "vrl/image_processing/ImageNormalization.h"

namespace vrl {

// Maps inLow to outLow and inHigh to outHigh with one gain worked out here, without clamping;
// inHigh must differ from inLow, which divides it.
ImageNormalization::ImageNormalization(double inHigh, double inLow, double outHigh, double outLow)
    : gain_((outHigh - outLow) / (inHigh - inLow))
    , inLow_(inLow)
    , outLow_(outLow) {}

void ImageNormalization::operator()(const double* in, double* out, uint64_t count) const {
    for (uint64_t i = 0; i < count; ++i) {
        out[i] = (in[i] - inLow_) * gain_ + outLow_;
    }
}

} // namespace vrl

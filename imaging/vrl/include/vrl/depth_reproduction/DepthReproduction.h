// Depth-dependent sharpening of the luminance of an RGB band.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/image_processing/AdaptiveSharpenByLoGFilter.h"

namespace vrl {

// Maps defocus onto the levels of an 8-bit depth mask and sharpens the
// luminance of a band with the kernel of each pixel's mask level.
class DepthReproduction {
public:
    struct PARAMS {
        int levelMax = 255;
        double defocusMax = 6.0;
        int levelMin = 0;
        double defocusMin = 0.0;
    };

    DepthReproduction() = default;
    explicit DepthReproduction(const PARAMS& params)
        : params_(params) {}

    void Initialize(const PARAMS& params) { params_ = params; }
    const PARAMS& params() const noexcept { return params_; }

    // The mask level of a defocus value (not clamped).
    double LevelOfDefocus(double defocus) const noexcept;

    // Sharpens the luminance of the whole 8-bit or 16-bit RGB source under
    // the one-channel 8-bit mask (same size) into target (re-created with
    // the source's size and type). ARGUMENT_ERROR for another source depth
    // or channel count, or a mask that does not fit.
    void operator()(const Matrix& source, const Matrix& mask,
                    const AdaptiveSharpenByLoGFilter& filter, Matrix& target) const;
    // The same for the pixels of region only, written into target, a matrix
    // of the source's size and type (for instance the caller's band buffer
    // wrapped); its other pixels are left as they are. ARGUMENT_ERROR also
    // for a target of another shape or a region outside the source.
    void SharpenRegion(const Matrix& source, const Matrix& mask,
                       const AdaptiveSharpenByLoGFilter& filter, Matrix& target,
                       const Rect& region) const;

private:
    PARAMS params_;
};

} // namespace vrl

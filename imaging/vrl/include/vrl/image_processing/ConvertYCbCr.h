// RGB <-> YCbCr with a chroma offset (the engines' luminance working space).
#pragma once

#include "vrl/image_processing/ConvertWithMatrix.h"

namespace vrl {

// out = (sRGB to YCbCr) * in, then the offset is added to Cb and Cr. The
// engines pass +127.5 for 8-bit and +32767.5 for 16-bit images.
class ConvertxRGB2YCbCr final : public ConvertWithMatrix {
public:
    ConvertxRGB2YCbCr(COLOR_SPACE colorSpace, double offset) noexcept
        : ConvertWithMatrix(colorSpace == CS_SRGB ? color::kSRGB2YCbCr : color::kZero)
        , offset_(offset) {}
    void operator()(const double* in, double* out, uint64_t) const override {
        color::MultiplyMatrix3(matrix_, in, out);
        out[1] += offset_;
        out[2] += offset_;
    }
    double offset() const noexcept { return offset_; }

private:
    double offset_;
};

// Cb and Cr get the offset added (callers pass the negative of the forward
// offset), then out = (YCbCr to RGB) * in.
class ConvertYCbCr2xRGB final : public ConvertWithMatrix {
public:
    ConvertYCbCr2xRGB(COLOR_SPACE colorSpace, double offset) noexcept
        : ConvertWithMatrix(colorSpace == CS_SRGB ? color::kYCbCr2RGB : color::kZero)
        , offset_(offset) {}
    void operator()(const double* in, double* out, uint64_t) const override {
        const double shifted[3] = {in[0], in[1] + offset_, in[2] + offset_};
        color::MultiplyMatrix3(matrix_, shifted, out);
    }
    double offset() const noexcept { return offset_; }

private:
    double offset_;
};

} // namespace vrl

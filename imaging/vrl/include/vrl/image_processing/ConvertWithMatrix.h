// Colour conversion by a 3 x 3 matrix, and the RGB <-> XYZ converters.
#pragma once

#include "vrl/core/ColorSpace.h"
#include "vrl/image_processing/ColorMatrices.h"

#include <cstdint>

namespace vrl {

// out = m * in for one colour of three values; count is not used. The matrix
// (nine doubles, row-major) is kept, not copied: the caller keeps it alive.
class ConvertWithMatrix {
public:
    explicit ConvertWithMatrix(const double* matrix) noexcept
        : matrix_(matrix) {}
    ConvertWithMatrix(const ConvertWithMatrix&) = default;
    ConvertWithMatrix& operator=(const ConvertWithMatrix&) = default;
    virtual ~ConvertWithMatrix() = default;

    virtual void operator()(const double* in, double* out, uint64_t) const {
        color::MultiplyMatrix3(matrix_, in, out);
    }

    const double* matrix() const noexcept { return matrix_; }

protected:
    const double* matrix_;
};

// Linear sRGB (3) or BT.2020 RGB (6) to XYZ.
class ConvertxRGB2XYZ final : public ConvertWithMatrix {
public:
    explicit ConvertxRGB2XYZ(COLOR_SPACE colorSpace) noexcept
        : ConvertWithMatrix(colorSpace == CS_SRGB     ? color::kSRGB2XYZ
                            : colorSpace == CS_BT2020 ? color::kBT2020ToXYZ
                                                      : color::kZero) {}
    void operator()(const double* in, double* out, uint64_t) const override {
        color::MultiplyMatrix3(matrix_, in, out);
    }
};

// XYZ to linear sRGB (3) or BT.2020 RGB (6).
class ConvertXYZ2xRGB final : public ConvertWithMatrix {
public:
    explicit ConvertXYZ2xRGB(COLOR_SPACE colorSpace) noexcept
        : ConvertWithMatrix(colorSpace == CS_SRGB     ? color::kXYZ2SRGB
                            : colorSpace == CS_BT2020 ? color::kXYZ2BT2020
                                                      : color::kZero) {}
    void operator()(const double* in, double* out, uint64_t) const override {
        color::MultiplyMatrix3(matrix_, in, out);
    }
};

} // namespace vrl

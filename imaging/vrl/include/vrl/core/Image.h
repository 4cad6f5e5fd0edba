// A matrix tagged with its colour space.
#pragma once

#include "vrl/core/ColorSpace.h"
#include "vrl/core/Matrix.h"

namespace vrl {

// Keeps the tag in the header beside the shared pixels; the inherited Create and Release do not
// touch it, so a reused image keeps its earlier tag.
class Image : public Matrix {
public:
    Image() noexcept = default;
    Image(int rows, int cols, MAT_TYPE type, COLOR_SPACE colorSpace)
        : Matrix(rows, cols, type)
        , colorSpace_(colorSpace) {}
    Image(const Image&) noexcept = default;
    Image& operator=(const Image&) noexcept = default;
    ~Image() override = default;

    COLOR_SPACE colorSpace() const noexcept { return colorSpace_; }
    // Relabels this header only: no pixel is converted, and copies sharing the buffer keep their
    // own tag.
    void setColorSpace(COLOR_SPACE colorSpace) noexcept { colorSpace_ = colorSpace; }

private:
    COLOR_SPACE colorSpace_ = CS_UNSPECIFIED;
};

} // namespace vrl

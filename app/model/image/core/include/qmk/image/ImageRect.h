// A rectangle of pixels of an image; all zero stands for the whole image.
#pragma once

#include <cstdint>

namespace qmk::model {

struct ImageRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool isZero() const { return left == 0 && top == 0 && width == 0 && height == 0; }
    bool operator==(const ImageRect&) const = default;
};

} // namespace qmk::model

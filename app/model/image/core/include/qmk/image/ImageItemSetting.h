// The rotation and trim of one use of an image.
#pragma once

#include "qmk/image/ImageRect.h"

#include <cstdint>

namespace qmk::model {

// Clockwise quarter turns 0..3; 1 and 3 exchange width and height.
using ImageRotate = int32_t;
// 0 turns a quarter forward (clockwise), any other value a quarter back.
using RotateOperation = int32_t;

class ImageItemSetting {
public:
    ImageRotate rotate() const { return rotate_; }
    void setRotate(ImageRotate rotate) { rotate_ = rotate; }
    const ImageRect& trim() const { return trim_; }
    void setTrim(const ImageRect& trim) { trim_ = trim; }

private:
    ImageRotate rotate_ = 0;
    ImageRect trim_;
};

} // namespace qmk::model

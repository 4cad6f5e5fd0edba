// Pixel buffers as Qt images for drawing, with a small cache of the last six
// conversions (shared by every thread, under one lock).
#pragma once

#include "qmk/image/IImageData.h"
#include "qmk/image/ImageData.h"

#include <QColorSpace>
#include <QImage>

#include <memory>

namespace qmk::platform {

class QMKImageDataConverter {
public:
    // The pixels as interleaved RGB, whatever the buffer's colour format:
    // RGB888 at 8 bits, RGBX64 at 16 bits (always copied). Tagged with the
    // display's colour space, or untagged (device RGB) with deviceRGB set.
    // Null without pixels in memory, or when the rows do not hold three
    // samples per pixel. Without deviceRGB an image converted before, still
    // in the cache and of the same size, is returned again.
    static QImage imageWithImageData(const model::IImageData& image, bool deviceRGB);
    static QImage imageWithImageData(const model::ImageData& image, bool deviceRGB);
    // The same; 8-bit pixels are wrapped without a copy and the image keeps
    // the buffer alive. Null for an empty pointer.
    static QImage imageWithImageData(const std::shared_ptr<model::ImageData>& image,
                                     bool deviceRGB);

    // The colour space images are tagged with: that of the main display's
    // profile (the installed display service's), sRGB without a display or
    // when its profile cannot be read.
    static QColorSpace displayColorSpace();
};

} // namespace qmk::platform

// The pixel size of an image.
#pragma once

#include <cmath>
#include <cstdint>

namespace qmk::model {

struct ImageSize {
    uint32_t width = 0;
    uint32_t height = 0;

    // Both sides non-zero.
    bool isValid() const { return width != 0 && height != 0; }
    // Width / height; 0.0 when the height is 0.
    double getAspectRatio() const {
        return height == 0 ? 0.0 : static_cast<double>(width) / static_cast<double>(height);
    }
    // The largest size of this aspect ratio inside bound, each side rounded
    // half away from zero. 0 x 0 stays 0 x 0; a 0 x 0 bound gives this size.
    ImageSize getInscribedSize(const ImageSize& bound) const {
        if (width == 0 && height == 0) {
            return {};
        }
        if (bound.width == 0 && bound.height == 0) {
            return *this;
        }
        // Plain double divisions: a zero height makes a ratio infinite.
        const double ratio = static_cast<double>(width) / static_cast<double>(height);
        const double boundRatio =
            static_cast<double>(bound.width) / static_cast<double>(bound.height);
        if (ratio >= boundRatio) {
            return {bound.width, static_cast<uint32_t>(std::round(bound.width / ratio))};
        }
        return {static_cast<uint32_t>(std::round(ratio * bound.height)), bound.height};
    }

    bool operator==(const ImageSize&) const = default;
};

} // namespace qmk::model

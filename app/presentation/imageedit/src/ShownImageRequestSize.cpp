/*
 * Finds the largest whole-pixel size with the image's aspect ratio that fits the shown area,
 * raised to at least 1 x 1.
 */
#include "qmk/presentation/imageedit/ShownImageRequestSize.h"

#include <cmath>
#include <cstdint>

namespace qmk::view_model {

model::ImageSize ShownImageRequestSize::of(const model::ImageSize& image, double shownWidth,
                                           double shownHeight) {
    const double vw = std::fabs(shownWidth);
    const double vh = std::fabs(shownHeight);
    if (image.width == 0 || image.height == 0 || vh == 0.0 || !std::isfinite(vw) ||
        !std::isfinite(vh)) {
        return {};
    }
    const double aspect = static_cast<double>(image.width) / static_cast<double>(image.height);
    uint32_t width = 0;
    uint32_t height = 0;
    // The tighter side decides. An image of 3000 x 2000 shown in 300 x 300 has aspect 1.5 against
    // 1, so width 300 gives height 200.
    if (aspect >= vw / vh) {
        width = static_cast<uint32_t>(vw);
        height = static_cast<uint32_t>(width / aspect);
    } else {
        height = static_cast<uint32_t>(vh);
        width = static_cast<uint32_t>(aspect * height);
    }
    return {width == 0 ? 1u : width, height == 0 ? 1u : height};
}

} // namespace qmk::view_model

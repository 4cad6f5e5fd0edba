// The pixel size at which the edit windows ask for their image: the image's
// aspect ratio fitted into the size it is shown at (view points), each side
// truncated and at least 1, so that the image is never made larger than it
// is shown.
#pragma once

#include "qmk/common/ImageSize.h"

namespace qmk::view_model {

class ShownImageRequestSize {
public:
    // 0 × 0 (ask for nothing) for an image without a side or a shown size
    // without height.
    static model::ImageSize of(const model::ImageSize& image, double shownWidth,
                               double shownHeight);
};

} // namespace qmk::view_model

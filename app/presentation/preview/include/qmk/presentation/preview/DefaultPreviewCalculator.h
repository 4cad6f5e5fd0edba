// The preview image size of an ordinary page's image draw: the draw's
// longer side in view points (at least 100) on the image's shorter side
// when it fills the slot, on its longer side when it is inscribed, widened
// to the whole image when the draw shows a trimmed part.
#pragma once

#include "qmk/presentation/preview/PreviewCalculator.h"

namespace qmk::view_model {

class DefaultPreviewCalculator : public PreviewCalculator {
public:
    using PreviewCalculator::PreviewCalculator;

    // 0 × 0 without a model, image id, image, valid image or image item.
    model::ImageSize getDrawImageSize() const override;
};

} // namespace qmk::view_model

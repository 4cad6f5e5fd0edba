// Picks the preview-image size calculator of an image draw by the layout
// category: the gallery wrap's for category 3, the default one otherwise.
#pragma once

#include "qmk/presentation/preview/PreviewCalculator.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class IGWFrameSetAccessor;
}

namespace qmk::view_model {

class PreviewCalculatorFactory {
public:
    // The frame-set accessor and the transform may be null and must outlive
    // the calculator.
    static std::shared_ptr<PreviewCalculator>
    create(std::shared_ptr<ImageDrawPresentationModel> imageDraw, model::TypeID category,
           const model::IImageRootAccessor& imageRoot, const model::IGWFrameSetAccessor* frameSet,
           const AffineTransformPresentationModel* transform);
};

} // namespace qmk::view_model

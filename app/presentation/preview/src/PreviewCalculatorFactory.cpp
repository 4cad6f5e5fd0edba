/*
 * Picks the calculator class by category, so that callers work with PreviewCalculator alone.
 */
#include "qmk/presentation/preview/PreviewCalculatorFactory.h"

#include "qmk/presentation/preview/DefaultPreviewCalculator.h"
#include "qmk/presentation/preview/GWPreviewCalculator.h"

namespace qmk::view_model {

std::shared_ptr<PreviewCalculator>
PreviewCalculatorFactory::create(std::shared_ptr<ImageDrawPresentationModel> imageDraw,
                                 model::TypeID category, const model::IImageRootAccessor& imageRoot,
                                 const model::IGWFrameSetAccessor* frameSet,
                                 const AffineTransformPresentationModel* transform) {
    constexpr model::TypeID kGalleryWrapCategory = 3;
    // Category 3 gets the gallery-wrap calculator, the only one to receive frameSet, which is
    // handed on as it is, null included. For 0, 1 or another value frameSet is left out. Just one
    // branch runs, so imageDraw is moved once.
    if (category == kGalleryWrapCategory) {
        return std::make_shared<GWPreviewCalculator>(std::move(imageDraw), imageRoot, frameSet,
                                                     transform);
    }
    return std::make_shared<DefaultPreviewCalculator>(std::move(imageDraw), imageRoot, transform);
}

} // namespace qmk::view_model

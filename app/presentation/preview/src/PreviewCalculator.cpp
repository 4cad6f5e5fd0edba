/*
 * Holds what the preview calculators share: the draw object, the image store and the transform,
 * plus the lookup that leads from the draw object to a usable image.
 */
#include "qmk/presentation/preview/PreviewCalculator.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"

namespace qmk::view_model {

PreviewCalculator::PreviewCalculator(std::shared_ptr<ImageDrawPresentationModel> imageDraw,
                                     const model::IImageRootAccessor& imageRoot,
                                     const AffineTransformPresentationModel* transform)
    : m_imageDraw(std::move(imageDraw))
    , m_imageRoot(imageRoot)
    , m_transform(transform) {}

// Only the values 1 and 3 move the origin: 1 gives bottom left and 3 gives top right, while 0, 2
// and the rest stay at top left.
model::Corner PreviewCalculator::getResizeOrigin(Rotate angle) {
    switch (angle) {
    case 1:
        return model::CornerBottomLeft;
    case 3:
        return model::CornerTopRight;
    default:
        return model::CornerTopLeft;
    }
}

// Callers must expect null: a missing draw model, an invalid id, an unknown image and an image
// marked invalid all end the same way.
std::shared_ptr<model::Image> PreviewCalculator::findDrawnImage() const {
    if (!m_imageDraw) {
        return nullptr;
    }
    const auto draw = m_imageDraw->getModel();
    if (!draw) {
        return nullptr;
    }
    const auto id = draw->getImageID();
    if (!id || !id->isValid()) {
        return nullptr;
    }
    auto image = m_imageRoot.getImage(*id);
    if (!image || image->getIsInvalid()) {
        return nullptr;
    }
    return image;
}

} // namespace qmk::view_model

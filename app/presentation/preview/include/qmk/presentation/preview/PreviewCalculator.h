// For one image drawn in the preview, the pixel size of the preview image to
// ask the image pipeline for. A size with a side of 0 asks for no image.
#pragma once

#include "qmk/presentation/preview/PreviewTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class IImageRootAccessor;
class Image;
struct ImageSize;
} // namespace qmk::model

namespace qmk::view_model {

class AffineTransformPresentationModel;
class ImageDrawPresentationModel;

class PreviewCalculator {
public:
    // The transform maps 1/100 mm to view points; it may be null and is not
    // owned.
    PreviewCalculator(std::shared_ptr<ImageDrawPresentationModel> imageDraw,
                      const model::IImageRootAccessor& imageRoot,
                      const AffineTransformPresentationModel* transform);
    virtual ~PreviewCalculator() = default;

    virtual model::ImageSize getDrawImageSize() const = 0;

    // The corner a resize keeps fixed for the preview's upside angle: 90
    // degrees keeps the bottom-left, 270 the top-right, any other the
    // top-left.
    static model::Corner getResizeOrigin(Rotate angle);

protected:
    // The drawn image, when the draw has a model with a valid image id and
    // the image root holds a valid image of it; null otherwise.
    std::shared_ptr<model::Image> findDrawnImage() const;

    std::shared_ptr<ImageDrawPresentationModel> m_imageDraw;
    const model::IImageRootAccessor& m_imageRoot;
    const AffineTransformPresentationModel* m_transform;
};

} // namespace qmk::view_model

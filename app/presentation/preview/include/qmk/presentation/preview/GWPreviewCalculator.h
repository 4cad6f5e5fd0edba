// The preview image size of a gallery-wrap image draw: the size the image
// covers on screen at the current zoom, measured along the frame set's
// longer outer side, whatever the image's own resolution.
#pragma once

#include "qmk/presentation/preview/PreviewCalculator.h"

namespace qmk::model {
class IGWFrameSetAccessor;
}

namespace qmk::view_model {

class GWPreviewCalculator : public PreviewCalculator {
public:
    // The frame-set accessor and the transform may be null; neither is owned.
    GWPreviewCalculator(std::shared_ptr<ImageDrawPresentationModel> imageDraw,
                        const model::IImageRootAccessor& imageRoot,
                        const model::IGWFrameSetAccessor* frameSet,
                        const AffineTransformPresentationModel* transform);

    // 0 × 0 when any collaborator is missing or the frame set shows nothing.
    model::ImageSize getDrawImageSize() const override;

private:
    const model::IGWFrameSetAccessor* m_frameSet;
};

} // namespace qmk::view_model

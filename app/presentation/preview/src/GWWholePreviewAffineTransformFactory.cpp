/*
 * Builds the transforms that scale the frames to the zoom preset and place them in the display
 * area. Both public creators share createTransform and differ only in the pair of conversions they
 * pass, one for lengths and one for the scaling factor. The pair must match, because the placement
 * is computed from the product of the two.
 */
#include "qmk/presentation/preview/GWWholePreviewAffineTransformFactory.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/preview/GWWholePreviewScaleCalculator.h"

namespace qmk::view_model {

std::shared_ptr<AffineTransformPresentationModel>
GWWholePreviewAffineTransformFactory::create100mmToGunit(
    ZoomPresetID zoom, const common::RectValue<int32_t>& framesRect,
    const common::RectValue<double>& displayArea, int32_t marginX, int32_t marginY) {
    return createTransform(zoom, framesRect, displayArea, marginX, marginY,
                           PreviewAffineTransformFactory::lengthAsIs,
                           PreviewAffineTransformFactory::scalingPerHundredth);
}

std::shared_ptr<AffineTransformPresentationModel>
GWWholePreviewAffineTransformFactory::createModelToGunit(
    ZoomPresetID zoom, const common::RectValue<int32_t>& framesRect,
    const common::RectValue<double>& displayArea, int32_t marginX, int32_t marginY) {
    return createTransform(zoom, framesRect, displayArea, marginX, marginY,
                           PreviewAffineTransformFactory::lengthInPoints,
                           PreviewAffineTransformFactory::scalingAsIs);
}

std::shared_ptr<AffineTransformPresentationModel>
GWWholePreviewAffineTransformFactory::createTransform(
    ZoomPresetID zoom, const common::RectValue<int32_t>& framesRect,
    const common::RectValue<double>& displayArea, int32_t marginX, int32_t marginY,
    const PreviewAffineTransformFactory::IntConversion& fInt,
    const PreviewAffineTransformFactory::DoubleConversion& fDouble) {
    auto transform = AffineTransformPresentationModel::create();
    // The margin is taken off on both sides: a width of 1000 with marginX 20 leaves 960 for the
    // scaling.
    const common::RectValue<double> scalingArea{
        static_cast<double>(marginX), static_cast<double>(marginY),
        displayArea.width - 2.0 * marginX, displayArea.height - 2.0 * marginY};
    const double scaling =
        GWWholePreviewScaleCalculator::calcInternalUseScaling(framesRect, scalingArea, zoom);
    const double s = fDouble(scaling);
    transform->scale(s, s);
    const double w = fInt(framesRect.width) * s;
    const double h = fInt(framesRect.height) * s;
    // Content narrower than the display is centred, otherwise it starts at the margin. With a
    // display width of 1000, w = 600 gives tx = 200, while w = 1400 gives tx = marginX.
    const double tx = w < displayArea.width ? displayArea.width * 0.5 - w * 0.5 : marginX;
    const double ty = h < displayArea.height ? displayArea.height * 0.5 - h * 0.5 : marginY;
    // The offset is divided by s because it is expressed in units before scaling: tx = 200 at s =
    // 0.5 is passed as 400. The test also keeps a zero scale from dividing.
    if (s > 0.0) {
        transform->translate(tx / s, ty / s);
    }
    return transform;
}

} // namespace qmk::view_model

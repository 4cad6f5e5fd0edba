#include "qmk/presentation/preview/PreviewAffineTransformFactory.h"

#include "qmk/common/AffineTransformFactory.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/preview/CommonPreviewScaleCalculator.h"
#include "qmk/presentation/preview/IconDrawFactory.h"
#include "qmk/presentation/preview/PixelToGunitAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewScaleCalculator.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <utility>

namespace qmk::view_model {

double PreviewAffineTransformFactory::lengthAsIs(int32_t length) {
    return static_cast<double>(length);
}

double PreviewAffineTransformFactory::lengthInPoints(int32_t length) {
    return CommonPreviewScaleCalculator::hundredthsToPoints(length);
}

double PreviewAffineTransformFactory::scalingPerHundredth(double scaling) {
    return CommonPreviewScaleCalculator::hundredthsToPoints(scaling);
}

double PreviewAffineTransformFactory::scalingAsIs(double scaling) {
    return scaling;
}

std::shared_ptr<AffineTransformPresentationModel> PreviewAffineTransformFactory::create100mmToGunit(
    model::LayoutOrientation paperOrientation, bool rotate90, model::PreviewOrientID pageDirection,
    ZoomPresetID zoom, PreviewTypeID previewType, const common::RectValue<int32_t>& paperRect,
    const common::RectValue<int32_t>& pageRect, const common::RectValue<double>& displayArea,
    const model::RollPaperInfo* rollPaper, int32_t marginX, int32_t marginY) {
    return createTransform(paperOrientation, rotate90, pageDirection, zoom, previewType, paperRect,
                           pageRect, displayArea, rollPaper, marginX, marginY, lengthAsIs,
                           scalingPerHundredth);
}

std::shared_ptr<AffineTransformPresentationModel> PreviewAffineTransformFactory::createModelToGunit(
    model::LayoutOrientation paperOrientation, bool rotate90, model::PreviewOrientID pageDirection,
    ZoomPresetID zoom, PreviewTypeID previewType, const common::RectValue<int32_t>& paperRect,
    const common::RectValue<int32_t>& pageRect, const common::RectValue<double>& displayArea,
    const model::RollPaperInfo* rollPaper, int32_t marginX, int32_t marginY) {
    return createTransform(paperOrientation, rotate90, pageDirection, zoom, previewType, paperRect,
                           pageRect, displayArea, rollPaper, marginX, marginY, lengthInPoints,
                           scalingAsIs);
}

std::shared_ptr<AffineTransformPresentationModel> PreviewAffineTransformFactory::createTransform(
    model::LayoutOrientation paperOrientation, bool rotate90, model::PreviewOrientID pageDirection,
    ZoomPresetID zoom, PreviewTypeID previewType, const common::RectValue<int32_t>& paperRect,
    const common::RectValue<int32_t>& pageRect, const common::RectValue<double>& displayArea,
    const model::RollPaperInfo* rollPaper, int32_t marginX, int32_t marginY,
    const IntConversion& fInt, const DoubleConversion& fDouble) {
    using common::AffineTransformRotateType;
    auto transform = AffineTransformPresentationModel::create();
    const auto rotate = createPreviewRotate(paperOrientation, rotate90, pageDirection, previewType);
    transform->rotate(PixelToGunitAffineTransformFactory::angleOf(rotate));
    transform->setRotate(rotate);

    // The turn translation brings the turned paper back into the positive
    // quadrant; the page offset is the page's corner on the turned paper, so
    // that the turned page's top-left corner lands on the placement.
    const int32_t left = pageRect.left;
    const int32_t top = pageRect.top;
    const int32_t width = pageRect.width;
    const int32_t height = pageRect.height;
    int32_t offsetA = 0;
    int32_t offsetB = 0;
    switch (rotate) {
    case AffineTransformRotateType::Rotate0:
        offsetA = left;
        offsetB = top;
        break;
    case AffineTransformRotateType::Rotate90:
        transform->translate(fInt(paperRect.height), 0.0);
        offsetA = paperRect.height - top - height;
        offsetB = left;
        break;
    case AffineTransformRotateType::Rotate180:
        transform->translate(fInt(paperRect.width), fInt(paperRect.height));
        offsetA = paperRect.width - left - width;
        offsetB = paperRect.height - top - height;
        break;
    case AffineTransformRotateType::Rotate270:
        transform->translate(0.0, fInt(paperRect.width));
        offsetA = top;
        offsetB = paperRect.width - left - width;
        break;
    }

    const common::RectValue<double> scalingArea{
        static_cast<double>(marginX), static_cast<double>(marginY),
        displayArea.width - 2.0 * marginX, displayArea.height - 2.0 * marginY};
    const double scaling = PreviewScaleCalculator::calcInternalUseScaling(
        pageRect, scalingArea, zoom, rotate, previewType, rollPaper);
    const double s = fDouble(scaling);
    transform->scale(s, s);

    const double rollWidth =
        rollPaper != nullptr ? fInt(static_cast<int32_t>(rollPaper->getWidth_100mm())) * s : 0.0;
    const common::RectValue<double> scaledPage{fInt(left) * s, fInt(top) * s, fInt(width) * s,
                                               fInt(height) * s};
    const auto place = createPreviewTranslate(scaledPage, displayArea, rotate, previewType,
                                              rollWidth, marginX, marginY);
    if (s > 0.0) {
        transform->translate(place.x / s - fInt(offsetA), place.y / s - fInt(offsetB));
    }
    return transform;
}

common::AffineTransformRotateType PreviewAffineTransformFactory::createPreviewRotate(
    model::LayoutOrientation paperOrientation, bool rotate90, model::PreviewOrientID pageDirection,
    PreviewTypeID previewType) {
    using common::AffineTransformRotateType;
    if (previewType == 1) {
        return AffineTransformRotateType::Rotate0;
    }
    // The direction that shows the paper turned a quarter back.
    const model::PreviewOrientID turnedDirection = paperOrientation == 1 ? 0 : 1;
    if (pageDirection == turnedDirection) {
        return rotate90 ? AffineTransformRotateType::Rotate0 : AffineTransformRotateType::Rotate270;
    }
    return rotate90 ? AffineTransformRotateType::Rotate90 : AffineTransformRotateType::Rotate0;
}

common::PointValue<double> PreviewAffineTransformFactory::createPreviewTranslate(
    const common::RectValue<double>& scaledPage, const common::RectValue<double>& displayArea,
    common::AffineTransformRotateType rotate, PreviewTypeID previewType, double rollWidth,
    int32_t marginX, int32_t marginY) {
    double w = scaledPage.width;
    double h = scaledPage.height;
    if (previewType == 1 && rollWidth >= w) {
        w = rollWidth;
    }
    if (rotate == common::AffineTransformRotateType::Rotate90 ||
        rotate == common::AffineTransformRotateType::Rotate270) {
        std::swap(w, h);
    }
    const double roomWidth =
        displayArea.width - IconDrawFactory::getRollPaperIconWidth(previewType);
    const double roomHeight =
        displayArea.height - IconDrawFactory::getRollPaperIconHeight(previewType);
    common::PointValue<double> place;
    place.x = w < roomWidth ? roomWidth * 0.5 - w * 0.5 : marginX;
    place.y = h < roomHeight ? roomHeight * 0.5 - h * 0.5 : marginY;
    return place;
}

std::shared_ptr<common::IAffineTransform>
PreviewAffineTransformFactory::create100mmToGunitConvertUnit() {
    return model::AffineTransformFactory::create100mmToGunitConvertUnit();
}

} // namespace qmk::view_model

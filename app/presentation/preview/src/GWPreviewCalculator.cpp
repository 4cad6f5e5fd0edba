/*
 * Works out how many pixels of the image are needed to draw a gallery wrap at the current view
 * scale. The outer size of the frame set is mapped through the transform to find how much paper
 * one view point covers, and the pixel size of the image is then scaled by the image's placement
 * and divided by that ratio. An empty size is returned when something needed for this is absent.
 */
#include "qmk/presentation/preview/GWPreviewCalculator.h"

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/Size.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/preview/CommonPreviewScaleCalculator.h"

#include <cmath>
#include <utility>

namespace qmk::view_model {

namespace {

// Drops the fraction, so 12.9 gives 12. The comparison is written in negated form so that NaN also
// ends up as 0, together with zero, negative and infinite values.
uint32_t gwTruncatedPixels(double value) {
    return !(value > 0.0) || !std::isfinite(value) ? 0u : static_cast<uint32_t>(value);
}

bool isQuarterTurn(common::AffineTransformRotateType rotate) {
    return rotate == common::AffineTransformRotateType::Rotate90 ||
           rotate == common::AffineTransformRotateType::Rotate270;
}

} // namespace

// The frame set and the transform may be null; getDrawImageSize then returns an empty size.
GWPreviewCalculator::GWPreviewCalculator(std::shared_ptr<ImageDrawPresentationModel> imageDraw,
                                         const model::IImageRootAccessor& imageRoot,
                                         const model::IGWFrameSetAccessor* frameSet,
                                         const AffineTransformPresentationModel* transform)
    : PreviewCalculator(std::move(imageDraw), imageRoot, transform)
    , m_frameSet(frameSet) {}

model::ImageSize GWPreviewCalculator::getDrawImageSize() const {
    if (m_transform == nullptr || m_frameSet == nullptr) {
        return {};
    }
    const auto image = findDrawnImage();
    if (!image) {
        return {};
    }
    const auto info = image->getGWImageInfo();
    if (!info) {
        return {};
    }
    const model::Size outer = m_frameSet->getOuterSize();
    int32_t width = outer.getWidth();
    int32_t height = outer.getHeight();
    // Rotation values 1 and 3 exchange the sides of the outer size before it is mapped.
    if (info->rotate() == 1 || info->rotate() == 3) {
        std::swap(width, height);
    }
    const auto mapped = m_transform->convertRect(common::RectValue<int32_t>{0, 0, width, height});
    auto viewWidth = static_cast<int64_t>(mapped.width);
    auto viewHeight = static_cast<int64_t>(mapped.height);
    // A quarter turn in the transform exchanges the sides of the mapped rectangle. Swapping them
    // back makes viewWidth belong to width again, so the division below compares the same side.
    if (isQuarterTurn(m_transform->getRotate())) {
        std::swap(viewWidth, viewHeight);
    }
    // The longer side is measured, which lessens the effect of cutting the mapped lengths to whole
    // numbers. Equal sides use the height.
    const bool alongWidth = width > height;
    const double length = alongWidth ? width : height;
    const double view = static_cast<double>(alongWidth ? viewWidth : viewHeight);
    if (view == 0.0) {
        return {};
    }
    // Paper points per view point.
    const double k = CommonPreviewScaleCalculator::hundredthsToPoints(length) / view;
    const auto position = info->frameSetPositionData();
    if (!position || k == 0.0) {
        return {};
    }
    model::ImageSize pixels;
    m_imageRoot.imageSize(*m_imageDraw->getModel()->getImageID(), &pixels);
    const double scale = position->imageScale();
    // If the paper side is 720 points and its view length 360, k is 2. An image 3000 pixels wide
    // with an image scale of 0.5 then gives 3000 * 0.5 / 2 = 750.
    return {gwTruncatedPixels(pixels.width * scale / k),
            gwTruncatedPixels(pixels.height * scale / k)};
}

} // namespace qmk::view_model

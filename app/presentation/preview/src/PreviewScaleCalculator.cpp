/*
 * Works out the scale at which a sheet is shown in the preview area, either as a fixed preset or
 * by fitting the sheet to the area. Both public variants take the same path through calcScaling;
 * the display variant then converts the result, while the internal one returns it unchanged. No
 * state is kept between calls, so the result depends on the arguments and the helper classes.
 */
#include "qmk/presentation/preview/PreviewScaleCalculator.h"

#include "qmk/presentation/preview/CommonPreviewScaleCalculator.h"
#include "qmk/presentation/preview/IconDrawFactory.h"
#include "qmk/printsettings/RollPaperInfo.h"

#include <utility>

namespace qmk::view_model {

double PreviewScaleCalculator::calcScaling(const common::RectValue<int32_t>& paper,
                                           const common::RectValue<double>& area, ZoomPresetID zoom,
                                           common::AffineTransformRotateType rotate,
                                           PreviewTypeID previewType,
                                           const model::RollPaperInfo* rollPaper) {
    // A preset zoom is settled here, so paper, area, rotation and roll have no influence on its
    // scale.
    if (CommonPreviewScaleCalculator::isPresetZoomID(zoom)) {
        return CommonPreviewScaleCalculator::calcPresetScaling(zoom);
    }
    int64_t width = paper.width;
    int64_t height = paper.height;
    // For preview type 1 a roll at least as wide as the paper sets the width to fit, since the
    // whole roll has to be visible. With paper 15000 wide, a roll of 18000 gives 18000, while a
    // roll of 10000 leaves 15000.
    if (previewType == 1 && rollPaper != nullptr &&
        static_cast<int64_t>(rollPaper->getWidth_100mm()) >= width) {
        width = rollPaper->getWidth_100mm();
    }
    // The swap has to follow the roll step, because the roll widens the unrotated width. Paper
    // 15000 × 20000 on a roll of 18000 becomes 18000 × 20000 and then, turned by 90 or 270
    // degrees, 20000 × 18000.
    if (rotate == common::AffineTransformRotateType::Rotate90 ||
        rotate == common::AffineTransformRotateType::Rotate270) {
        std::swap(width, height);
    }
    // The roll paper icon takes its room from the area, which is not swapped with the sheet.
    const double areaWidth = area.width - IconDrawFactory::getRollPaperIconWidth(previewType);
    const double areaHeight = area.height - IconDrawFactory::getRollPaperIconHeight(previewType);
    return CommonPreviewScaleCalculator::calcScaling(
        zoom, static_cast<int32_t>(width), static_cast<int32_t>(height), areaWidth, areaHeight);
}

double PreviewScaleCalculator::calcInternalUseScaling(const common::RectValue<int32_t>& paper,
                                                      const common::RectValue<double>& area,
                                                      ZoomPresetID zoom,
                                                      common::AffineTransformRotateType rotate,
                                                      PreviewTypeID previewType,
                                                      const model::RollPaperInfo* rollPaper) {
    return calcScaling(paper, area, zoom, rotate, previewType, rollPaper);
}

double PreviewScaleCalculator::calcDisplayScaling(const common::RectValue<int32_t>& paper,
                                                  const common::RectValue<double>& area,
                                                  ZoomPresetID zoom,
                                                  common::AffineTransformRotateType rotate,
                                                  PreviewTypeID previewType,
                                                  const model::RollPaperInfo* rollPaper) {
    return CommonPreviewScaleCalculator::convertScalingToDisplayScaling(
        calcScaling(paper, area, zoom, rotate, previewType, rollPaper));
}

} // namespace qmk::view_model

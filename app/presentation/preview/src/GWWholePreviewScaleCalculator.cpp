#include "qmk/presentation/preview/GWWholePreviewScaleCalculator.h"

#include "qmk/presentation/preview/CommonPreviewScaleCalculator.h"

namespace qmk::view_model {

double GWWholePreviewScaleCalculator::calcScaling(const common::RectValue<int32_t>& rect,
                                                  const common::RectValue<double>& area,
                                                  ZoomPresetID zoom) {
    if (CommonPreviewScaleCalculator::isPresetZoomID(zoom)) {
        return CommonPreviewScaleCalculator::calcPresetScaling(zoom);
    }
    return CommonPreviewScaleCalculator::calcScaling(zoom, rect.width, rect.height, area.width,
                                                     area.height);
}

double GWWholePreviewScaleCalculator::calcInternalUseScaling(const common::RectValue<int32_t>& rect,
                                                             const common::RectValue<double>& area,
                                                             ZoomPresetID zoom) {
    return calcScaling(rect, area, zoom);
}

double GWWholePreviewScaleCalculator::calcDisplayScaling(const common::RectValue<int32_t>& rect,
                                                         const common::RectValue<double>& area,
                                                         ZoomPresetID zoom) {
    return CommonPreviewScaleCalculator::convertScalingToDisplayScaling(
        calcScaling(rect, area, zoom));
}

} // namespace qmk::view_model

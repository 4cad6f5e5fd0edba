/*
 * Sizes the preview by the paper width alone: the height is the maximum slot height, whatever the
 * images, texts, margin switch or minimum length say.
 */
#include "NestingPreviewPaperRectCalculator.h"

#include "qmk/layout/LayoutCalc.h"

namespace qmk::common {

std::shared_ptr<model::Rect> NestingPreviewPaperRectCalculator::calcPaperRect(
    const model::LayoutSetting&, const model::ITextSettingAccessor&, const model::LayoutInfo&,
    unsigned int paperWidth, bool, int, const model::IImageRootAccessor*) const {
    return model::Rect::create(0, 0, static_cast<int32_t>(paperWidth),
                               model::LayoutCalc::getMaxSlotSize_100mm().getHeight());
}

} // namespace qmk::common

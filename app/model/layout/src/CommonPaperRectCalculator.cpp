/*
 * Answers from the layout setting alone; texts, pages, widths and images are not consulted.
 */
#include "CommonPaperRectCalculator.h"

#include "qmk/layout/LayoutSetting.h"
#include "qmk/printsettings/PaperSizeInfo.h"

namespace qmk::common {

std::shared_ptr<model::Rect> CommonPaperRectCalculator::calcPaperRect(
    const model::LayoutSetting& setting, const model::ITextSettingAccessor&,
    const model::LayoutInfo&, unsigned int, bool, int, const model::IImageRootAccessor*) const {
    const auto info = setting.getPaperSizeInfo();
    // A paper size without a rectangle also falls through, so the result is not null.
    if (info && info->getPaperRect()) {
        return info->getPaperRect();
    }
    return model::Rect::create();
}

} // namespace qmk::common

#include "qmk/presentation/layout/LayoutSettingsAreaRectInfoCalculator.h"

namespace qmk::view_model {

std::shared_ptr<model::Rect> LayoutSettingsAreaRectInfoCalculator::getCurrentImageRect_100mm(
    int32_t angle, const model::Rect& slot, const model::Margin& margin, const model::Rect& paper) {
    switch (angle) {
    case 1: // the bottom edge seen on the left
        return model::Rect::create(paper.getHeight() - slot.getBottom(), margin.getLeft(),
                                   slot.getHeight(), slot.getWidth());
    case 3: // the top edge seen on the left, the right edge on top
        return model::Rect::create(slot.getTop(), margin.getRight(), slot.getHeight(),
                                   slot.getWidth());
    default:
        return model::Rect::create(slot);
    }
}

} // namespace qmk::view_model

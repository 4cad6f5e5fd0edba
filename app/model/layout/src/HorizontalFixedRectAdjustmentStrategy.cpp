/*
 * Edits a slot that may slide sideways but keeps its vertical centre. Both methods lean on the
 * base strategy and then hold the vertical axis still.
 */
#include "HorizontalFixedRectAdjustmentStrategy.h"

#include "qmk/common/Point.h"

namespace qmk::model {

std::shared_ptr<Rect> HorizontalFixedRectAdjustmentStrategy::moveRect(std::shared_ptr<Rect> rect,
                                                                      int32_t value,
                                                                      RectOriginType type) const {
    // A change of the top is dropped and the same rectangle handed back; other origin changes go
    // to the base class.
    if (type == RectOriginTop) {
        return rect;
    }
    return RectAdjustmentStrategy::moveRect(rect, value, type);
}

std::shared_ptr<Rect> HorizontalFixedRectAdjustmentStrategy::resizeRect(std::shared_ptr<Rect> rect,
                                                                        int32_t value,
                                                                        RectSizeType type,
                                                                        bool keepAspect,
                                                                        const Rect& limit) const {
    auto resized = RectAdjustmentStrategy::resizeRect(rect, value, type, keepAspect, limit);
    // Half the height change is shifted back first; the comparison below then removes any vertical
    // offset that is left, keeping the horizontal centre of the resized slot.
    shiftHalfHeightChange(*resized, *rect);
    const int32_t centreY = rect->centerPoint().getY();
    if (resized->centerPoint().getY() != centreY) {
        const Point centre(resized->centerPoint().getX(), centreY);
        return Rect::create(resized->moveCenterToPoint(centre));
    }
    return resized;
}

} // namespace qmk::model

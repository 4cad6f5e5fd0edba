/*
 * Keeps a slot centred while it is edited: a move is ignored, and a resize changes the slot about
 * its old centre.
 */
#include "CenteringRectAdjustmentStrategy.h"

#include "qmk/common/Point.h"

namespace qmk::model {

std::shared_ptr<Rect> CenteringRectAdjustmentStrategy::moveRect(std::shared_ptr<Rect> rect, int32_t,
                                                                RectOriginType) const {
    return rect;
}

std::shared_ptr<Rect> CenteringRectAdjustmentStrategy::resizeRect(std::shared_ptr<Rect> rect,
                                                                  int32_t value, RectSizeType type,
                                                                  bool keepAspect,
                                                                  const Rect& limit) const {
    auto resized = RectAdjustmentStrategy::resizeRect(rect, value, type, keepAspect, limit);
    shiftHalfWidthChange(*resized, *rect);
    shiftHalfHeightChange(*resized, *rect);
    // The centre is taken from the rectangle passed in. Whatever offset the two half shifts leave,
    // through rounding for instance, is removed here as the last step.
    const Point centre = rect->centerPoint();
    if (resized->centerPoint() != centre) {
        return Rect::create(resized->moveCenterToPoint(centre));
    }
    return resized;
}

} // namespace qmk::model

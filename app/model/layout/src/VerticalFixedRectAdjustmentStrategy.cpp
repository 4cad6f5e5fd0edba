#include "VerticalFixedRectAdjustmentStrategy.h"

#include "qmk/common/Point.h"

namespace qmk::model {

std::shared_ptr<Rect> VerticalFixedRectAdjustmentStrategy::moveRect(std::shared_ptr<Rect> rect,
                                                                    int32_t value,
                                                                    RectOriginType type) const {
    if (type == RectOriginLeft) {
        return rect;
    }
    return RectAdjustmentStrategy::moveRect(rect, value, type);
}

std::shared_ptr<Rect> VerticalFixedRectAdjustmentStrategy::resizeRect(std::shared_ptr<Rect> rect,
                                                                      int32_t value,
                                                                      RectSizeType type,
                                                                      bool keepAspect,
                                                                      const Rect& limit) const {
    auto resized = RectAdjustmentStrategy::resizeRect(rect, value, type, keepAspect, limit);
    shiftHalfWidthChange(*resized, *rect);
    const int32_t centreX = rect->centerPoint().getX();
    if (resized->centerPoint().getX() != centreX) {
        const Point centre(centreX, resized->centerPoint().getY());
        return Rect::create(resized->moveCenterToPoint(centre));
    }
    return resized;
}

} // namespace qmk::model

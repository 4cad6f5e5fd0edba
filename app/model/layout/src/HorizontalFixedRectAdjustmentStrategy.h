// The strategy of margin alignment 3: the slot moves only horizontally and stays centred
// vertically.
#pragma once

#include "RectAdjustmentStrategy.h"

namespace qmk::model {

class HorizontalFixedRectAdjustmentStrategy : public RectAdjustmentStrategy {
public:
    using RectAdjustmentStrategy::RectAdjustmentStrategy;

    std::shared_ptr<Rect> moveRect(std::shared_ptr<Rect> rect, int32_t value,
                                   RectOriginType type) const override;
    std::shared_ptr<Rect> resizeRect(std::shared_ptr<Rect> rect, int32_t value, RectSizeType type,
                                     bool keepAspect, const Rect& limit) const override;
};

} // namespace qmk::model

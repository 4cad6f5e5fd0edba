// The strategy of margin alignment 2: the slot moves only vertically and stays centred
// horizontally.
#pragma once

#include "RectAdjustmentStrategy.h"

namespace qmk::model {

class VerticalFixedRectAdjustmentStrategy : public RectAdjustmentStrategy {
public:
    using RectAdjustmentStrategy::RectAdjustmentStrategy;

    std::shared_ptr<Rect> moveRect(std::shared_ptr<Rect> rect, int32_t value,
                                   RectOriginType type) const override;
    std::shared_ptr<Rect> resizeRect(std::shared_ptr<Rect> rect, int32_t value, RectSizeType type,
                                     bool keepAspect, const Rect& limit) const override;
};

} // namespace qmk::model

// The free strategy of margin alignment 0: moves and resizes without restriction.
#pragma once

#include "RectAdjustmentStrategy.h"

namespace qmk::model {

class NormalRectAdjustmentStrategy : public RectAdjustmentStrategy {
public:
    using RectAdjustmentStrategy::RectAdjustmentStrategy;
};

} // namespace qmk::model

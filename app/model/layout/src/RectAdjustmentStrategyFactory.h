// Chooses the rectangle adjustment strategy of a margin alignment.
#pragma once

#include "RectAdjustmentStrategy.h"

#include <memory>

namespace qmk::model {

class RectAdjustmentStrategyFactory {
public:
    // 0 normal, 1 centring, 2 vertical-fixed, 3 horizontal-fixed; empty for
    // any other identifier.
    static std::shared_ptr<RectAdjustmentStrategy>
    createRectAdjustmentStrategy(MarginAlignmentID id, LayoutOrientation orientation,
                                 double aspectRatio, const Size& minSize, const Size& maxSize);
};

} // namespace qmk::model

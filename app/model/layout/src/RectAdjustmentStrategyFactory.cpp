/*
 * Maps a margin alignment number to a new strategy object, handing orientation, ratio and size
 * bounds on unchanged. Since these are fixed at construction, a change to one of them needs a new
 * strategy from here.
 */
#include "RectAdjustmentStrategyFactory.h"

#include "CenteringRectAdjustmentStrategy.h"
#include "HorizontalFixedRectAdjustmentStrategy.h"
#include "NormalRectAdjustmentStrategy.h"
#include "VerticalFixedRectAdjustmentStrategy.h"

namespace qmk::model {

std::shared_ptr<RectAdjustmentStrategy> RectAdjustmentStrategyFactory::createRectAdjustmentStrategy(
    MarginAlignmentID id, LayoutOrientation orientation, double aspectRatio, const Size& minSize,
    const Size& maxSize) {
    // The case numbers must stay in step with the margin alignment identifiers that callers pass
    // in.
    switch (id) {
    case 0:
        return std::make_shared<NormalRectAdjustmentStrategy>(orientation, aspectRatio, minSize,
                                                              maxSize);
    case 1:
        return std::make_shared<CenteringRectAdjustmentStrategy>(orientation, aspectRatio, minSize,
                                                                 maxSize);
    case 2:
        return std::make_shared<VerticalFixedRectAdjustmentStrategy>(orientation, aspectRatio,
                                                                     minSize, maxSize);
    case 3:
        return std::make_shared<HorizontalFixedRectAdjustmentStrategy>(orientation, aspectRatio,
                                                                       minSize, maxSize);
    default:
        // An unknown identifier yields no fallback strategy, so the caller has to test the result
        // before using it.
        return nullptr;
    }
}

} // namespace qmk::model

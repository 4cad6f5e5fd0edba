// Moves and aligns the current image slot, one model operation a call.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>

namespace qmk::model {
class ILayoutSlotModifier;
class Point;
} // namespace qmk::model

namespace qmk::service {

class ImageSlotMoveService {
public:
    // None is owned.
    ImageSlotMoveService(model::IModelRelationManager& relationManager,
                         model::ILayoutSlotModifier& layout);

    // By a typed distance from the left or top (1/100 mm).
    void moveCurrentImageSlotRect(int32_t distance, model::RectOriginType type);
    void updateCurrentImageSlotMargin(int32_t margin, model::MarginType type);
    // A drag step: the other selected slots follow.
    void moveCurrentImageSlot(const model::Point& point);
    void moveCurrentImageSlotByRightMargin(int32_t margin);
    void moveCurrentImageSlotByBottomMargin(int32_t margin);
    void alignCenter();
    void alignVerticalCenter();
    void alignHorizontalCenter();

private:
    template <typename Change> void run(Change change);

    model::IModelRelationManager& relationManager_;
    model::ILayoutSlotModifier& layout_;
};

} // namespace qmk::service

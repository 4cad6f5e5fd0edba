// What a drag in the preview carries: the drag-operation service writes it,
// the preview reads it. The main model stores it without observing it.
#pragma once

#include "qmk/core/layout/DragOperationInfoBase.h"
#include "qmk/core/layout/IDragOperationInfoAccessor.h"
#include "qmk/core/layout/IDragOperationInfoModifier.h"

#include <memory>

namespace qmk::model {

class DragOperationInfo : public DragOperationInfoBase,
                          public IDragOperationInfoModifier,
                          public IDragOperationInfoAccessor {
public:
    // Both points at (0, 0).
    static std::shared_ptr<DragOperationInfo> create();
    void initializeAtStartup() {}

    // x, then y, through the point's own setters: an unchanged coordinate
    // announces nothing.
    void setDragOperationStartPoint(const PointDouble& point) override;
    void setDragOperationCurrentPoint(const PointDouble& point) override;
    PointDouble getDragOperationStartPoint() const override { return getStartPoint(); }
    PointDouble getDragOperationCurrentPoint() const override { return getCurrentPoint(); }
};

} // namespace qmk::model

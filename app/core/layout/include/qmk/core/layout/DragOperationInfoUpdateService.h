// Records the start and current points of a mouse drag in the preview, each
// as one model operation.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

namespace qmk::model {
class IDragOperationInfoModifier;
class PointDouble;
} // namespace qmk::model

namespace qmk::service {

class DragOperationInfoUpdateService {
public:
    // Neither is owned.
    DragOperationInfoUpdateService(model::IModelRelationManager& relationManager,
                                   model::IDragOperationInfoModifier& dragInfo);

    void setDragOperationStartPoint(const model::PointDouble& point);
    void setDragOperationCurrentPoint(const model::PointDouble& point);

private:
    model::IModelRelationManager& relationManager_;
    model::IDragOperationInfoModifier& dragInfo_;
};

} // namespace qmk::service

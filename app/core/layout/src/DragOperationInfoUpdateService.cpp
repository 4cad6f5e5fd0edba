#include "qmk/core/layout/DragOperationInfoUpdateService.h"

#include "qmk/common/PointDouble.h"
#include "qmk/core/layout/IDragOperationInfoModifier.h"

namespace qmk::service {

DragOperationInfoUpdateService::DragOperationInfoUpdateService(
    model::IModelRelationManager& relationManager, model::IDragOperationInfoModifier& dragInfo)
    : relationManager_(relationManager)
    , dragInfo_(dragInfo) {}

void DragOperationInfoUpdateService::setDragOperationStartPoint(const model::PointDouble& point) {
    relationManager_.operateModel([this, copy = model::PointDouble(point)] {
        dragInfo_.setDragOperationStartPoint(copy);
        return MQTResult::Success;
    });
}

void DragOperationInfoUpdateService::setDragOperationCurrentPoint(const model::PointDouble& point) {
    relationManager_.operateModel([this, copy = model::PointDouble(point)] {
        dragInfo_.setDragOperationCurrentPoint(copy);
        return MQTResult::Success;
    });
}

} // namespace qmk::service

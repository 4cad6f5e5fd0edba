#include "qmk/core/layout/DragOperationInfo.h"

#include "qmk/common/Property.h"

namespace qmk::model {

std::shared_ptr<DragOperationInfo> DragOperationInfo::create() {
    return createInstance<DragOperationInfo, DragOperationInfoBase>();
}

void DragOperationInfo::setDragOperationStartPoint(const PointDouble& point) {
    startPoint_.setX(point.getX());
    startPoint_.setY(point.getY());
}

void DragOperationInfo::setDragOperationCurrentPoint(const PointDouble& point) {
    currentPoint_.setX(point.getX());
    currentPoint_.setY(point.getY());
}

} // namespace qmk::model

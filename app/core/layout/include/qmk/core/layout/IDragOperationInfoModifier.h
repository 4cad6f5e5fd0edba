// How the drag-operation service writes the drag points.
#pragma once

namespace qmk::model {

class PointDouble;

class IDragOperationInfoModifier {
public:
    virtual ~IDragOperationInfoModifier() = default;
    virtual void setDragOperationStartPoint(const PointDouble& point) = 0;
    virtual void setDragOperationCurrentPoint(const PointDouble& point) = 0;
};

} // namespace qmk::model

// Where a mouse drag in the preview started and where it is now, in preview
// coordinates. The two points are observable values of their own; the holder
// itself announces nothing.
#pragma once

#include "qmk/common/PointDouble.h"

#include <memory>

namespace qmk::model {

class DragOperationInfoBase {
public:
    DragOperationInfoBase() = default;
    DragOperationInfoBase(const DragOperationInfoBase&) = delete;
    DragOperationInfoBase& operator=(const DragOperationInfoBase&) = delete;
    virtual ~DragOperationInfoBase() = default;

    // The generic create pattern's set-up step.
    static void setUpInstance(const std::shared_ptr<DragOperationInfoBase>& object) {
        object->initialize();
    }

    // Replace the coordinates directly, without notification.
    void setStartPoint(const PointDouble& point) { assignSilently(startPoint_, point); }
    void setForSelfStartPoint(const PointDouble& point) { assignSilently(startPoint_, point); }
    void setCurrentPoint(const PointDouble& point) { assignSilently(currentPoint_, point); }
    void setForSelfCurrentPoint(const PointDouble& point) { assignSilently(currentPoint_, point); }
    PointDouble getStartPoint() const { return {startPoint_.getX(), startPoint_.getY()}; }
    PointDouble getCurrentPoint() const { return {currentPoint_.getX(), currentPoint_.getY()}; }

protected:
    virtual void initialize() {
        assignSilently(startPoint_, PointDouble(0, 0));
        assignSilently(currentPoint_, PointDouble(0, 0));
    }

    PointDouble startPoint_{0, 0};
    PointDouble currentPoint_{0, 0};

private:
    static void assignSilently(PointDouble& target, const PointDouble& value) {
        target.setForSelfX(value.getX());
        target.setForSelfY(value.getY());
    }
};

} // namespace qmk::model

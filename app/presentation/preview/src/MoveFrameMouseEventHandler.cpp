#include "qmk/presentation/preview/MoveFrameMouseEventHandler.h"

namespace qmk::view_model {

void MoveFrameMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    setPressPoint(point);
}

void MoveFrameMouseEventHandler::doMouseDrag(const model::PointDouble& point) {
    moveSelectedAreaRect(point);
}

void MoveFrameMouseEventHandler::doMouseUp(const model::PointDouble&) {}

} // namespace qmk::view_model

/*
 * Moves and resizes the selected area around a fixed anchor. The press sets the anchor that each
 * later drag reads, so a press must come first.
 */
#include "qmk/presentation/preview/MoveAndResizeFrameMouseHandler.h"

namespace qmk::view_model {

void MoveAndResizeFrameMouseHandler::doMouseDown(const model::PointDouble& point) {
    setPressPoint(point);
    // The anchor is the centre of the handler's area: an area at (10, 20) sized 100 by 60 gives
    // (60, 50).
    anchor_ = model::PointDouble(rect().getLeft() + rect().getWidth() * 0.5,
                                 rect().getTop() + rect().getHeight() * 0.5);
}

void MoveAndResizeFrameMouseHandler::doMouseDrag(const model::PointDouble& point) {
    moveAndResizeSelectedAreat(point, anchor_);
}

void MoveAndResizeFrameMouseHandler::doMouseUp(const model::PointDouble&) {}

} // namespace qmk::view_model

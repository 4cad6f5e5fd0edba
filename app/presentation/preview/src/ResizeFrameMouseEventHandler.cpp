/*
 * Turns a mouse drag on a corner or edge of the selection frame into a resize of the selected
 * area. The corner or edge is fixed at construction, and the base class does the resizing from the
 * press point recorded on mouse down.
 */
#include "qmk/presentation/preview/ResizeFrameMouseEventHandler.h"

#include <utility>

namespace qmk::view_model {

ResizeFrameMouseEventHandler::ResizeFrameMouseEventHandler(
    std::shared_ptr<AffineTransformPresentationModel> transform,
    std::shared_ptr<model::ISelectedAreaEditor> editor, const model::RectDouble& area,
    const model::RectDouble& rect, unsigned long index, model::CornerEdge cornerEdge)
    : EditSelectedAreaMouseEventHandler(std::move(transform), std::move(editor), area, rect, index)
    , cornerEdge_(cornerEdge) {}

void ResizeFrameMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    setPressPoint(point);
}

void ResizeFrameMouseEventHandler::doMouseDrag(const model::PointDouble& point) {
    resizeSelectedAreaRect(cornerEdge_, point);
}

// Each drag step has already passed its resize on, so the release has nothing left to apply.
void ResizeFrameMouseEventHandler::doMouseUp(const model::PointDouble&) {}

} // namespace qmk::view_model

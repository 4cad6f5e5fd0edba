/*
 * Gives an area of the view its mouse cursor: a move over the area sets the stored cursor type on
 * the shared cursor model, while press, drag and release do nothing.
 */
#include "qmk/presentation/preview/MouseCursorEventHandler.h"

#include "qmk/presentation/preview/MouseCursorPresentationModel.h"

#include <utility>

namespace qmk::view_model {

MouseCursorEventHandler::MouseCursorEventHandler(
    std::shared_ptr<MouseCursorPresentationModel> cursor, const model::RectDouble& rect,
    MouseCursorTypeID type, unsigned long index)
    : MouseEventHandler(rect, index)
    , cursor_(std::move(cursor))
    , type_(type) {}

void MouseCursorEventHandler::doMouseDown(const model::PointDouble&) {}

void MouseCursorEventHandler::doMouseDrag(const model::PointDouble&) {}

void MouseCursorEventHandler::doMouseUp(const model::PointDouble&) {}

void MouseCursorEventHandler::doMouseMove(const model::PointDouble&) const {
    cursor_->setMouseCursorType(type_);
}

// Narrows the base class, which accepts moves anywhere. All four borders count as inside, so
// neighbouring areas that share a border both accept a point on it.
bool MouseCursorEventHandler::isEnableMouseMove(const model::PointDouble& point) const {
    const model::RectDouble& r = rect();
    return r.getLeft() <= point.getX() && point.getX() <= r.getRight() &&
           r.getTop() <= point.getY() && point.getY() <= r.getBottom();
}

} // namespace qmk::view_model

/*
 * Opens the left click menu when the mouse button is released over a frame, after keeping the
 * point where it was pressed.
 */
#include "qmk/presentation/preview/GWFrameMouseEventHandler.h"

#include <utility>

namespace qmk::view_model {

GWFrameMouseEventHandler::GWFrameMouseEventHandler(std::shared_ptr<IMenuDisplayDelegate> menu,
                                                   const model::RectDouble& rect,
                                                   unsigned long index)
    : MouseEventHandler(rect, index)
    , menu_(std::move(menu)) {}

void GWFrameMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    setPressPoint(point);
}

// Dragging is deliberately without effect here, so a press followed by movement still ends in the
// menu when doMouseUp runs.
void GWFrameMouseEventHandler::doMouseDrag(const model::PointDouble&) {}

void GWFrameMouseEventHandler::doMouseUp(const model::PointDouble&) {
    menu_->showLeftClickMenu();
}

} // namespace qmk::view_model

/*
 * Supplies the shared state and default answers of the mouse handlers: an area, an index and a
 * press point. Unless a derived handler overrides them, presses are tested against the area while
 * drags and moves are accepted at any point.
 */
#include "qmk/presentation/preview/MouseEventHandler.h"

namespace qmk::view_model {

MouseEventHandler::MouseEventHandler(const model::RectDouble& rect, unsigned long index)
    : rect_(rect)
    , pressPoint_(0.0, 0.0)
    , index_(index) {}

MouseEventHandler::~MouseEventHandler() = default;

void MouseEventHandler::doMouseMove(const model::PointDouble&) const {}

bool MouseEventHandler::isEnableMouseDown(const model::PointDouble& point) const {
    return hitAreaTakes(rect_, point);
}

bool MouseEventHandler::isEnableMouseDrag(const model::PointDouble&) const {
    return true;
}

bool MouseEventHandler::isEnableMouseMove(const model::PointDouble&) const {
    return true;
}

void MouseEventHandler::setIsMultiImageSlotSelectMode(bool) {}

void MouseEventHandler::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool) {}

// A handler not tied to a slot reports none selected, so callers can ask any handler without
// knowing its kind.
bool MouseEventHandler::isSelectedSlot() const {
    return false;
}

void MouseEventHandler::deSelectAllSlot() {}

bool MouseEventHandler::isRunDeselectProcWithSpecificKey() const {
    return true;
}

} // namespace qmk::view_model

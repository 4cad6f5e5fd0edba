/*
 * Handles a right click in the preview, on a slot or beside one. Mouse down records the point and
 * makes the slot under it current; mouse up opens the menu, whose entries then act on that slot.
 * Dragging is disabled, and the selection settings are passed to the layout update service as long
 * as the mediator still exists.
 */
#include "qmk/presentation/preview/RightClickMouseEventHandler.h"

#include "MouseHandlerServices.h"

#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutUpdateService.h"

#include <utility>

namespace qmk::view_model {

RightClickMouseEventHandler::RightClickMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator,
    std::shared_ptr<IMenuDisplayDelegate> menu, bool isSlotArea, SlotType slotType,
    const model::RectDouble& rect, unsigned long index, unsigned long slotIndex)
    : MouseEventHandler(rect, index)
    , mediator_(mediator)
    , menu_(std::move(menu))
    , isSlotArea_(isSlotArea)
    , slotType_(slotType)
    , slotIndex_(slotIndex) {}

void RightClickMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    // The point is recorded before the early return because doMouseUp needs it for clicks outside
    // slots too.
    setPressPoint(point);
    const auto mediator = mediator_.lock();
    if (!isSlotArea_ || !mediator) {
        return;
    }
    // The slot has to become current on press, since the menu opened on release works on the
    // current slot.
    if (const auto layout = MouseHandlerServices::layoutUpdate(*mediator)) {
        layout->setCurrentImageSlotInfoAtIndex(slotIndex_);
    }
}

void RightClickMouseEventHandler::doMouseDrag(const model::PointDouble&) {}

void RightClickMouseEventHandler::doMouseUp(const model::PointDouble&) {
    // The menu opens at the press point, so moving the mouse before the release does not shift it.
    menu_->showRightClickMenu(pressPoint(), isSlotArea_, slotType_);
}

bool RightClickMouseEventHandler::isEnableMouseDrag(const model::PointDouble&) const {
    return false;
}

void RightClickMouseEventHandler::setIsMultiImageSlotSelectMode(bool on) {
    const auto mediator = mediator_.lock();
    // Multi-selection concerns slots, so a click outside them leaves the mode as it is.
    if (!isSlotArea_ || !mediator) {
        return;
    }
    if (const auto layout = MouseHandlerServices::layoutUpdate(*mediator)) {
        layout->setIsMultiImageSlotSelectMode(on);
    }
}

void RightClickMouseEventHandler::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
    const auto mediator = mediator_.lock();
    // Here just the mediator is required; the flag is passed on for clicks outside slots as well.
    if (!mediator) {
        return;
    }
    if (const auto layout = MouseHandlerServices::layoutUpdate(*mediator)) {
        layout->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(skip);
    }
}

bool RightClickMouseEventHandler::isSelectedSlot() const {
    const auto mediator = mediator_.lock();
    const auto preview = mediator ? MouseHandlerServices::previewOperation(*mediator) : nullptr;
    // Without a mediator or a preview service the slot counts as not selected.
    return preview && preview->isSelectedCurrentImageSlot(slotIndex_);
}

bool RightClickMouseEventHandler::isRunDeselectProcWithSpecificKey() const {
    return false;
}

} // namespace qmk::view_model

/*
 * Makes a slot current on press and opens the left-click menu on release, with no dragging in
 * between. The mediator is held weakly and locked for each call, so a handler does not keep it
 * alive. Once it is gone, the slot calls do nothing and the selection query answers false.
 */
#include "qmk/presentation/preview/MoveFocusSlotMouseEventHandler.h"

#include "MouseHandlerServices.h"

#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutUpdateService.h"

#include <utility>

namespace qmk::view_model {

MoveFocusSlotMouseEventHandler::MoveFocusSlotMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator,
    std::shared_ptr<IMenuDisplayDelegate> menu, const model::RectDouble& rect, unsigned long index,
    unsigned long slotIndex)
    : MouseEventHandler(rect, index)
    , mediator_(mediator)
    , menu_(std::move(menu))
    , slotIndex_(slotIndex) {}

// The slot becomes current here, before the release shows the menu, so the menu opens with this
// slot already chosen.
void MoveFocusSlotMouseEventHandler::doMouseDown(const model::PointDouble&) {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->setCurrentImageSlotInfoAtIndex(slotIndex_);
    }
}

void MoveFocusSlotMouseEventHandler::doMouseDrag(const model::PointDouble&) {}

void MoveFocusSlotMouseEventHandler::doMouseUp(const model::PointDouble&) {
    // Does not depend on the mediator, so the menu is requested even if the press could not change
    // the slot.
    menu_->showLeftClickMenu();
}

// Overrides the base class, which accepts every drag; this handler only reacts to press and
// release.
bool MoveFocusSlotMouseEventHandler::isEnableMouseDrag(const model::PointDouble&) const {
    return false;
}

void MoveFocusSlotMouseEventHandler::setIsMultiImageSlotSelectMode(bool on) {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->setIsMultiImageSlotSelectMode(on);
    }
}

void MoveFocusSlotMouseEventHandler::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(skip);
    }
}

bool MoveFocusSlotMouseEventHandler::isSelectedSlot() const {
    const auto mediator = mediator_.lock();
    const auto preview = mediator ? MouseHandlerServices::previewOperation(*mediator) : nullptr;
    // The null check comes first, so the slot is queried only when a complete preview service
    // could be built.
    return preview && preview->isSelectedCurrentImageSlot(slotIndex_);
}

} // namespace qmk::view_model

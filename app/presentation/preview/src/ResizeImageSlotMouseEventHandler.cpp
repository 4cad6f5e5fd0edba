/*
 * Resizes an image slot while one of its corners or edges is dragged. Mouse down records the press
 * point and begins the slot drag, each drag step derives a new rectangle from the slot's starting
 * rectangle, and mouse up shows the left-click menu and ends the drag. The mediator is held
 * weakly, so each step locks it again and leaves out the service work when it is gone.
 */
#include "qmk/presentation/preview/ResizeImageSlotMouseEventHandler.h"

#include "MouseHandlerServices.h"

#include "qmk/common/Point.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

#include <utility>

namespace qmk::view_model {

// The page index is accepted but not used. slotRect is the rectangle at the start of the drag, and
// resizeOrigin matters just for edge drags.
ResizeImageSlotMouseEventHandler::ResizeImageSlotMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator,
    std::shared_ptr<AffineTransformPresentationModel> transform,
    std::shared_ptr<IMenuDisplayDelegate> menu, const model::RectDouble& rect,
    model::CornerEdge cornerEdge, const model::Rect& slotRect, unsigned long index,
    unsigned long /*pageIndex*/, unsigned long slotIndex, model::Corner resizeOrigin)
    : MouseEventHandler(rect, index)
    , mediator_(mediator)
    , transform_(std::move(transform))
    , menu_(std::move(menu))
    , cornerEdge_(cornerEdge)
    , slotRect_(slotRect)
    , slotIndex_(slotIndex)
    , resizeOrigin_(resizeOrigin) {}

void ResizeImageSlotMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    setPressPoint(point);
    MouseHandlerServices::beginSlotDrag(*mediator, slotIndex_);
}

void ResizeImageSlotMouseEventHandler::doMouseDrag(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    // The offset runs from the press point to the current point, not from the previous drag step.
    // No offset means this step is dropped.
    const auto offset = MouseHandlerServices::dragOffset(*transform_, point, pressPoint());
    if (!offset) {
        return;
    }
    const int32_t dx = offset->getX();
    const int32_t dy = offset->getY();
    // Each step starts again from slotRect_, which this handler does not change, so offsets do not
    // add up over a drag.
    int32_t left = slotRect_.getLeft();
    int32_t top = slotRect_.getTop();
    int32_t width = slotRect_.getWidth();
    int32_t height = slotRect_.getHeight();
    switch (cornerEdge_) {
    case model::CornerEdge::TopLeft:
        // The side opposite the dragged one stays put, so moving left or top takes the same amount
        // off the size. A slot at (100, 100) sized 400 × 300 dragged by (10, 20) becomes (110,
        // 120) sized 390 × 280, with right and bottom still at 500 and 400.
        left += dx, top += dy, width -= dx, height -= dy;
        break;
    case model::CornerEdge::TopRight:
        top += dy, width += dx, height -= dy;
        break;
    case model::CornerEdge::BottomRight:
        width += dx, height += dy;
        break;
    case model::CornerEdge::BottomLeft:
        left += dx, width -= dx, height += dy;
        break;
    case model::CornerEdge::Top:
        top += dy, height -= dy;
        break;
    case model::CornerEdge::Left:
        left += dx, width -= dx;
        break;
    case model::CornerEdge::Right:
        width += dx;
        break;
    case model::CornerEdge::Bottom:
        height += dy;
        break;
    default:
        return;
    }
    const model::Rect resized(left, top, width, height);
    const auto preview = MouseHandlerServices::previewOperation(*mediator);
    if (!preview) {
        return;
    }
    // The casts rely on the numbering of CornerEdge: values up to 3 must match Corner, and the
    // values from 4 on must match Edge after subtracting 4, so 5 becomes edge 1. Reordering any of
    // these enums would resize from the wrong side.
    const auto id = static_cast<int32_t>(cornerEdge_);
    if (id <= 3) {
        preview->resizeCurrentImageSlot(slotRect_, resized, static_cast<model::Corner>(id), false);
    } else {
        preview->resizeCurrentImageSlot(slotRect_, resized, static_cast<model::Edge>(id - 4),
                                        resizeOrigin_, false);
    }
}

void ResizeImageSlotMouseEventHandler::doMouseUp(const model::PointDouble&) {
    // The menu call comes before the mediator check, so it happens even when the mediator no
    // longer exists.
    menu_->showLeftClickMenu();
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    MouseHandlerServices::endSlotDrag(*mediator);
}

void ResizeImageSlotMouseEventHandler::setIsMultiImageSlotSelectMode(bool on) {
    // The helper gets a null pointer when the mediator is gone. Otherwise the temporary shared
    // pointer keeps it alive until the call returns.
    MouseHandlerServices::setMultiSlotSelectMode(mediator_.lock().get(), on);
}

void ResizeImageSlotMouseEventHandler::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
    MouseHandlerServices::setSkipRemoveSameSlot(mediator_.lock().get(), skip);
}

bool ResizeImageSlotMouseEventHandler::isSelectedSlot() const {
    return MouseHandlerServices::isSelectedSlot(mediator_.lock().get(), slotIndex_);
}

} // namespace qmk::view_model

#include "qmk/presentation/preview/MoveImageSlotMouseEventHandler.h"

#include "MouseHandlerServices.h"

#include "qmk/common/Point.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

#include <utility>

namespace qmk::view_model {

MoveImageSlotMouseEventHandler::MoveImageSlotMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator,
    std::shared_ptr<AffineTransformPresentationModel> transform,
    std::shared_ptr<IMenuDisplayDelegate> menu, const model::RectDouble& rect,
    const model::Rect& slotRect, unsigned long index, unsigned long /*pageIndex*/,
    unsigned long slotIndex)
    : MouseEventHandler(rect, index)
    , mediator_(mediator)
    , transform_(std::move(transform))
    , menu_(std::move(menu))
    , slotRect_(slotRect)
    , slotIndex_(slotIndex) {}

void MoveImageSlotMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    setPressPoint(point);
    MouseHandlerServices::beginSlotDrag(*mediator, slotIndex_);
}

void MoveImageSlotMouseEventHandler::doMouseDrag(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    const auto offset = MouseHandlerServices::dragOffset(*transform_, point, pressPoint());
    if (!offset) {
        return;
    }
    const int32_t dx = offset->getX();
    const int32_t dy = offset->getY();
    if (const auto preview = MouseHandlerServices::previewOperation(*mediator)) {
        preview->dragCurrentImageSlot(
            model::Point(slotRect_.getLeft() + dx, slotRect_.getTop() + dy));
    }
}

void MoveImageSlotMouseEventHandler::doMouseUp(const model::PointDouble&) {
    menu_->showLeftClickMenu();
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    MouseHandlerServices::endSlotDrag(*mediator);
}

void MoveImageSlotMouseEventHandler::setIsMultiImageSlotSelectMode(bool on) {
    MouseHandlerServices::setMultiSlotSelectMode(mediator_.lock().get(), on);
}

void MoveImageSlotMouseEventHandler::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
    MouseHandlerServices::setSkipRemoveSameSlot(mediator_.lock().get(), skip);
}

bool MoveImageSlotMouseEventHandler::isSelectedSlot() const {
    return MouseHandlerServices::isSelectedSlot(mediator_.lock().get(), slotIndex_);
}

void MoveImageSlotMouseEventHandler::deSelectAllSlot() {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->deselectAllImageSlotInCurrentPage();
    }
}

} // namespace qmk::view_model

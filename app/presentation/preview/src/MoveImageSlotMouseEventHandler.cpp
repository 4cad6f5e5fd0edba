#include "qmk/presentation/preview/MoveImageSlotMouseEventHandler.h"

#include "MouseHandlerServices.h"

#include "qmk/common/Point.h"
#include "qmk/mediator/MainMediator.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/service/LayoutUpdateService.h"
#include "qmk/service/PreviewOperationService.h"

#include <utility>

namespace qmk::view_model {

MoveImageSlotMouseEventHandler::MoveImageSlotMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator,
    std::shared_ptr<AffineTransformPresentationModel> transform,
    std::shared_ptr<IMenuDisplayDelegate> menu, const model::RectDouble& rect,
    const model::Rect& slotRect, unsigned long index, unsigned long pageIndex,
    unsigned long slotIndex)
    : MouseEventHandler(rect, index)
    , mediator_(mediator)
    , transform_(std::move(transform))
    , menu_(std::move(menu))
    , slotRect_(slotRect)
    , pageIndex_(pageIndex)
    , slotIndex_(slotIndex) {}

void MoveImageSlotMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    if (const auto layout = MouseHandlerServices::layoutUpdate(*mediator)) {
        layout->setCurrentImageSlotInfoAtIndex(slotIndex_);
    }
    setPressPoint(point);
    if (const auto preview = MouseHandlerServices::previewOperation(*mediator)) {
        preview->prepareDragCurrentImageSlot();
    }
}

void MoveImageSlotMouseEventHandler::doMouseDrag(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    if (!mediator) {
        return;
    }
    model::Point current;
    model::Point press;
    transform_->invertPoint(point, current);
    transform_->invertPoint(pressPoint(), press);
    const int32_t dx = current.getX() - press.getX();
    const int32_t dy = current.getY() - press.getY();
    if (dx == 0 && dy == 0) {
        return;
    }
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
    if (const auto preview = MouseHandlerServices::previewOperation(*mediator)) {
        preview->endDragCurrentImageSlot();
    }
}

void MoveImageSlotMouseEventHandler::setIsMultiImageSlotSelectMode(bool on) {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->setIsMultiImageSlotSelectMode(on);
    }
}

void MoveImageSlotMouseEventHandler::setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(skip);
    }
}

bool MoveImageSlotMouseEventHandler::isSelectedSlot() const {
    const auto mediator = mediator_.lock();
    const auto preview = mediator ? MouseHandlerServices::previewOperation(*mediator) : nullptr;
    return preview && preview->isSelectedCurrentImageSlot(slotIndex_);
}

void MoveImageSlotMouseEventHandler::deSelectAllSlot() {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->deselectAllImageSlotInCurrentPage();
    }
}

} // namespace qmk::view_model

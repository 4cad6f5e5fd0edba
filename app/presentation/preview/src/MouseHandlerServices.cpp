/*
 * Gathers the model services that mouse handlers need and the steps that several of them share.
 * Services are obtained through the door functions for a single call and dropped afterwards, so no
 * state is kept between calls. Each helper checks for a missing service and then does nothing or
 * returns a neutral answer. A slot drag runs from beginSlotDrag, through offsets measured by
 * dragOffset, to endSlotDrag.
 */
#include "MouseHandlerServices.h"

#include "qmk/common/Point.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"

namespace qmk::view_model {

std::unique_ptr<service::LayoutUpdateService>
MouseHandlerServices::layoutUpdate(const model::MainMediator& mediator) {
    return door::layoutUpdateService(mediator);
}

// Returns either a complete service or null, never a partly equipped one. The three models are
// checked first, so the eight services are not requested when a model is missing.
std::unique_ptr<application_service::PreviewOperationService>
MouseHandlerServices::previewOperation(const model::MainMediator& mediator) {
    const auto layout = door::layout(mediator);
    const auto category = door::layoutCategory(mediator);
    const auto images = door::imageRoot(mediator);
    if (!layout || !category || !images) {
        return nullptr;
    }
    auto history = door::operationHistoryService(mediator);
    auto layoutUpdate = door::layoutUpdateService(mediator);
    auto resize = door::imageSlotResizeService(mediator);
    auto move = door::imageSlotMoveService(mediator);
    auto add = door::imageSlotAddService(mediator);
    auto imageRoot = door::imageRootImageUpdateService(mediator);
    auto slotModify = door::layoutSlotModifyService(mediator);
    auto slotCopy = door::layoutSlotCopyService(mediator);
    // Checked before the moves below, because the constructor takes ownership of the services and
    // the pointers here are empty afterwards.
    if (!history || !layoutUpdate || !resize || !move || !add || !imageRoot || !slotModify ||
        !slotCopy) {
        return nullptr;
    }
    return std::make_unique<application_service::PreviewOperationService>(
        std::move(history), std::move(layoutUpdate), std::move(resize), std::move(move),
        std::move(add), std::move(imageRoot), std::move(slotModify), std::move(slotCopy), *layout,
        *category, *images);
}

void MouseHandlerServices::setDragStartPoint(model::MainMediator& mediator,
                                             const model::PointDouble& point) {
    // Without drag information there is nothing to update, so no model operation is started.
    if (const auto info = door::dragOperationInfo(mediator)) {
        door::operateModel(mediator, [&] {
            info->setDragOperationStartPoint(point);
            return MQTResult::Success;
        });
    }
}

void MouseHandlerServices::setDragCurrentPoint(model::MainMediator& mediator,
                                               const model::PointDouble& point) {
    if (const auto info = door::dragOperationInfo(mediator)) {
        door::operateModel(mediator, [&] {
            info->setDragOperationCurrentPoint(point);
            return MQTResult::Success;
        });
    }
}

// The order matters: the prepare step works on the current slot, so the pressed slot must become
// current first. The two steps are checked separately, so the slot is still made current when the
// preview service is unavailable.
void MouseHandlerServices::beginSlotDrag(const model::MainMediator& mediator,
                                         unsigned long slotIndex) {
    if (const auto layout = layoutUpdate(mediator)) {
        layout->setCurrentImageSlotInfoAtIndex(slotIndex);
    }
    if (const auto preview = previewOperation(mediator)) {
        preview->prepareDragCurrentImageSlot();
    }
}

void MouseHandlerServices::endSlotDrag(const model::MainMediator& mediator) {
    if (const auto preview = previewOperation(mediator)) {
        preview->endDragCurrentImageSlot();
    }
}

// Both points are converted to the page before subtracting, so the offset follows the page's axes
// and scale and not the screen's. If the press maps to (100, 200) and the pointer to (130, 190),
// the result is (30, -10).
std::optional<model::Point>
MouseHandlerServices::dragOffset(const AffineTransformPresentationModel& transform,
                                 const model::PointDouble& point, const model::PointDouble& press) {
    model::Point current;
    model::Point pressed;
    transform.invertPoint(point, current);
    transform.invertPoint(press, pressed);
    const int32_t dx = current.getX() - pressed.getX();
    const int32_t dy = current.getY() - pressed.getY();
    // The comparison is made in whole page units, so a pointer move too small to reach another
    // unit also counts as no move. A drag back to the press point gives none as well, not a zero
    // offset.
    if (dx == 0 && dy == 0) {
        return std::nullopt;
    }
    return model::Point(dx, dy);
}

// Takes a pointer, unlike the helpers above, so a handler can pass on a mediator that may already
// be gone; null is ignored here and in setSkipRemoveSameSlot.
void MouseHandlerServices::setMultiSlotSelectMode(const model::MainMediator* mediator, bool on) {
    if (const auto layout = mediator ? layoutUpdate(*mediator) : nullptr) {
        layout->setIsMultiImageSlotSelectMode(on);
    }
}

void MouseHandlerServices::setSkipRemoveSameSlot(const model::MainMediator* mediator, bool skip) {
    if (const auto layout = mediator ? layoutUpdate(*mediator) : nullptr) {
        layout->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(skip);
    }
}

// Answers false both for an unselected slot and when the mediator or service is missing, so false
// alone does not prove that the slot is unselected.
bool MouseHandlerServices::isSelectedSlot(const model::MainMediator* mediator,
                                          unsigned long slotIndex) {
    const auto preview = mediator ? previewOperation(*mediator) : nullptr;
    return preview && preview->isSelectedCurrentImageSlot(slotIndex);
}

} // namespace qmk::view_model

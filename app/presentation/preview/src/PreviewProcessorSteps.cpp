/*
 * Holds stateless mouse, drag and rotation steps for the preview processors. A single press
 * registers its handler as drag target through the modifier, and a later release finds that target
 * through the accessor. Drags go to the window's owner object or are refused, and a rotation is
 * followed by a redraw.
 */
#include "PreviewProcessorSteps.h"

#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/IPreviewDragDropOwner.h"
#include "qmk/presentation/preview/IPreviewModifier.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
// Only the payload's inline generated part is used: the preview needs
// nothing of the tool bar's library.
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"

namespace qmk::view_model {

void PreviewProcessorSteps::refuse(const std::shared_ptr<DragEventDataPresentationModel>& event) {
    if (event) {
        event->setEffects(kDragDropEffectsNone);
    }
}

void PreviewProcessorSteps::handDraggingOver(
    const IPreviewAccessor& accessor,
    const std::shared_ptr<DragEventDataPresentationModel>& event) {
    // The owner decides the drag's effects when there is one; they are set to none here only if
    // nobody can take the drag.
    if (auto* owner = accessor.getDragDropOwner()) {
        owner->previewDraggingOver(event);
    } else {
        refuse(event);
    }
}

void PreviewProcessorSteps::handDrop(const IPreviewAccessor& accessor,
                                     const std::shared_ptr<DragEventDataPresentationModel>& event) {
    if (auto* owner = accessor.getDragDropOwner()) {
        owner->previewAcceptDrop(event);
    } else {
        refuse(event);
    }
}

void PreviewProcessorSteps::press(const std::shared_ptr<MouseEventHandler>& handler,
                                  const model::MouseEventData& event, IPreviewModifier& modifier) {
    if (!handler || !event.getPosition()) {
        return;
    }
    const model::PointDouble point = *event.getPosition();
    // Exactly two clicks count as a double click, which returns without touching the drag target.
    // A click count of 1 or 3 goes on to the single-press path.
    if (event.getClickCount() == 2) {
        if (handler->isEnableMouseDown(point)) {
            handler->doMouseDown(point);
        }
        return;
    }
    // The handler sees the press before it becomes the drag target, and here isEnableMouseDown is
    // not asked.
    handler->doMouseDown(point);
    modifier.setDragTargetMouseEventHandler(handler);
}

bool PreviewProcessorSteps::releaseDragTarget(const IPreviewAccessor& accessor,
                                              const std::shared_ptr<model::MouseEventData>& event) {
    const auto target = accessor.getDragTargetMouseEventHandler();
    if (!target) {
        return false;
    }
    // The target gets its release even when the event is null or has no position, so a press is
    // not left without its mouse-up.
    target->doMouseUp(event && event->getPosition() ? *event->getPosition() : target->pressPoint());
    return true;
}

void PreviewProcessorSteps::rotateGalleryWrapImage(model::MainMediator* mediator,
                                                   model::RotateOperation operation) {
    if (!mediator) {
        return;
    }
    // The image is turned before the redraw is requested, so that the redraw can pick up the new
    // orientation. Each service is tested separately: the redraw is still requested when the image
    // service is absent.
    if (const auto images = door::gwImageRootImageUpdateService(*mediator)) {
        images->rotateCurrentImage(operation);
    }
    if (const auto render = door::renderUpdateService(*mediator)) {
        render->updateDrawContents();
    }
}

} // namespace qmk::view_model

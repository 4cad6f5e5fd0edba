/*
 * Front for the edits made in the preview: each one is passed to a service, and this class decides
 * how the history treats it. Plain edits are recorded, drags and resizes by rectangle use the
 * continuous form, and imports, pastes, new slots, arranging and z-order changes clear all
 * histories. Some recorded edits bypass the history while the nesting category is active. The
 * wrapped services open their own model operations, so the history call is always the outer layer.
 */
#include "qmk/core/image/PreviewOperationService.h"

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size100mm.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"
#include "qmk/core/layout/LayoutSlotCopyService.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ThumbnailData.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"

namespace qmk::application_service {

PreviewOperationService::PreviewOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::LayoutUpdateService> layoutUpdate,
    std::unique_ptr<service::ImageSlotResizeService> resize,
    std::unique_ptr<service::ImageSlotMoveService> move,
    std::unique_ptr<service::ImageSlotAddService> add,
    std::unique_ptr<service::ImageRootImageUpdateService> imageRoot,
    std::unique_ptr<service::LayoutSlotModifyService> slotModify,
    std::unique_ptr<service::LayoutSlotCopyService> slotCopy, const model::ILayoutAccessor& layout,
    const model::ILayoutCategoryAccessor& category,
    const model::IImageRootAccessor& imageRootAccessor)
    : history_(std::move(history))
    , layoutUpdate_(std::move(layoutUpdate))
    , resize_(std::move(resize))
    , move_(std::move(move))
    , add_(std::move(add))
    , imageRoot_(std::move(imageRoot))
    , slotModify_(std::move(slotModify))
    , slotCopy_(std::move(slotCopy))
    , layout_(layout)
    , category_(category)
    , imageRootAccessor_(imageRootAccessor) {}

// Defined here because destroying a unique_ptr needs the complete type of each service, which the
// headers included above provide.
PreviewOperationService::~PreviewOperationService() = default;

bool PreviewOperationService::isNesting() const {
    return layout_.layoutCategoryType() == model::kCategoryNesting;
}

// Under nesting the operation runs directly and leaves no history entry; otherwise it goes through
// the history. The result of the operation is dropped either way, so this suits only edits whose
// callers expect no answer.
void PreviewOperationService::recordedUnlessNesting(const model::ModelOperation& operation) {
    if (isNesting()) {
        operation();
    } else {
        history_->operateWithRecordHistory(operation);
    }
}

void PreviewOperationService::resizeCurrentImageSlot(const model::Rect& oldRect,
                                                     const model::Rect& newRect,
                                                     model::Corner corner, bool ignoreAspect) {
    // Uses the continuous form, as dragCurrentImageSlot does, because rectangle pairs describe
    // steps of one ongoing gesture. Unlike the resize to a fixed size, it does not look at the
    // nesting category.
    history_->continuousOperateWithRecordHistory([&] {
        resize_->resizeCurrentImageSlot(oldRect, newRect, corner, ignoreAspect);
        return MQTResult::Success;
    });
}

void PreviewOperationService::resizeCurrentImageSlot(const model::Rect& oldRect,
                                                     const model::Rect& newRect, model::Edge edge,
                                                     model::Corner corner, bool ignoreAspect) {
    history_->continuousOperateWithRecordHistory([&] {
        resize_->resizeCurrentImageSlot(oldRect, newRect, edge, corner, ignoreAspect);
        return MQTResult::Success;
    });
}

void PreviewOperationService::resizeCurrentImageSlot(const model::Size100mm& size,
                                                     bool ignoreAspect, model::Corner corner) {
    recordedUnlessNesting([&] {
        resize_->resizeCurrentImageSlot(size, ignoreAspect, corner);
        return MQTResult::Success;
    });
}

// Opens the continuous mode for a drag. The order is this call, then any number of
// dragCurrentImageSlot calls, then endDragCurrentImageSlot, which must also be reached when the
// drag is broken off, or the history stays in that mode.
void PreviewOperationService::prepareDragCurrentImageSlot() {
    history_->startContinuousMode();
}

void PreviewOperationService::dragCurrentImageSlot(const model::Point& point) {
    history_->continuousOperateWithRecordHistory([&] {
        move_->moveCurrentImageSlot(point);
        return MQTResult::Success;
    });
}

void PreviewOperationService::endDragCurrentImageSlot() {
    history_->endContinuousMode();
}

// The change is applied in every case; only the recording depends on the state. Setting the value
// that the current slot already reports is run without the history, so it adds no step that would
// undo nothing.
void PreviewOperationService::setCurrentImageSlotInscribed(bool inscribed) {
    const auto change = [&] {
        slotModify_->setCurrentImageSlotInscribed(inscribed);
        return MQTResult::Success;
    };
    if (!isNesting() && inscribed != layout_.getCurrentImageSlotIsInscribed()) {
        history_->operateWithRecordHistory(change);
    } else {
        change();
    }
}

void PreviewOperationService::rotateCurrentImageSlotImage(model::RotateOperation operation) {
    recordedUnlessNesting([&] {
        slotModify_->rotateCurrentImageSlotImage(operation);
        return MQTResult::Success;
    });
}

void PreviewOperationService::rotateCurrentImageSlot(model::RotateOperation operation) {
    recordedUnlessNesting([&] {
        slotModify_->rotateCurrentImageSlot(operation);
        return MQTResult::Success;
    });
}

// Clears the histories instead of adding a step, so edits made before a z-order change can't be
// undone after it.
void PreviewOperationService::changeCurrentImageSlotZOrder(model::ZOrderOperation operation) {
    history_->operateWithClearAllHistories([&] {
        slotModify_->changeCurrentImageSlotZOrder(operation);
        return MQTResult::Success;
    });
}

// Recorded under every category, nesting included. Of the three alignments only the horizontal one
// goes through recordedUnlessNesting.
void PreviewOperationService::alignCenter() {
    history_->operateWithRecordHistory([&] {
        move_->alignCenter();
        return MQTResult::Success;
    });
}

void PreviewOperationService::alignHorizontalCenter() {
    recordedUnlessNesting([&] {
        move_->alignHorizontalCenter();
        return MQTResult::Success;
    });
}

void PreviewOperationService::alignVerticalCenter() {
    history_->operateWithRecordHistory([&] {
        move_->alignVerticalCenter();
        return MQTResult::Success;
    });
}

// Returns true only if the trim really changed. An unknown trim rectangle or one equal to the
// current value is turned away before the history is involved, so neither leaves an entry.
bool PreviewOperationService::changeTrimRect(const model::ImageID& id, int32_t itemID,
                                             const model::Rect& trim) {
    model::Rect current;
    if (!imageRootAccessor_.imageTrimRect(id, itemID, &current) || current == trim) {
        return false;
    }
    return history_->operateWithRecordHistory([&] {
        // The service answers with a bool, while the history works with result codes. A refused
        // rectangle becomes Nothing, which the comparison after the call turns back into false.
        return imageRoot_->changeTrimRect(id, itemID, trim) ? MQTResult::Success
                                                            : MQTResult::Nothing;
    }) == MQTResult::Success;
}

MQTResult
PreviewOperationService::importImageFileToCurrentSlot(const model::ImportFileData& files) {
    // As with the other imports here, the histories are cleared because the set of images changes
    // along with the layout. The result code of the service is what the lambda returns to the
    // history.
    return history_->operateWithClearAllHistories(
        [&] { return add_->importImageFileToCurrentSlot(files); });
}

MQTResult PreviewOperationService::importImageFiles(const model::ImportFileData& files,
                                                    const model::Point& point) {
    return history_->operateWithClearAllHistories(
        [&] { return add_->importImageFiles(files, point); });
}

MQTResult PreviewOperationService::importImageFileToSlot(const model::ImportFileData& files,
                                                         const model::Point& point) {
    return history_->operateWithClearAllHistories(
        [&] { return add_->importImageFileToSlot(files, point); });
}

// Goes to the image root service and takes no point, so the files are imported without being
// assigned to a slot. importImageFiles can also place them.
MQTResult PreviewOperationService::importImageFilesForImageRootImageUpdateService(
    const model::ImportFileData& files) {
    return history_->operateWithClearAllHistories(
        [&] { return imageRoot_->importImageFiles(files); });
}

MQTResult PreviewOperationService::assignThumbnailDropImage(const model::ThumbnailDataInt& data) {
    return history_->operateWithClearAllHistories(
        [&] { return add_->assignThumbnailDropImage(data); });
}

// The bool of the service travels through the history as Success or Nothing and is turned back by
// the comparison. Any other code the history might return also reads as false.
bool PreviewOperationService::addEmptyImageSlot(const model::Point& point) {
    return history_->operateWithClearAllHistories([&] {
        return add_->addEmptyImageSlot(point) ? MQTResult::Success : MQTResult::Nothing;
    }) == MQTResult::Success;
}

MQTResult PreviewOperationService::pasteCurrentImageSlot(const model::Point& point) {
    return history_->operateWithClearAllHistories(
        [&] { return slotCopy_->pasteCurrentImageSlot(point); });
}

// inTransaction is handed on unchanged and has no influence on the history, which is cleared in
// either case.
bool PreviewOperationService::arrangeAllSlotsOnCurrentPage(bool reorder, bool inTransaction) {
    return history_->operateWithClearAllHistories([&] {
        return slotModify_->arrangeAllSlotsOnCurrentPage(reorder, inTransaction)
                   ? MQTResult::Success
                   : MQTResult::Nothing;
    }) == MQTResult::Success;
}

// A plain query on the layout that touches no history.
bool PreviewOperationService::isSelectedCurrentImageSlot(unsigned long index) const {
    return layout_.isSelectedImageSlot(index);
}

// Goes straight to the layout service, so switching this option can't be undone through the
// history and doesn't clear it either.
void PreviewOperationService::setIsApplyAllSelectedImageSlot(bool all) {
    layoutUpdate_->setIsApplyAllSelectedImageSlot(all);
}

} // namespace qmk::application_service

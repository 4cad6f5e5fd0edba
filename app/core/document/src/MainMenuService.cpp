/*
 * Carries out main menu commands on the document by passing them to three services that it owns.
 * Slot edits, alignment and pasting go to the preview service, and undo and redo go to the history
 * service. Adding an empty slot with sorting combines two of them: the add service does the work
 * inside an operation of the history service.
 */
#include "qmk/core/document/MainMenuService.h"

#include "qmk/common/Point.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/image/PreviewOperationService.h"

#include <cassert>

namespace qmk::application_service {

MainMenuService::MainMenuService(std::unique_ptr<service::OperationHistoryService> history,
                                 std::unique_ptr<service::ImageSlotAddService> add,
                                 std::unique_ptr<PreviewOperationService> preview,
                                 const model::ILayoutAccessor& layout,
                                 const model::ILayoutCategoryAccessor& layoutCategory)
    : history_(std::move(history))
    , add_(std::move(add))
    , preview_(std::move(preview))
    , layout_(layout)
    , layoutCategory_(layoutCategory) {
    // The members are tested, not the parameters, which are empty after the moves above. The
    // methods use the services without a null test, so each must be given.
    assert(history_ && add_ && preview_ && "the container gives every service");
}

MainMenuService::~MainMenuService() = default;

void MainMenuService::rotateCurrentImageSlot(model::RotateOperation operation) {
    preview_->rotateCurrentImageSlot(operation);
}

void MainMenuService::changeCurrentImageSlotOrder(model::ZOrderOperation operation) {
    preview_->changeCurrentImageSlotZOrder(operation);
}

bool MainMenuService::addEmptyImageSlot(const model::Point& point) {
    return preview_->addEmptyImageSlot(point);
}

bool MainMenuService::addEmptyImageSlotAndSort() {
    // The history service takes an MQTResult, so the bool is translated on the way in and back on
    // the way out: false becomes Nothing, and the caller gets false again. Any result other than
    // Success, including one from the history service itself, also counts as not added.
    const MQTResult result = history_->operateWithClearAllHistories([this] {
        return add_->addEmptyImageSlotAndSort() ? MQTResult::Success : MQTResult::Nothing;
    });
    return result == MQTResult::Success;
}

MQTResult MainMenuService::pasteCurrentImageSlot(const model::Point& point) {
    return preview_->pasteCurrentImageSlot(point);
}

void MainMenuService::alignCenter() {
    preview_->alignCenter();
}

void MainMenuService::alignVerticalCenter() {
    preview_->alignVerticalCenter();
}

void MainMenuService::alignHorizontalCenter() {
    preview_->alignHorizontalCenter();
}

void MainMenuService::undo() {
    history_->undo();
}

void MainMenuService::redo() {
    history_->redo();
}

} // namespace qmk::application_service

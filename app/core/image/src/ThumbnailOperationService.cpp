#include "qmk/core/image/ThumbnailOperationService.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/image/ImageSlotAddService.h"

#include <cassert>

namespace qmk::application_service {

ThumbnailOperationService::ThumbnailOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::ImageSlotAddService> add)
    : history_(std::move(history))
    , add_(std::move(add)) {
    assert(history_ && add_ && "the container gives both services");
}

ThumbnailOperationService::~ThumbnailOperationService() = default;

MQTResult ThumbnailOperationService::changeThumbnailImageCount(const model::ImageID& id,
                                                               uint32_t count) {
    // The strip needs the slot service's answer to tell the user that the
    // image cannot be used that often; the history is emptied either way.
    return history_->operateWithClearAllHistories([this, copy = model::ImageID(id), count] {
        return add_->changeThumbnailImageCount(copy, count);
    });
}

} // namespace qmk::application_service

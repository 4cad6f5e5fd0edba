/*
 * Puts a slot resize beside the slot moves of a wrapped move service, so that both go through the
 * run method of OperationWrapper.
 */
#include "qmk/core/image/ImageSlotAdjustOperationService.h"

#include <cassert>

namespace qmk::application_service {

ImageSlotAdjustOperationService::ImageSlotAdjustOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::ImageSlotMoveService> move,
    std::unique_ptr<service::ImageSlotResizeService> resize)
    : OperationWrapper(std::move(history), std::move(move))
    , resize_(std::move(resize)) {
    // The parameter named history hides the method and has already been moved from, which is why
    // this-> is needed. The assert vanishes in builds with NDEBUG, so resizeCurrentImageSlot
    // checks resize_ again.
    assert(this->history() && wrapped() && resize_ && "the container gives every service");
}

ImageSlotAdjustOperationService::~ImageSlotAdjustOperationService() = default;

void ImageSlotAdjustOperationService::resizeCurrentImageSlot(int32_t value,
                                                             model::RectSizeType type,
                                                             bool ignoreAspect,
                                                             model::Corner corner) {
    if (!resize_) {
        return;
    }
    // The move service that run hands over is not used; the call goes through run for the handling
    // that the wrapper puts around it.
    run([&](service::ImageSlotMoveService&) {
        resize_->resizeCurrentImageSlot(value, type, ignoreAspect, corner);
    });
}

} // namespace qmk::application_service

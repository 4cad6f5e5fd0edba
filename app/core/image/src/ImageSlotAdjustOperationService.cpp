#include "qmk/core/image/ImageSlotAdjustOperationService.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/ImageSlotResizeService.h"

#include <cassert>

namespace qmk::application_service {

ImageSlotAdjustOperationService::ImageSlotAdjustOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::ImageSlotMoveService> move,
    std::unique_ptr<service::ImageSlotResizeService> resize)
    : history_(std::move(history))
    , move_(std::move(move))
    , resize_(std::move(resize)) {
    assert(history_ && move_ && resize_ && "the container gives every service");
}

ImageSlotAdjustOperationService::~ImageSlotAdjustOperationService() = default;

void ImageSlotAdjustOperationService::updateCurrentImageSlotMargin(int32_t value,
                                                                   model::MarginType type) {
    history_->continuousOperateWithRecordHistory([&] {
        move_->updateCurrentImageSlotMargin(value, type);
        return MQTResult::Success;
    });
}

void ImageSlotAdjustOperationService::moveCurrentImageSlotRect(int32_t value,
                                                               model::RectOriginType type) {
    history_->continuousOperateWithRecordHistory([&] {
        move_->moveCurrentImageSlotRect(value, type);
        return MQTResult::Success;
    });
}

void ImageSlotAdjustOperationService::moveCurrentImageSlotByRightMargin(int32_t value) {
    history_->continuousOperateWithRecordHistory([&] {
        move_->moveCurrentImageSlotByRightMargin(value);
        return MQTResult::Success;
    });
}

void ImageSlotAdjustOperationService::moveCurrentImageSlotByBottomMargin(int32_t value) {
    history_->continuousOperateWithRecordHistory([&] {
        move_->moveCurrentImageSlotByBottomMargin(value);
        return MQTResult::Success;
    });
}

void ImageSlotAdjustOperationService::resizeCurrentImageSlot(int32_t value,
                                                             model::RectSizeType type,
                                                             bool ignoreAspect,
                                                             model::Corner corner) {
    history_->continuousOperateWithRecordHistory([&] {
        resize_->resizeCurrentImageSlot(value, type, ignoreAspect, corner);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service

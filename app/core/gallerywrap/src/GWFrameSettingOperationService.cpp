#include "qmk/core/gallerywrap/GWFrameSettingOperationService.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/gallerywrap/GWFrameSettingUpdateService.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"

#include <cassert>

namespace qmk::application_service {

GWFrameSettingOperationService::GWFrameSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::GWFrameSettingUpdateService> frames,
    std::unique_ptr<service::GWImageRootImageUpdateService> images)
    : history_(std::move(history))
    , frames_(std::move(frames))
    , images_(std::move(images)) {
    assert(history_ && frames_ && images_ && "the container gives every service");
}

GWFrameSettingOperationService::~GWFrameSettingOperationService() = default;

MQTResult GWFrameSettingOperationService::clearing(const model::ModelOperation& change) {
    return history_->operateWithClearAllHistories(change);
}

MQTResult GWFrameSettingOperationService::changeCurrentImageSplit(
    const std::shared_ptr<model::GWImageSplitInfo>& split) {
    return clearing([&] { return frames_->changeCurrentImageSplit(split, *images_); });
}

MQTResult GWFrameSettingOperationService::changeCurrentFrameSize(
    const std::shared_ptr<model::GWFrameSizeInfo>& size) {
    return clearing([&] { return frames_->changeCurrentFrameSize(size, *images_); });
}

MQTResult GWFrameSettingOperationService::changeIsImageRotate90(bool rotate) {
    return clearing([&] { return frames_->changeIsImageRotate90(rotate, *images_); });
}

MQTResult GWFrameSettingOperationService::changeCurrentFrameThickness(
    const std::shared_ptr<model::GWFrameThicknessInfo>& thickness) {
    return clearing([&] { return frames_->changeCurrentFrameThickness(thickness, *images_); });
}

MQTResult GWFrameSettingOperationService::changeCurrentFrameThickness(int32_t thickness_100mm) {
    return clearing(
        [&] { return frames_->changeCurrentFrameThickness(thickness_100mm, *images_); });
}

MQTResult GWFrameSettingOperationService::changeIsUsingFoldingAmount(bool isUsing) {
    return clearing([&] { return frames_->changeIsUsingFoldingAmount(isUsing, *images_); });
}

MQTResult GWFrameSettingOperationService::changeFoldingAmount(int32_t amount_100mm) {
    return clearing([&] { return frames_->changeFoldingAmount(amount_100mm, *images_); });
}

MQTResult GWFrameSettingOperationService::changeCurrentFrameSideEffect(
    const std::shared_ptr<model::GWFrameSideEffectInfo>& effect) {
    return clearing([&] { return frames_->changeCurrentFrameSideEffect(effect, *images_); });
}

MQTResult GWFrameSettingOperationService::changeHasFoldLine(bool hasFoldLine) {
    return clearing([&] { return frames_->changeHasFoldLine(hasFoldLine, *images_); });
}

MQTResult GWFrameSettingOperationService::setDefaultSettings() {
    return clearing([&] { return frames_->setDefaultSettings(*images_); });
}

} // namespace qmk::application_service

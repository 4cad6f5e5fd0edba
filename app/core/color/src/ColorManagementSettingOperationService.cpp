#include "qmk/core/color/ColorManagementSettingOperationService.h"

#include "qmk/core/color/ColorManagementUpdateService.h"
#include "qmk/core/document/OperationHistoryService.h"

namespace qmk::application_service {

ColorManagementSettingOperationService::ColorManagementSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::ColorManagementUpdateService> colorManagement)
    : history_(std::move(history))
    , colorManagement_(std::move(colorManagement)) {}

ColorManagementSettingOperationService::~ColorManagementSettingOperationService() = default;

void ColorManagementSettingOperationService::operate(
    const std::function<void(service::ColorManagementUpdateService&)>& change) {
    history_->operateWithClearAllHistories([&] {
        change(*colorManagement_);
        return MQTResult::Success;
    });
}

void ColorManagementSettingOperationService::changeCurrentMatchingMethodIndex(int32_t index) {
    operate([&](auto& s) { s.updateCurrentMatchingMethodIndex(index); });
}

void ColorManagementSettingOperationService::changeIsUsingBlackPointCompensation(bool on) {
    operate([&](auto& s) { s.updateIsUsingBlackPointCompensation(on); });
}

void ColorManagementSettingOperationService::updateCorrectionData(
    const std::shared_ptr<model::CorrectionImageSetting>& setting,
    service::ImageRootImageUpdateService& images, service::LayoutSlotModifyService& slots,
    const std::function<void()>& done) {
    operate([&](auto& s) { s.updateCorrectionData(setting, images, slots, done); });
}

} // namespace qmk::application_service

// The colour management area's operations: the matching method, black
// point compensation and the HRP correction dialog's data, each emptying the
// undo history afterwards unless a snapshot is being applied.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::model {
class CorrectionImageSetting;
}

namespace qmk::service {
class ColorManagementUpdateService;
class ImageRootImageUpdateService;
class LayoutSlotModifyService;
class OperationHistoryService;
} // namespace qmk::service

namespace qmk::application_service {

class ColorManagementSettingOperationService {
public:
    ColorManagementSettingOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::ColorManagementUpdateService> colorManagement);
    ~ColorManagementSettingOperationService();

    void changeCurrentMatchingMethodIndex(int32_t index);
    void changeIsUsingBlackPointCompensation(bool on);
    // The completion (may be empty) runs inside the operation, before the
    // history is emptied.
    void updateCorrectionData(const std::shared_ptr<model::CorrectionImageSetting>& setting,
                              service::ImageRootImageUpdateService& images,
                              service::LayoutSlotModifyService& slots,
                              const std::function<void()>& done);

private:
    void operate(const std::function<void(service::ColorManagementUpdateService&)>& change);

    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::ColorManagementUpdateService> colorManagement_;
};

} // namespace qmk::application_service

// The colour management area's operations: the matching method, black
// point compensation and the HRP correction dialog's data, each emptying the
// undo history afterwards unless a snapshot is being applied.
#pragma once

#include "qmk/core/color/ColorManagementUpdateService.h"
#include "qmk/core/document/OperationWrapper.h"

#include <cstdint>
#include <memory>

namespace qmk::application_service {

class ColorManagementSettingOperationService
    : public OperationWrapper<service::ColorManagementUpdateService, UndoPolicy::ClearAll> {
public:
    // Both owned; without either an operation does nothing.
    ColorManagementSettingOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::ColorManagementUpdateService> colorManagement);

    // The area's names for the colour management service's updates.
    void changeCurrentMatchingMethodIndex(int32_t index) {
        run([&](auto& s) { s.updateCurrentMatchingMethodIndex(index); });
    }
    void changeIsUsingBlackPointCompensation(bool on) {
        run([&](auto& s) { s.updateIsUsingBlackPointCompensation(on); });
    }
    // (setting, images, slots, done): the completion (may be empty) runs
    // inside the operation, before the history is emptied.
    template <class... Args> auto updateCorrectionData(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateCorrectionData(std::forward<Args>(args)...);
        });
    }
};

} // namespace qmk::application_service

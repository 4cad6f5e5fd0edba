/*
 * Runs the soft proofing switch through the history's clearing operation, without first comparing
 * it with the current state.
 */
#include "qmk/core/color/ToolBarOperationService.h"

#include "qmk/color/IColorManagementModifier.h"
#include "qmk/core/document/OperationHistoryService.h"

#include <utility>

namespace qmk::application_service {

ToolBarOperationService::ToolBarOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    model::IColorManagementModifier& colorManagement)
    : history_(std::move(history))
    , colorManagement_(colorManagement) {}

// Defined here because the header only forward declares OperationHistoryService, and unique_ptr
// needs the complete type to delete it.
ToolBarOperationService::~ToolBarOperationService() = default;

void ToolBarOperationService::changeIsSoftProofing(bool on) {
    history_->operateWithClearAllHistories([&] {
        colorManagement_.changeIsSoftProofing(on);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service

/*
 * Hands the undo history and the colour management update service, both received as owned, on to
 * the operation wrapper base.
 */
#include "qmk/core/color/ColorManagementSettingOperationService.h"

namespace qmk::application_service {

ColorManagementSettingOperationService::ColorManagementSettingOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::ColorManagementUpdateService> colorManagement)
    : OperationWrapper(std::move(history), std::move(colorManagement)) {}

} // namespace qmk::application_service

/*
 * Hands ownership of the operation history and the marks update service to OperationWrapper; both
 * must be non-null.
 */
#include "qmk/core/layout/RegistrationMarksOperationService.h"

#include <cassert>

namespace qmk::application_service {

RegistrationMarksOperationService::RegistrationMarksOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::RegistrationMarksUpdateService> marks)
    : OperationWrapper(std::move(history), std::move(marks)) {
    // Reads the base class's accessors, since both parameters are already moved from.
    assert(this->history() && wrapped() && "the container gives both services");
}

} // namespace qmk::application_service

#include "qmk/core/layout/RegistrationMarksOperationService.h"

#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/core/layout/RegistrationMarksUpdateService.h"

#include <cassert>

namespace qmk::application_service {

RegistrationMarksOperationService::RegistrationMarksOperationService(
    std::unique_ptr<service::OperationHistoryService> history,
    std::unique_ptr<service::RegistrationMarksUpdateService> marks)
    : history_(std::move(history))
    , marks_(std::move(marks)) {
    assert(history_ && marks_ && "the container gives both services");
}

RegistrationMarksOperationService::~RegistrationMarksOperationService() = default;

void RegistrationMarksOperationService::updateIsUsingRegistrationMarks(
    bool isUsing, model::IRegistrationMarksModifier& owner) {
    history_->operateWithClearAllHistories([&] {
        marks_->updateIsUsingRegistrationMarks(isUsing, owner);
        return MQTResult::Success;
    });
}

void RegistrationMarksOperationService::updateRegistrationMarks(
    const std::shared_ptr<model::RegistrationMarks>& marks,
    model::IRegistrationMarksModifier& owner) {
    history_->operateWithClearAllHistories([&] {
        marks_->updateRegistrationMarks(marks, owner);
        return MQTResult::Success;
    });
}

} // namespace qmk::application_service

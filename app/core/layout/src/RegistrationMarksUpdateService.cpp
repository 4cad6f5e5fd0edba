/*
 * Changes registration marks on a modifier passed in by the caller, wrapping the change in a model
 * operation of the relation manager.
 */
#include "qmk/core/layout/RegistrationMarksUpdateService.h"

#include "qmk/layout/IRegistrationMarksModifier.h"

namespace qmk::service {

RegistrationMarksUpdateService::RegistrationMarksUpdateService(
    model::IModelRelationManager& relationManager)
    : relationManager_(relationManager) {}

void RegistrationMarksUpdateService::updateRegistrationMarks(
    const std::shared_ptr<model::RegistrationMarks>& marks,
    model::IRegistrationMarksModifier& target) {
    // Returns before operateModel, so empty marks open no operation and the target is not called.
    if (!marks) {
        return;
    }
    relationManager_.operateModel([&] {
        target.updateRegistrationMarks(marks);
        return MQTResult::Success;
    });
}

void RegistrationMarksUpdateService::updateIsUsingRegistrationMarks(
    bool isUsing, model::IRegistrationMarksModifier& target) {
    // isUsing is captured by reference, so the lambda has to run before this method returns.
    relationManager_.operateModel([&] {
        target.updateIsUsingRegistrationMarks(isUsing);
        return MQTResult::Success;
    });
}

} // namespace qmk::service

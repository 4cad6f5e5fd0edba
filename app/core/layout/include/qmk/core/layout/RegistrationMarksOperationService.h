// Registration marks on or off and their settings, for the owner the caller
// names (the layout or the gallery wrap's frame setting); each change
// empties the undo history afterwards. Made for one use by the application
// service container.
#pragma once

#include "qmk/core/document/OperationWrapper.h"
#include "qmk/core/layout/RegistrationMarksUpdateService.h"

#include <memory>

namespace qmk::application_service {

class RegistrationMarksOperationService
    : public OperationWrapper<service::RegistrationMarksUpdateService, UndoPolicy::ClearAll> {
public:
    // Neither may be null.
    RegistrationMarksOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::RegistrationMarksUpdateService> marks);

    // (bool isUsing, model::IRegistrationMarksModifier& owner)
    template <class... Args> auto updateIsUsingRegistrationMarks(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateIsUsingRegistrationMarks(std::forward<Args>(args)...);
        });
    }
    // (const std::shared_ptr<model::RegistrationMarks>&, model::IRegistrationMarksModifier& owner)
    template <class... Args> auto updateRegistrationMarks(Args&&... args) {
        return this->run([&](auto& service) {
            return service.updateRegistrationMarks(std::forward<Args>(args)...);
        });
    }
};

} // namespace qmk::application_service

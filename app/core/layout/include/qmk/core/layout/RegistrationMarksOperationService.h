// Registration marks on or off and their settings, for the owner the caller
// names (the layout or the gallery wrap's frame setting); each change
// empties the undo history afterwards. Made for one use by the application
// service container.
#pragma once

#include <memory>

namespace qmk::model {
class IRegistrationMarksModifier;
class RegistrationMarks;
} // namespace qmk::model

namespace qmk::service {
class OperationHistoryService;
class RegistrationMarksUpdateService;
} // namespace qmk::service

namespace qmk::application_service {

class RegistrationMarksOperationService {
public:
    // Neither may be null.
    RegistrationMarksOperationService(
        std::unique_ptr<service::OperationHistoryService> history,
        std::unique_ptr<service::RegistrationMarksUpdateService> marks);
    ~RegistrationMarksOperationService();

    void updateIsUsingRegistrationMarks(bool isUsing, model::IRegistrationMarksModifier& owner);
    void updateRegistrationMarks(const std::shared_ptr<model::RegistrationMarks>& marks,
                                 model::IRegistrationMarksModifier& owner);

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    std::unique_ptr<service::RegistrationMarksUpdateService> marks_;
};

} // namespace qmk::application_service

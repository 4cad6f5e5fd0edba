// The registration marks of whichever owner the caller names (the layout or
// the gallery wrap's frame setting), each change one model operation.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"

#include <memory>

namespace qmk::model {
class IRegistrationMarksModifier;
class RegistrationMarks;
} // namespace qmk::model

namespace qmk::service {

class RegistrationMarksUpdateService {
public:
    explicit RegistrationMarksUpdateService(model::IModelRelationManager& relationManager);

    // An empty pointer does nothing and opens no model operation.
    void updateRegistrationMarks(const std::shared_ptr<model::RegistrationMarks>& marks,
                                 model::IRegistrationMarksModifier& target);
    void updateIsUsingRegistrationMarks(bool isUsing, model::IRegistrationMarksModifier& target);

private:
    model::IModelRelationManager& relationManager_;
};

} // namespace qmk::service

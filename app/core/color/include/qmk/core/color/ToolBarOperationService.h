// The tool bar's operation service: soft proofing switched on or off as one
// model operation, the undo history emptied afterwards. Made for one use by
// the application service container.
#pragma once

#include <memory>

namespace qmk::model {
class IColorManagementModifier;
}

namespace qmk::service {
class OperationHistoryService;
}

namespace qmk::application_service {

// Not on the operation wrapper: it changes the colour management model the
// container lends it, not a service it owns.
class ToolBarOperationService {
public:
    // The history is owned and may not be null; the colour management is
    // not owned.
    ToolBarOperationService(std::unique_ptr<service::OperationHistoryService> history,
                            model::IColorManagementModifier& colorManagement);
    ~ToolBarOperationService();

    void changeIsSoftProofing(bool on);

private:
    std::unique_ptr<service::OperationHistoryService> history_;
    model::IColorManagementModifier& colorManagement_;
};

} // namespace qmk::application_service

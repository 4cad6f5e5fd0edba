/*
 * Forwards a changed setting to the view model's changedCheck(), run through
 * PresentationErrorGuard. The view model is held weakly, so this controller does not keep it
 * alive.
 */
#include "qmk/ui/shell/MQTColorManagementSettingsAreaObjectController.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"

namespace qmk::ui {

MQTColorManagementSettingsAreaObjectController::MQTColorManagementSettingsAreaObjectController(
    QObject* parent)
    : QObject(parent) {}

MQTColorManagementSettingsAreaObjectController::~MQTColorManagementSettingsAreaObjectController() =
    default;

void MQTColorManagementSettingsAreaObjectController::setContent(
    const std::shared_ptr<QMKObjectViewModel>& content) {
    // Content of another type casts to null, which clears the old content and turns
    // updateHRPSetting() into a no-op.
    content_ = std::dynamic_pointer_cast<QMKColorManagementSettingsAreaViewModel>(content);
}

void MQTColorManagementSettingsAreaObjectController::updateHRPSetting() {
    const auto area = content_.lock();
    if (!area) {
        return;
    }
    PresentationErrorGuard::run(area.get(), [&] { area->changedCheck(); });
}

} // namespace qmk::ui

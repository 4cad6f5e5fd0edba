/*
 * Watches two state keys of a print settings view model and hands each change back to it as an on
 * or off update. setContent() moves the observation to new content, and valueDidChange() does the
 * handing on.
 */
#include "qmk/ui/shell/MQTPrintSettingsAreaObjectController.h"

#include "qmk/ui/binding/PresentationErrorGuard.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"

namespace qmk::ui {

MQTPrintSettingsAreaObjectController::MQTPrintSettingsAreaObjectController(QObject* parent)
    : QObject(parent) {}

MQTPrintSettingsAreaObjectController::~MQTPrintSettingsAreaObjectController() {
    stopObserving();
}

void MQTPrintSettingsAreaObjectController::stopObserving() {
    // observed_ is only an address to compare; removal goes through the locked pointer, so a view
    // model already destroyed is never touched.
    if (const auto held = content_.lock(); held && held.get() == observed_) {
        held->removeObserver(*this, "usingCRPState");
        held->removeObserver(*this, "usingDRPState");
    }
    content_.reset();
    observed_ = nullptr;
}

void MQTPrintSettingsAreaObjectController::setContent(
    const std::shared_ptr<QMKObjectViewModel>& content) {
    const auto area = std::dynamic_pointer_cast<QMKPrintSettingsAreaViewModel>(content);
    // The expiry check matters because a new view model may lie at the address of a destroyed one
    // and would still need its observers.
    if (area && area.get() == observed_ && !content_.expired()) {
        return;
    }
    stopObserving();
    if (!area) {
        return;
    }
    content_ = area;
    observed_ = area.get();
    area->addObserver(*this, "usingCRPState");
    area->addObserver(*this, "usingDRPState");
}

void MQTPrintSettingsAreaObjectController::valueDidChange(QMKObjectViewModel& viewModel,
                                                          std::string_view key) {
    const auto area = content_.lock();
    if (!area || &viewModel != area.get() || handingOn_) {
        return;
    }
    const bool crp = key == "usingCRPState";
    if (!crp && key != "usingDRPState") {
        return;
    }
    const int32_t state = crp ? area->usingCRPState() : area->usingDRPState();
    // State 2 is not handed on; 0 becomes false and 1 becomes true.
    if (state == 2) {
        return;
    }
    // Changes reported while the update runs are ignored, so it cannot re-enter itself.
    handingOn_ = true;
    PresentationErrorGuard::run(area.get(), [&] {
        if (crp) {
            area->updateCRPSettings(state != 0);
        } else {
            area->updateDRPSettings(state != 0);
        }
    });
    handingOn_ = false;
}

} // namespace qmk::ui

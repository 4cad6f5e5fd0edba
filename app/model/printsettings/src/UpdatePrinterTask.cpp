// UpdatePrinterTask: the refresh on the controller's worker.
#include "qmk/printsettings/UpdatePrinterTask.h"

namespace qmk::model {

// Refreshes one registered printer on the worker, letting the registry ask during the work whether
// the task is being cancelled.
void UpdatePrinterTask::setParam(IAddPrinter* registry, int32_t printerIndex) {
    registry_ = registry;
    printerIndex_ = printerIndex;
}

void UpdatePrinterTask::cancelCallback(bool* cancel) const {
    if (cancel != nullptr) {
        *cancel = isCanceling();
    }
}

void UpdatePrinterTask::onExecute() {
    // A negative index must stop here, as the cast below would turn -1 into 4294967295.
    if (isCanceling() || registry_ == nullptr || printerIndex_ < 0) {
        return;
    }
    registry_->updatePrinter(static_cast<uint32_t>(printerIndex_),
                             [this](bool* cancel) { cancelCallback(cancel); });
}

} // namespace qmk::model

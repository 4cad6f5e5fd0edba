// RegisterPrinterWindowManager: one registration or refresh at a time.
#include "qmk/printsettings/RegisterPrinterWindowManager.h"

#include <utility>

namespace qmk::model {

// Keeps at most one registration or refresh and publishes its progress as properties. Starting an
// operation destroys the one before it, which stops its tasks, and builds the next on the current
// registry. The reports come back through lambdas that capture this object and end in the target
// printer and progress setters.
RegisterPrinterWindowManager::~RegisterPrinterWindowManager() {
    // A running operation holds its own share of the registry, so letting go here does not take
    // the adapter from its tasks.
    registry_.reset();
    operation_.reset();
}

std::shared_ptr<RegisterPrinterWindowManager> RegisterPrinterWindowManager::create() {
    return createInstance<RegisterPrinterWindowManager, RegisterPrinterWindowManagerBase>();
}

bool RegisterPrinterWindowManager::initialize(std::shared_ptr<IAddPrinter> registry) {
    if (!registry) {
        return false;
    }
    registry_ = std::move(registry);
    return true;
}

// A null registry leaves the current one in place. A new one counts from the next operation on, as
// a running operation keeps the adapter it was built with.
void RegisterPrinterWindowManager::setIAddPrinter(std::shared_ptr<IAddPrinter> registry) {
    if (registry) {
        registry_ = std::move(registry);
    }
}

void RegisterPrinterWindowManager::registerPrintersAsync(
    const std::vector<dp::discovery::PrinterInfo>& printers, std::function<void()> finished) {
    // Without this reset, the assignment below would build the new operation before destroying the
    // old one, and the two would overlap.
    operation_.reset();
    operation_ = std::make_unique<RegisterPrinterAsync>(registry_);
    operation_->registerPrinter(
        printers,
        [this](std::shared_ptr<dp::discovery::PrinterInfo> printer) {
            notifyRegisterPrinterStarted(std::move(printer));
        },
        std::move(finished),
        [this](unsigned char step, unsigned char steps) { progressCallbackFunc(step, steps); });
}

void RegisterPrinterWindowManager::updatePrinterAsync(int printerIndex,
                                                      std::function<void()> finished) {
    operation_.reset();
    operation_ = std::make_unique<RegisterPrinterAsync>(registry_);
    operation_->updatePrinter(printerIndex, std::move(finished));
}

void RegisterPrinterWindowManager::cancel() {
    if (operation_) {
        operation_->cancel();
    }
}

void RegisterPrinterWindowManager::notifyRegisterPrinterStarted(
    std::shared_ptr<dp::discovery::PrinterInfo> printer) {
    setTargetPrinterInfo(std::move(printer));
}

// A printer's first report is 0 of 0, sent by the task right after its started callback, so both
// values return to zero before that printer's own steps arrive.
void RegisterPrinterWindowManager::progressCallbackFunc(unsigned char step, unsigned char steps) {
    setCurrentProgressValue(step);
    setMaxProgressValue(steps);
}

} // namespace qmk::model

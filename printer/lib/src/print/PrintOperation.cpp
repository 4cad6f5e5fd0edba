// The print entry: a controller per print.
#include "dp/print/PrintOperation.h"

#include "dp/print/PrintOperationController.h"
#include "dp/print/PrinterManager.h"

#include <new>

namespace dp::print {

PrintOperation::PrintOperation()
    : PrintOperation(PrinterManager::instance()) {}

PrintOperation::PrintOperation(PrinterManager& printers, std::shared_ptr<LaunchClock> clock)
    : printers_(printers)
    , clock_(std::move(clock)) {}

PrintOperation::~PrintOperation() = default;

// The old controller goes first and the new one is kept only when its set-up succeeds, so after a
// failure startPrint() returns ResultObjectMissing and does not print with earlier parameters.
Result PrintOperation::initialize(const PrintOperationParams& params) {
    controller_.reset();
    std::shared_ptr<PrintOperationController> controller(
        new (std::nothrow) PrintOperationController(printers_, clock_));
    if (!controller) {
        return ResultOperationFailed;
    }
    const Result result = controller->initialize(params);
    if (result == ResultSuccess) {
        controller_ = std::move(controller);
    }
    return result;
}

// Needs a successful initialize(); the controller stays afterwards, so its result does not end the
// object's use.
Result PrintOperation::startPrint() {
    if (!controller_) {
        return ResultObjectMissing;
    }
    return controller_->startPrint();
}

} // namespace dp::print

// PrintOperationTask: the job on the worker, its relays and its result.
#include "qmk/printsettings/PrintOperationTask.h"

#include "dp/print/PrintOperation.h"
#include "dp/print/PrinterManager.h"

#include <utility>

namespace qmk::model {

namespace {
constexpr dp::Result kPrintTaskLibraryCancel = 100006;
constexpr dp::Result kPrintTaskLibraryDiskFull = 35;
} // namespace

PrintOperationTask::PrintOperationTask(PrintJobRunner runner)
    : runner_(std::move(runner)) {}

PrintJobRunner PrintOperationTask::libraryRunner(dp::print::PrinterManager& printers) {
    return [&printers](const dp::print::PrintOperationParams& params) -> dp::Result {
        dp::print::PrintOperation operation(printers);
        const dp::Result prepared = operation.initialize(params);
        if (prepared != 0) {
            return prepared;
        }
        return operation.startPrint();
    };
}

MQTResult PrintOperationTask::toTaskResult(dp::Result result) {
    switch (result) {
    case 0:
        return MQTResultSuccess;
    case kPrintTaskLibraryCancel:
        return MQTResultCancel;
    case kPrintTaskLibraryDiskFull:
        return kResultDiskFull;
    default:
        return kResultPrintFailed;
    }
}

void PrintOperationTask::setParam(const dp::print::PrintOperationParams& params) {
    params_ = std::make_shared<dp::print::PrintOperationParams>(params);
    startPageCallback_ = std::move(params_->startPagePrintCallback);
    params_->startPagePrintCallback = [this](int pageNumber) {
        startPagePrintCallbackRelay(pageNumber);
    };
    params_->progressCallback = [this](unsigned char value) { progressCallbackRelay(value); };
}

void PrintOperationTask::startPagePrintCallbackRelay(int pageNumber) {
    currentPage_.store(pageNumber);
    if (startPageCallback_) {
        startPageCallback_(pageNumber);
    }
}

void PrintOperationTask::progressCallbackRelay(unsigned char value) {
    progress_.store(value);
    stepOne();
}

void PrintOperationTask::onExecute() {
    currentPage_.store(0);
    progress_.store(0);
    if (!runner_ || !params_) {
        result_.store(kResultPrintFailed);
        return;
    }
    result_.store(toTaskResult(runner_(*params_)));
}

} // namespace qmk::model

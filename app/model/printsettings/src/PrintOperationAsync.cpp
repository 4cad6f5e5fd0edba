// PrintOperationAsync: one print's task, its controller and the reports on
// the main thread.
#include "qmk/printsettings/PrintOperationAsync.h"

#include "qmk/common/TaskController.h"

#include "dp/print/PrinterManager.h"

#include <utility>

namespace qmk::model {

PrintOperationAsync::PrintOperationAsync()
    : PrintOperationAsync(dp::print::PrinterManager::instance()) {}

PrintOperationAsync::PrintOperationAsync(dp::print::PrinterManager& printers)
    : PrintOperationAsync(PrintOperationTask::libraryRunner(printers),
                          PrintOperationTask::libraryPrinterCheck(printers)) {}

PrintOperationAsync::PrintOperationAsync(PrintJobRunner runner, PrinterCheck check)
    : runner_(std::move(runner))
    , check_(std::move(check))
    , controller_(std::make_shared<common::QueuingTaskController>()) {}

// The controller is stopped before anything else goes, because it was given plain pointers to this
// object and to the task. Callbacks and task are released only after that.
PrintOperationAsync::~PrintOperationAsync() {
    if (controller_) {
        controller_->stop();
    }
    finishedCallback_ = nullptr;
    pageCallback_ = nullptr;
    progressCallback_ = nullptr;
    task_.reset();
    controller_.reset();
}

void PrintOperationAsync::startPrintAsync(const dp::print::PrintOperationParams& params,
                                          std::function<void(int)> pageCallback,
                                          std::function<void(MQTResult)> finishedCallback) {
    finishedCallback_ = std::move(finishedCallback);
    task_ = std::make_shared<PrintOperationTask>(runner_, check_);
    pageCallback_ = std::move(pageCallback);
    // Taken from the caller's params because setParam replaces the progress callback in the task's
    // copy with its own relay and does not forward to the original.
    progressCallback_ = params.progressCallback;
    task_->setParam(params);
    // Passes plain pointers and hands over no ownership; task_ keeps the task alive during the
    // run.
    controller_->runAsync(this, task_.get());
}

void PrintOperationAsync::cancel() {
    controller_->cancelAll();
}

bool PrintOperationAsync::isCanceling() const {
    return controller_->isCancelingExecutingTask();
}

void PrintOperationAsync::onTaskProgress(common::ITask* task) {
    auto* print = dynamic_cast<PrintOperationTask*>(task);
    if (print == nullptr) {
        return;
    }
    // Both values are read from the task at the time of the report, so the page callback runs with
    // each progress report and may get the same page number several times.
    const int page = print->currentPageNumber();
    const unsigned char progress = print->progressValue();
    if (pageCallback_) {
        pageCallback_(page);
    }
    if (progressCallback_) {
        progressCallback_(progress);
    }
}

void PrintOperationAsync::onTaskFinished(common::ITask* task) {
    auto* print = dynamic_cast<PrintOperationTask*>(task);
    if (print == nullptr) {
        return;
    }
    MQTResult result = print->result();
    // A job can end successfully although a cancel was requested, and this is then reported as
    // Cancel. A failure keeps its own result.
    if (result == MQTResult::Success && print->isCanceled()) {
        result = MQTResult::Cancel;
    }
    if (finishedCallback_) {
        finishedCallback_(result);
    }
}

} // namespace qmk::model

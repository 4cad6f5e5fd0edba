// RegisterPrinterTask: reading one printer on the worker and its reports.
#include "qmk/printsettings/RegisterPrinterTask.h"

#include <chrono>
#include <utility>

namespace qmk::model {

namespace {
// How long the worker waits for the main thread to handle the last report.
constexpr std::chrono::seconds kRegisterProgressWait{10};
} // namespace

void RegisterPrinterTask::setParam(IAddPrinter* adapter, const dp::discovery::PrinterInfo& printer,
                                   StartedCallback started, ProgressCallback progress,
                                   InfoCallback made) {
    adapter_ = adapter;
    printer_ = std::make_shared<dp::discovery::PrinterInfo>(printer);
    started_ = std::move(started);
    progress_ = std::move(progress);
    made_ = std::move(made);
}

void RegisterPrinterTask::progressCallback(unsigned char step, unsigned char steps) {
    step_.store(step);
    steps_.store(steps);
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        progressPending_.store(true);
    }
    stepOne();
}

void RegisterPrinterTask::cancelCallback(bool* cancel) const {
    if (cancel != nullptr) {
        *cancel = isCanceling();
    }
}

void RegisterPrinterTask::clearProgressPending() {
    {
        std::lock_guard<std::mutex> lock(pendingMutex_);
        progressPending_.store(false);
    }
    pendingHandled_.notify_all();
}

void RegisterPrinterTask::onProgress() {
    if (started_) {
        auto started = std::move(started_);
        started_ = nullptr;
        started(printer_);
        if (progress_) {
            progress_(0, 0);
        }
        return;
    }
    if (progress_) {
        progress_(step_.load(), steps_.load());
    }
    clearProgressPending();
}

void RegisterPrinterTask::onExecute() {
    if (isCanceling() || adapter_ == nullptr) {
        return;
    }
    stepOne();
    const auto info = adapter_->createAdditionalPrinterInfo(
        *printer_, [this](bool* cancel) { cancelCallback(cancel); },
        [this](unsigned char step, unsigned char steps) { progressCallback(step, steps); });
    {
        // A report the controller did not hand on (the task was being
        // cancelled) is never handled: the wait ends at the cancel.
        std::unique_lock<std::mutex> lock(pendingMutex_);
        pendingHandled_.wait_for(lock, kRegisterProgressWait, [this] {
            return isCanceling() || !hasCallback() || !progressPending_.load();
        });
    }
    if (info && made_) {
        made_(info);
    }
}

} // namespace qmk::model

// PrintOperationTask: the job on the worker, its relays and its result.
#include "qmk/printsettings/PrintOperationTask.h"

#include "dp/PrintSettingEnums.h"
#include "dp/Result.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/PrintServiceAccessor.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/print/PrintOperation.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

#include <utility>

namespace qmk::model {

namespace {

// The printer library's cancel callback: the print's own cancel request.
int printCheckCanceled(void* param) {
    const auto* canceling = static_cast<const std::function<bool()>*>(param);
    // Tests for a null pointer and for an empty function first, since calling an empty
    // std::function throws.
    return canceling != nullptr && *canceling && (*canceling)() ? 1 : 0;
}
} // namespace

PrintOperationTask::PrintOperationTask(PrintJobRunner runner, PrinterCheck check)
    : runner_(std::move(runner))
    , check_(std::move(check)) {}

PrinterCheck PrintOperationTask::libraryPrinterCheck(dp::print::PrinterManager& printers) {
    // Captures the manager by reference, so the manager must outlive the returned check.
    return [&printers](const std::function<bool()>& canceling) -> MQTResult {
        const auto settings = printers.currentPrinter();
        // Without a current printer there is nothing to ask, so the check lets the job go on.
        if (!settings) {
            return MQTResult::Success;
        }
        dp::discovery::CommunicationOption option;
        // One retry after a time-out: the user waits behind the progress
        // window, and a printer that did not answer twice is told at once.
        option.setConnectRetry(dp::discovery::RetrySetting(1, 1));
        option.setCancelCallbackFunc(&printCheckCanceled);
        // The library takes an untyped pointer, hence the cast; printCheckCanceled turns it back
        // into a const pointer. It refers to the caller's function, which lives until this check
        // returns.
        option.setCancelCallbackParam(const_cast<std::function<bool()>*>(&canceling));
        dp::discovery::PrintStatusInfo status;
        dp::discovery::PrintServiceAccessor service(settings->printerInfo());
        const dp::Result fetched = service.fetchStatus(option, &status, {});
        if (fetched != 0) {
            // A cancelled query also ends with an error code, so the cancel request is looked at
            // first to tell it from a real communication failure.
            return canceling && canceling() ? MQTResult::Cancel : MQTResult::PrinterCommunication;
        }
        return status.status == dp::discovery::PrintServiceStatus::Stopped
                   ? MQTResult::PrinterStopped
                   : MQTResult::Success;
    };
}

PrintJobRunner PrintOperationTask::libraryRunner(dp::print::PrinterManager& printers) {
    return [&printers](const dp::print::PrintOperationParams& params) -> dp::Result {
        dp::print::PrintOperation operation(printers);
        const dp::Result prepared = operation.initialize(params);
        // A job that could not be prepared is never started, and the code from initialize becomes
        // the result.
        if (prepared != 0) {
            return prepared;
        }
        return operation.startPrint();
    };
}

// Judges the outcome of a whole job more coarsely than DpResult::toMQTResult: apart from cancel
// and a full disk, every error is PrintFailed.
MQTResult PrintOperationTask::toTaskResult(dp::Result result) {
    switch (result) {
    case 0:
        return MQTResult::Success;
    case dp::ResultCancelled:
        return MQTResult::Cancel;
    case dp::ResultDiskFull:
        return MQTResult::DiskFull;
    default:
        return MQTResult::PrintFailed;
    }
}

void PrintOperationTask::setParam(const dp::print::PrintOperationParams& params) {
    // Works on a copy, so moving out and replacing callbacks below leaves the caller's params
    // alone.
    params_ = std::make_shared<dp::print::PrintOperationParams>(params);
    // Must come before the next assignment, which would otherwise overwrite the caller's callback.
    // The relay calls it later. Both relays capture this, so the copied params must not be used
    // after the task is gone.
    startPageCallback_ = std::move(params_->startPagePrintCallback);
    params_->startPagePrintCallback = [this](int pageNumber) {
        startPagePrintCallbackRelay(pageNumber);
    };
    params_->progressCallback = [this](unsigned char value) { progressCallbackRelay(value); };
}

void PrintOperationTask::startPagePrintCallbackRelay(int pageNumber) {
    // The page is stored before the caller's callback runs, so currentPageNumber already gives the
    // new page inside it.
    currentPage_.store(pageNumber);
    if (startPageCallback_) {
        startPageCallback_(pageNumber);
    }
}

void PrintOperationTask::progressCallbackRelay(unsigned char value) {
    // Stored before the step is signalled, so that a reader reacting to the step finds the new
    // value.
    progress_.store(value);
    stepOne();
}

void PrintOperationTask::onExecute() {
    currentPage_.store(0);
    progress_.store(0);
    if (!runner_ || !params_) {
        result_.store(MQTResult::PrintFailed);
        return;
    }
    if (check_) {
        const MQTResult ready = check_([this] { return isCanceling(); });
        // Any answer but Success ends the task with that answer, and the runner is not called. A
        // stopped printer thus gives PrinterStopped without a job being prepared.
        if (ready != MQTResult::Success) {
            result_.store(ready);
            return;
        }
    }
    result_.store(toTaskResult(runner_(*params_)));
}

} // namespace qmk::model

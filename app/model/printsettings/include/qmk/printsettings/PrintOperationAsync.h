// One print on a worker thread of its own: the print model makes one for
// every print. Progress reports arrive on the main thread as the page
// number of the page the library started last, then the progress value;
// the outcome arrives once, on the main thread, through the finished
// callback (16 when the print was cancelled, see PrintOperationTask for the
// others). Destroying it cancels the print and waits for its end, serving
// the main loop meanwhile.
#pragma once

#include "qmk/common/ITask.h"
#include "qmk/printsettings/PrintOperationTask.h"
#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>

namespace qmk::common {
class QueuingTaskController;
}

namespace qmk::model {

class PrintOperationAsync : public common::ITaskCallback {
public:
    // On the process-wide printer manager; the printer is asked whether it
    // can take the print before each job.
    PrintOperationAsync();
    explicit PrintOperationAsync(dp::print::PrinterManager& printers);
    // Jobs run by the given runner instead of the printer library, after the
    // given check when there is one.
    explicit PrintOperationAsync(PrintJobRunner runner, PrinterCheck check = {});
    ~PrintOperationAsync() override;
    PrintOperationAsync(const PrintOperationAsync&) = delete;
    PrintOperationAsync& operator=(const PrintOperationAsync&) = delete;

    // Main thread; queues the print and returns at once. One print for each
    // object.
    void startPrintAsync(const dp::print::PrintOperationParams& params,
                         std::function<void(int)> pageCallback,
                         std::function<void(MQTResult)> finishedCallback);
    // Requests cancellation; the print's callbacks see it through
    // isCanceling (any thread).
    void cancel();
    bool isCanceling() const;

    void onTaskProgress(common::ITask* task) override;
    void onTaskFinished(common::ITask* task) override;

private:
    PrintJobRunner runner_;
    PrinterCheck check_;
    std::shared_ptr<common::QueuingTaskController> controller_;
    std::shared_ptr<PrintOperationTask> task_;
    std::function<void(MQTResult)> finishedCallback_;
    std::function<void(int)> pageCallback_;
    std::function<void(unsigned char)> progressCallback_;
};

} // namespace qmk::model

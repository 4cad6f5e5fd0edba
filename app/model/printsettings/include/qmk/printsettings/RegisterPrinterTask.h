// The registration of one found printer as a queued task: its start (with
// progress 0 of 0) and the library's progress reach the main thread; the
// information read from the printer goes to the owner on the worker. After
// reading, the task waits (up to ten seconds) until the main thread has
// handled the last progress report.
#pragma once

#include "qmk/common/TaskBase.h"
#include "qmk/printsettings/IAddPrinter.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace qmk::model {

class RegisterPrinterTask : public common::QueuingTaskBase {
public:
    using StartedCallback = std::function<void(std::shared_ptr<dp::discovery::PrinterInfo>)>;
    using ProgressCallback = std::function<void(unsigned char step, unsigned char steps)>;
    using InfoCallback =
        std::function<void(const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>&)>;

    void setParam(IAddPrinter* adapter, const dp::discovery::PrinterInfo& printer,
                  StartedCallback started, ProgressCallback progress, InfoCallback made);
    std::shared_ptr<dp::discovery::PrinterInfo> printerInfo() const { return printer_; }

    // Worker thread, during the reading.
    void progressCallback(unsigned char step, unsigned char steps);
    void cancelCallback(bool* cancel) const;
    // Main thread: the start the first time, the latest progress after that.
    void onProgress();

protected:
    void onExecute() override;

private:
    void clearProgressPending();

    IAddPrinter* adapter_ = nullptr;
    std::shared_ptr<dp::discovery::PrinterInfo> printer_;
    StartedCallback started_;
    ProgressCallback progress_;
    InfoCallback made_;
    std::atomic<unsigned char> step_{0};
    std::atomic<unsigned char> steps_{0};
    // Set on the worker, read and cleared on the main thread.
    std::atomic<bool> progressPending_{false};
    std::mutex pendingMutex_;
    std::condition_variable pendingHandled_;
};

} // namespace qmk::model

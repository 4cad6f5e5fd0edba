// The registration of found printers, one queued task each on a worker
// thread of its own: each start and every progress report arrive on the main
// thread; the printers read successfully are added together once the last
// task has ended, then the finished callback runs. A cancel adds nothing and
// reports nothing. Destroying it during a registration adds the printers
// read so far but calls none of its callbacks any more. It also runs the
// refresh of one registered printer.
#pragma once

#include "qmk/common/ITask.h"
#include "qmk/printsettings/IAddPrinter.h"
#include "qmk/printsettings/RegisterPrinterTask.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qmk::common {
class QueuingTaskController;
}

namespace qmk::model {

class UpdatePrinterTask;

class RegisterPrinterAsync : public common::ITaskCallback {
public:
    enum class Status : int32_t {
        Idle = 0,
        Registering = 1,
        Finished = 2,
        Canceled = 3,
    };

    explicit RegisterPrinterAsync(std::shared_ptr<IAddPrinter> adapter);
    ~RegisterPrinterAsync() override;
    RegisterPrinterAsync(const RegisterPrinterAsync&) = delete;
    RegisterPrinterAsync& operator=(const RegisterPrinterAsync&) = delete;

    // Main thread; without an adapter or printers nothing starts and no
    // callback runs.
    void registerPrinter(const std::vector<dp::discovery::PrinterInfo>& printers,
                         RegisterPrinterTask::StartedCallback started,
                         std::function<void()> finished,
                         RegisterPrinterTask::ProgressCallback progress);
    // Without an adapter nothing starts and the callback never runs.
    void updatePrinter(int printerIndex, std::function<void()> updateFinished);
    // Stops every task and waits for them, serving the main loop; nothing is
    // added and the finished callback does not run.
    void cancel();
    Status status() const { return status_; }
    // After the registration: a printer the registry could not store, with
    // the first file it could not write and the system's error number
    // (empty and 0 when not known).
    bool isRegistrationRefused() const { return refused_; }
    const std::string& refusedFile() const { return refusedFile_; }
    int refusedError() const { return refusedError_; }

    // Worker thread.
    void additionalPrinterInfoMadeCallback(
        const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info);

    void onTaskProgress(common::ITask* task) override;
    void onTaskFinished(common::ITask* task) override;

private:
    void addCollectedPrinters();

    std::shared_ptr<IAddPrinter> adapter_;
    std::shared_ptr<common::QueuingTaskController> controller_;
    std::deque<std::shared_ptr<RegisterPrinterTask>> tasks_;
    std::shared_ptr<UpdatePrinterTask> updateTask_;
    std::function<void()> finished_;
    std::function<void()> updateFinished_;
    std::vector<std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>> collected_;
    Status status_ = Status::Idle;
    bool refused_ = false;
    std::string refusedFile_;
    int refusedError_ = 0;
    // Set while the destructor stops the tasks: no callback runs then.
    bool destroying_ = false;
    std::mutex collectedMutex_;
};

} // namespace qmk::model

// RegisterPrinterAsync: the registration tasks, their results and the end
// of a registration or a refresh.
#include "qmk/printsettings/RegisterPrinterAsync.h"

#include "qmk/common/TaskController.h"
#include "qmk/platform/AtomicFile.h"
#include "qmk/printsettings/UpdatePrinterTask.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace qmk::model {

// Registers printers as tasks on a queuing controller and adds them to the adapter once the last
// task has ended. A task's result goes through additionalPrinterInfoMadeCallback into collected_,
// which collectedMutex_ guards; onTaskFinished drops the ended task and, when none is left, adds
// the collected printers and calls the finished callback. A refresh goes through updateTask_
// instead and leaves status_ alone. The tasks work on a raw adapter pointer, which adapter_ keeps
// alive.
RegisterPrinterAsync::RegisterPrinterAsync(std::shared_ptr<IAddPrinter> adapter)
    : controller_(std::make_shared<common::QueuingTaskController>()) {
    if (adapter) {
        adapter_ = std::move(adapter);
    }
}

RegisterPrinterAsync::~RegisterPrinterAsync() {
    // The owner may be halfway gone or starting the next registration: the
    // printers read so far are still added, but nobody is called back.
    destroying_ = true;
    // The stop comes before the members are released: the controller was given raw task pointers,
    // and an end reported during the stop still needs tasks_, collected_ and adapter_.
    if (controller_) {
        controller_->stop();
    }
    finished_ = nullptr;
    updateFinished_ = nullptr;
    tasks_.clear();
    updateTask_.reset();
    controller_.reset();
}

void RegisterPrinterAsync::registerPrinter(const std::vector<dp::discovery::PrinterInfo>& printers,
                                           RegisterPrinterTask::StartedCallback started,
                                           std::function<void()> finished,
                                           RegisterPrinterTask::ProgressCallback progress) {
    finished_ = std::move(finished);
    // Without an adapter or printers no task is started, so no end arrives and the finished
    // callback is not called.
    if (!adapter_ || printers.empty()) {
        return;
    }
    for (const dp::discovery::PrinterInfo& printer : printers) {
        auto task = std::make_shared<RegisterPrinterTask>();
        task->setParam(
            adapter_.get(), printer, started, progress,
            [this](const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info) {
                additionalPrinterInfoMadeCallback(info);
            });
        // tasks_ owns the task, while the controller gets a raw pointer, so the task must be
        // stored before it is run.
        tasks_.push_back(task);
        status_ = Status::Registering;
        controller_->runAsync(this, task.get());
    }
}

void RegisterPrinterAsync::updatePrinter(int printerIndex, std::function<void()> updateFinished) {
    updateFinished_ = std::move(updateFinished);
    if (!adapter_) {
        return;
    }
    updateTask_ = std::make_shared<UpdatePrinterTask>();
    updateTask_->setParam(adapter_.get(), printerIndex);
    controller_->runAsync(this, updateTask_.get());
}

void RegisterPrinterAsync::cancel() {
    if (status_ == Status::Registering) {
        // Set before the stop, so that an end reported while stopping finds Canceled and neither
        // adds printers nor calls back.
        status_ = Status::Canceled;
    }
    controller_->stop();
    std::lock_guard<std::mutex> lock(collectedMutex_);
    collected_.clear();
}

void RegisterPrinterAsync::additionalPrinterInfoMadeCallback(
    const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info) {
    if (!info) {
        return;
    }
    std::lock_guard<std::mutex> lock(collectedMutex_);
    collected_.push_back(info);
}

void RegisterPrinterAsync::onTaskProgress(common::ITask* task) {
    if (destroying_) {
        return;
    }
    // The refresh task fails this cast, so its progress is ignored.
    if (auto* registration = dynamic_cast<RegisterPrinterTask*>(task)) {
        registration->onProgress();
    }
}

void RegisterPrinterAsync::addCollectedPrinters() {
    std::lock_guard<std::mutex> lock(collectedMutex_);
    // Taken before the first add, so that firstFailureSince looks at the saves of this batch and
    // not at an earlier failure.
    const unsigned long long saves = platform::AtomicFile::saveCount();
    for (const auto& info : collected_) {
        if (adapter_->addPrinter(info) != dp::ResultSuccess) {
            refused_ = true;
        }
    }
    collected_.clear();
    // The store's files are written here, on this thread.
    if (const auto refused =
            refused_ ? platform::AtomicFile::firstFailureSince(saves) : std::nullopt) {
        refusedFile_ = refused->path;
        refusedError_ = refused->error;
    }
}

void RegisterPrinterAsync::onTaskFinished(common::ITask* task) {
    if (updateTask_ && task == updateTask_.get()) {
        // A local copy survives even if the callback starts another operation and the owner
        // destroys this object.
        auto finished = destroying_ ? nullptr : updateFinished_;
        updateTask_.reset();
        if (finished) {
            finished();
        }
        return;
    }
    const auto at = std::find_if(tasks_.begin(), tasks_.end(),
                                 [task](const auto& held) { return held.get() == task; });
    if (at == tasks_.end()) {
        return;
    }
    // With three printers, the first two ends return just below and the third goes on to add all
    // that was collected.
    tasks_.erase(at);
    if (!tasks_.empty()) {
        return;
    }
    // The status decides what follows: Registering adds the printers, Canceled skips both the
    // adding and the callback. During destruction a registration is still added, but destroying_
    // holds the callback back.
    const Status was = status_;
    status_ = Status::Finished;
    if (was == Status::Registering) {
        addCollectedPrinters();
    }
    if (was != Status::Canceled && !destroying_ && finished_) {
        finished_();
    }
}

} // namespace qmk::model

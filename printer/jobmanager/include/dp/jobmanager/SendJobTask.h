// Sends one spooled job folder to its printer: picks the network or USB
// send from "print.job", waits for the producer to finish (START), sends
// every data file once per copy, polls the printer where it keeps no job
// queue, and keeps two statuses in step: the job's entry in the send job
// list and the send status in "print.job". A run ends by deleting the
// folder (sent), leaving only "print.job" and its lock (canceled), or
// marking the job suspended, busy or failed.
#pragma once

#include "dp/jobfile/PrintJobInfo.h"
#include "dp/jobmanager/SendJobInfo.h"
#include "dp/jobmanager/SendJobResult.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace dp {

class FileMonitor;
class PrintJobFileManager;
class SendJobOperation;

class SendJobTask {
public:
    // Pass intervals and time-outs of the waits, in seconds (0: none).
    static constexpr unsigned kReadDataInterval = 5;
    static constexpr unsigned kReadDataTimeout = 30;
    static constexpr unsigned kNextJobInterval = 5;
    static constexpr unsigned kChangeStatusInterval = 5;
    static constexpr unsigned kChangeStatusTimeout = 7200;
    static constexpr unsigned kPollInterval = 4;
    static constexpr unsigned kPrintCompTimeout = 1200;

    explicit SendJobTask(std::string jobDirectory);
    SendJobTask(const SendJobTask&) = delete;
    SendJobTask& operator=(const SendJobTask&) = delete;
    // Stops watching; releases the operation, the file manager and the watcher.
    ~SendJobTask();

    // The file manager and the watcher; SJ_NOT_INITIALIZED without them.
    SJ_RESULT initialize();
    // Sends the job; the result files the task (SJ_SUSPENDED: suspended;
    // anything but SJ_SUCCESS and SJ_CANCELED: failed). A cancel that comes
    // before the run writes its last status ends it SJ_CANCELED, whatever
    // the run met; one that comes after leaves the run's result, and the
    // task isCanceled.
    SJ_RESULT run();
    // From any thread: ends the run at its next step, the job CANCELING and
    // "print.job" CANCEL.
    void cancel();
    // SUSPENDING; false when the status refuses it (while sending).
    bool requestSuspend();
    // SUSPENDED (through SUSPENDING when not requested yet).
    bool suspend();
    // WAITING and START again; false for a job that failed or is not listed.
    bool resume();

    bool isEqual(const std::string& path) const { return jobDirectory_ == path; }
    const std::string& jobDirectory() const { return jobDirectory_; }
    bool isCanceled() const { return canceled_; }

    // The job's list entry; SJ_FAILED when it is not listed.
    static SJ_RESULT getJobInfo(const std::string& path, SendJobInfo* info);
    // The entry's status: SJ_STATUS_REFUSED for a change the table refuses.
    SJ_RESULT updateStatus(SendJobTaskStatus status);
    // The send status in "print.job", changed under one hold of its lock.
    SJ_RESULT updateStatus(PrintJobInfo::SendStatus status);
    static bool canStatusChange(SendJobTaskStatus from, SendJobTaskStatus to);
    static bool canStatusChange(PrintJobInfo::SendStatus from, PrintJobInfo::SendStatus to);
    static SendJobTaskStatus convertFromSendStatus(PrintJobInfo::SendStatus status);
    // The watcher's report of a change of "print.job".
    void notifyJobFileChanged(const std::string& path);
    // Deletes all but "print.job" and its lock file, then CANCELED.
    SJ_RESULT cleanupJobData();
    // Whether the end data file is there.
    bool isJobDataComplete() const;
    // The network or USB operation for the job's port, on its address
    // (link-local IPv6 with "%" and the scope id); connects nothing.
    SJ_RESULT createSendJobOperation();
    // The operation of the current run; null outside one.
    const std::shared_ptr<SendJobOperation>& operation() const { return operation_; }

private:
    using Predicate = std::function<bool(SJ_RESULT*)>;

    SJ_RESULT runMain();
    SJ_RESULT startSendJob();
    SJ_RESULT waitForSendReady();
    // One copy of the job; description is the job's Description, read once
    // for the run, by which the printer reports the job. Once the last copy
    // is on the printer, the job folder is marked so (before the wait for
    // its completion).
    SJ_RESULT sendJobData(const std::string& description, bool lastCopy);
    // Asks the predicate every interval until it answers true; wakeOnSpool:
    // a change in the job folder asks it again at once (a wait on what the
    // producer writes), else only the interval does (a wait on the printer).
    SJ_RESULT waitForProc(unsigned intervalSeconds, unsigned timeoutSeconds,
                          const Predicate& predicate, bool wakeOnSpool = false);
    SJ_RESULT waitForReadPrintJobData(std::uint32_t index, bool* isEnd);
    SJ_RESULT waitForNextJobSendReady();
    // Until the send status differs from the one the caller read (a change
    // made since that reading counts, however soon it came).
    SJ_RESULT waitForChangeStatus(PrintJobInfo::SendStatus read);
    SJ_RESULT pollingIfNeededPrintStart(const std::string& description);
    SJ_RESULT pollingIfNeededPrintComp(const std::string& description);
    // The description of the last reading of "print.job".
    std::string jobDescription() const;
    // Makes (on) or removes the job folder's on-printer marker.
    void markOnPrinter(bool on) const;

    const std::string jobDirectory_;
    std::atomic<bool> canceled_{false};
    std::atomic<bool> suspendRequested_{false};
    // "print.job" said CANCEL when the watcher last read it.
    std::atomic<bool> fileCanceled_{false};
    // Something in the job folder changed since a spool wait last looked.
    std::atomic<bool> spoolChanged_{false};
    bool revalidateLocation_ = false;
    // Data of this run went out to the printer.
    bool dataStarted_ = false;
    std::shared_ptr<SendJobOperation> operation_;
    std::shared_ptr<PrintJobFileManager> fileManager_;
    std::shared_ptr<FileMonitor> fileMonitor_;
    // Serialises the entry's read-change-write of the run, the watcher and the callers.
    std::recursive_mutex statusMutex_;
    // The send status this task wrote last: the watcher's report of that write is its own.
    std::atomic<int> lastWrittenStatus_{-1};
};

} // namespace dp

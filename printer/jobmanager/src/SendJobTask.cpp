// The send job task: one run from "print.job" to the printer.
#include "dp/jobmanager/SendJobTask.h"

#include "ProcessActivity.h"
#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobmanager/FileMonitor.h"
#include "dp/jobmanager/SendClock.h"
#include "dp/jobmanager/SendJobList.h"
#include "dp/jobmanager/SendJobOperationNetwork.h"
#include "dp/jobmanager/SendJobOperationUsb.h"
#include "dp/print/LocationIdValidator.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace dp {

namespace {

using SendStatus = PrintJobInfo::SendStatus;
using Status = SendJobTaskStatus;

constexpr const char* kActivityReason = "Communicating with printer";

// Flushed at each call, so the line shows at once even where stdout is a buffered pipe or file.
void debugLine(const char* text) {
    std::fputs(text, stdout);
    std::fflush(stdout);
}

} // namespace

SendJobTask::SendJobTask(std::string jobDirectory)
    : jobDirectory_(std::move(jobDirectory)) {}

// The monitor's callback and the operation's cancel query both capture this. Watching therefore
// ends first and the operation goes next, while the file manager and the flags they read still
// exist.
SendJobTask::~SendJobTask() {
    if (fileMonitor_) {
        fileMonitor_->stopMonitoring();
    }
    operation_.reset();
    fileManager_.reset();
    fileMonitor_.reset();
}

// Has to succeed before run, which returns SJ_NOT_INITIALIZED while either object is absent.
SJ_RESULT SendJobTask::initialize() {
    fileManager_ = std::make_shared<PrintJobFileManager>(jobDirectory_);
    fileMonitor_ = std::make_shared<FileMonitor>();
    return fileManager_ && fileMonitor_ ? SJ_SUCCESS : SJ_NOT_INITIALIZED;
}

// ------------------------------------------------------------------ statuses

bool SendJobTask::canStatusChange(SendJobTaskStatus from, SendJobTaskStatus to) {
    // Repeating a status is accepted, so a second cancel of a job already CANCELING is not
    // reported as refused.
    if (from == to) {
        return true;
    }
    // SUSPENDED is reached only through SUSPENDING and CANCELED only through CANCELING; nothing
    // leaves CANCELED. A job that is SENDING can no longer be suspended. Example: SENDING asked
    // for a job that is already CANCELING is refused, so a run that is behind cannot hide the
    // cancel.
    switch (from) {
    case Status::WAITING:
        return to == Status::SENDING || to == Status::CANCELING || to == Status::ERROR ||
               to == Status::PRINTER_BUSY || to == Status::SUSPENDING;
    case Status::SENDING:
        return to == Status::CANCELING || to == Status::ERROR || to == Status::ERROR_INCOMPLETE ||
               to == Status::PRINTER_BUSY;
    case Status::CANCELING:
        return to == Status::CANCELED;
    case Status::CANCELED:
        return false;
    // A failed job can only be cancelled. PRINTER_BUSY below may go back to WAITING, which is why
    // resume works for a busy job and is refused for one in ERROR.
    case Status::ERROR:
    case Status::ERROR_INCOMPLETE:
        return to == Status::CANCELING;
    case Status::SUSPENDING:
        return to == Status::SUSPENDED || to == Status::PRINTER_BUSY || to == Status::ERROR ||
               to == Status::ERROR_INCOMPLETE || to == Status::CANCELING;
    case Status::SUSPENDED:
    case Status::PRINTER_BUSY:
        return to == Status::WAITING || to == Status::CANCELING;
    }
    return false;
}

bool SendJobTask::canStatusChange(SendStatus from, SendStatus to) {
    return PrintJobFileManager::canChangeSendStatus(from, to);
}

SendJobTaskStatus SendJobTask::convertFromSendStatus(SendStatus status) {
    switch (status) {
    case SendStatus::CANCEL:
        return Status::CANCELING;
    case SendStatus::ERROR:
        return Status::ERROR;
    // Both give WAITING. While the job is SENDING, canStatusChange refuses that step, so a START
    // seen in the file does not set a running send back.
    case SendStatus::WAIT:
    case SendStatus::START:
        break;
    }
    return Status::WAITING;
}

SJ_RESULT SendJobTask::getJobInfo(const std::string& path, SendJobInfo* info) {
    SendJobInfo found;
    if (!SendJobList::getJobInfo(path, found)) {
        return SJ_FAILED;
    }
    if (info != nullptr) {
        *info = found;
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobTask::updateStatus(SendJobTaskStatus status) {
    std::lock_guard guard(statusMutex_);
    // The check and the change happen inside one changeListedJob call, on the entry's own current
    // status. Callers can tell a step that is not allowed (SJ_STATUS_REFUSED) from a job that is
    // not in the list (SJ_FAILED).
    switch (SendJobList::changeListedJob(jobDirectory_, [status](SendJobInfo& info) {
        if (!canStatusChange(info.status(), status)) {
            return false;
        }
        info.setStatus(status);
        return true;
    })) {
    case SendJobList::Change::Kept:
        return SJ_SUCCESS;
    case SendJobList::Change::Refused:
        return SJ_STATUS_REFUSED;
    case SendJobList::Change::NotListed:
        break;
    }
    return SJ_FAILED;
}

SJ_RESULT SendJobTask::updateStatus(SendStatus status) {
    if (!fileManager_) {
        return SJ_FAILED;
    }
    std::lock_guard guard(statusMutex_);
    // Noted before the file is written, because the monitor may report the write before
    // changeSendStatus returns; notifyJobFileChanged then knows the value as this task's own. A
    // refused or failed write puts the earlier value back.
    const int previous = lastWrittenStatus_.exchange(static_cast<int>(status));
    switch (fileManager_->changeSendStatus(
        status, [](SendStatus from, SendStatus to) { return canStatusChange(from, to); })) {
    case PrintJobFileManager::StatusChange::CHANGED:
    case PrintJobFileManager::StatusChange::UNCHANGED:
        return SJ_SUCCESS;
    case PrintJobFileManager::StatusChange::REFUSED:
        lastWrittenStatus_ = previous;
        return SJ_STATUS_REFUSED;
    case PrintJobFileManager::StatusChange::FAILED:
        break;
    }
    lastWrittenStatus_ = previous;
    return SJ_FAILED;
}

void SendJobTask::notifyJobFileChanged(const std::string&) {
    if (!fileManager_) {
        return;
    }
    SendStatus status = SendStatus::WAIT;
    if (!fileManager_->readPrintJobInfo() || !fileManager_->getSendStatus(status)) {
        return;
    }
    // Stands ahead of the comparison below, so a CANCEL in the file turns the operation's cancel
    // query true whoever wrote it.
    if (status == SendStatus::CANCEL) {
        fileCanceled_ = true;
        SendClock::instance()->notify();
    }
    // What this task wrote itself is no news to it.
    if (static_cast<int>(status) == lastWrittenStatus_) {
        return;
    }
    if (getJobInfo(jobDirectory_, nullptr) == SJ_SUCCESS) {
        updateStatus(convertFromSendStatus(status));
    }
}

void SendJobTask::cancel() {
    {
        // One hold with the run's last statuses: the cancel comes wholly
        // before them (and the run ends as cancelled) or wholly after.
        std::lock_guard guard(statusMutex_);
        // Set whether or not the two statuses are accepted, since waitForProc stops on the flag
        // alone. The updateStatus calls take statusMutex_ again on this thread, so it has to be a
        // recursive mutex.
        canceled_ = true;
        updateStatus(Status::CANCELING);
        updateStatus(SendStatus::CANCEL);
    }
    SendClock::instance()->notify();
}

// Asks a run to stop instead of stopping it. The status comes first and the flag after it, so a
// refusal, such as for a job already SENDING, leaves the flag unset. The run finds the flag in
// waitForProc or before its first block and ends with SJ_SUSPENDED.
bool SendJobTask::requestSuspend() {
    if (updateStatus(Status::SUSPENDING) != SJ_SUCCESS) {
        return false;
    }
    suspendRequested_ = true;
    return true;
}

bool SendJobTask::suspend() {
    // An idle job from the queue has made no request yet and passes through SUSPENDING here. So
    // does a run that gave up waiting for START, which ends as SJ_SUSPENDED without anyone having
    // asked for it.
    if (!suspendRequested_ && !requestSuspend()) {
        return false;
    }
    return updateStatus(Status::SUSPENDED) == SJ_SUCCESS;
}

bool SendJobTask::resume() {
    if (getJobInfo(jobDirectory_, nullptr) != SJ_SUCCESS) {
        return false;
    }
    if (updateStatus(Status::WAITING) != SJ_SUCCESS) {
        return false;
    }
    updateStatus(SendStatus::START); // changes the file only when it said ERROR
    // Left set, the flag would end the next run with SJ_SUSPENDED before its first block.
    suspendRequested_ = false;
    return true;
}

// ------------------------------------------------------------------ job data

SJ_RESULT SendJobTask::cleanupJobData() {
    const std::string lockName = std::string(PrintJobFileManager::kPrintJobFileName) + ".lock";
    std::error_code ec;
    // The paths are collected first and removed afterwards, because it is unspecified whether a
    // directory iterator sees changes made during its walk. "print.job" and its lock file stay, so
    // the cancelled status can still be read.
    std::vector<std::filesystem::path> doomed;
    for (const auto& entry : std::filesystem::directory_iterator(jobDirectory_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name != PrintJobFileManager::kPrintJobFileName && name != lockName) {
            doomed.push_back(entry.path());
        }
    }
    for (const auto& path : doomed) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // CANCELED is allowed only from CANCELING, so a caller sets that status before it comes here.
    return updateStatus(Status::CANCELED);
}

// The data counts as complete once some name in the folder ends in a capital E. A folder that
// cannot be opened gives false.
bool SendJobTask::isJobDataComplete() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(jobDirectory_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.empty() && name.back() == 'E') {
            return true;
        }
    }
    return false;
}

void SendJobTask::markOnPrinter(bool on) const {
    const std::string marker = jobDirectory_ + "/" + SendJobList::kOnPrinterMarkerName;
    if (on) {
        // The marker is an empty file. One that is already there is accepted, while a symbolic
        // link in its place makes the open fail; a failure is not reported to the caller.
        const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
        }
    } else {
        ::unlink(marker.c_str());
    }
}

std::string SendJobTask::jobDescription() const {
    PrintJobInfo info;
    return fileManager_ && fileManager_->getPrintJobInfo(info) ? info.description() : std::string();
}

// ----------------------------------------------------------------------- run

SJ_RESULT SendJobTask::run() {
    if (!fileManager_ || !fileMonitor_) {
        return SJ_NOT_INITIALIZED;
    }
    SJ_RESULT result = runMain();
    operation_.reset(); // closes the connections and stops the workers
    // Held until run returns, so a cancel from another thread cannot come between the test of
    // canceled_ and the last status. The updateStatus calls below lock it again on this thread.
    std::lock_guard guard(statusMutex_);
    // A cancel that met the end of a run that failed or stopped wins: the
    // run's last status would overwrite it.
    if (canceled_ && result != SJ_SUCCESS) {
        result = SJ_CANCELED;
    }
    switch (result) {
    case SJ_PRINTER_BUSY:
        // Only the listed status changes. "print.job" is not rewritten, so when it still says
        // START, the run after a resume passes waitForSendReady without a wait.
        updateStatus(Status::PRINTER_BUSY);
        break;
    case SJ_SUSPENDED:
        suspend();
        break;
    case SJ_SUCCESS: {
        // "print.job" goes first: a job folder a crash leaves without it was
        // printed, and the next start lists it as nothing. A reader of
        // "print.job" may put its lock file back while the folder goes; once
        // the folder is gone no lock file can be made.
        std::error_code ignored;
        std::filesystem::remove(fileManager_->printJobFilePath(), ignored);
        // Tried up to five times, since a lock file put back during a removal can leave the folder
        // standing.
        for (int attempt = 0; attempt < 5 && std::filesystem::exists(jobDirectory_, ignored);
             ++attempt) {
            std::filesystem::remove_all(jobDirectory_, ignored);
        }
        break;
    }
    case SJ_CANCELED:
        // The cancel may have come from the file or from the printer without a call of cancel(),
        // so the flag and both statuses are set here as well. CANCELING has to come before
        // cleanupJobData, which ends in CANCELED.
        canceled_ = true;
        updateStatus(Status::CANCELING);
        updateStatus(SendStatus::CANCEL);
        cleanupJobData();
        break;
    default:
        updateStatus(SendStatus::ERROR);
        // The job keeps its folder after a failure; the listed status tells whether the end of its
        // data had reached the spool.
        updateStatus(isJobDataComplete() ? Status::ERROR : Status::ERROR_INCOMPLETE);
        break;
    }
    return result;
}

SJ_RESULT SendJobTask::runMain() {
    dataStarted_ = false;
    // The whole job folder is watched: a change of "print.job" is read as
    // before, and a change of the spool (a data file written, the status
    // rewritten) wakes the waits on the spool at once instead of at their
    // next pass. The lock file beside "print.job" changes at every reading
    // of it, this task's own too, and counts for nothing.
    const std::string jobFile = std::filesystem::path(fileManager_->printJobFilePath()).filename();
    // Cleared before the watch begins; cleared after it, a first change could be lost.
    spoolChanged_ = false;
    if (fileMonitor_->startMonitoring(jobDirectory_, [this, jobFile](const std::string& path) {
            const std::string name = std::filesystem::path(path).filename();
            if (name == jobFile) {
                notifyJobFileChanged(path);
            } else if (name.ends_with(".lock")) {
                return;
            }
            spoolChanged_ = true;
            SendClock::instance()->notify();
        }) != 0) {
        return SJ_FAILED;
    }
    SJ_RESULT result = SJ_SUCCESS;
    {
        const ProcessActivity activity(kActivityReason);
        result = startSendJob();
        // A printer that holds part of the job would print it twice once the
        // job is sent again whole.
        if (result == SJ_PRINTER_BUSY && dataStarted_ && operation_) {
            // Needs the operation, which is why run resets it only after runMain. When the printer
            // was busy before the first block, dataStarted_ is false and there is nothing to
            // withdraw.
            operation_->withdrawPartialJob(jobDescription());
        }
    }
    fileMonitor_->stopMonitoring();
    return result;
}

SJ_RESULT SendJobTask::startSendJob() {
    markOnPrinter(false); // a run sends the job anew
    // The operation is made before the wait for START because waitForProc asks it whether the
    // printer cancels. Its initialize, which may fail to connect, comes only after the wait.
    SJ_RESULT result = createSendJobOperation();
    if (result != SJ_SUCCESS) {
        return result;
    }
    result = waitForSendReady();
    if (result != SJ_SUCCESS) {
        return result;
    }
    result = operation_->initialize();
    if (result == SJ_CONNECT_FAILED) {
        // Kept in the task for its next run, where createSendJobOperation has a USB location
        // validated against the printer's name and id. Ending as busy and not as an error lets the
        // job be resumed.
        revalidateLocation_ = true;
        return SJ_PRINTER_BUSY;
    }
    if (result != SJ_SUCCESS) {
        return result;
    }
    revalidateLocation_ = false;
    PrintJobInfo info;
    if (!fileManager_->readPrintJobInfo() || !fileManager_->getPrintJobInfo(info)) {
        return SJ_SEND_FAILED;
    }
    // With copies() at 3 the list shows steps 1, 2 and 3 in turn, and lastCopy is true only for
    // copy 2, the third pass. A job that has left the list ends the run before its next copy.
    for (std::uint32_t copy = 0; copy < info.copies(); ++copy) {
        {
            std::lock_guard guard(statusMutex_);
            const auto steps = static_cast<std::uint16_t>(copy + 1);
            if (SendJobList::changeListedJob(jobDirectory_, [steps](SendJobInfo& entry) {
                    entry.setSteps(steps);
                    return true;
                }) != SendJobList::Change::Kept) {
                return SJ_FAILED;
            }
        }
        result = sendJobData(info.description(), copy + 1 == info.copies());
        if (result != SJ_SUCCESS) {
            return result;
        }
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobTask::createSendJobOperation() {
    operation_.reset();
    PrintJobInfo info;
    if (!fileManager_->readPrintJobInfo() || !fileManager_->getPrintJobInfo(info)) {
        return SJ_NOT_INITIALIZED;
    }
    switch (info.portType()) {
    case discovery::PrinterPortType::IPv4:
        operation_ = std::make_shared<SendJobOperationNetwork>(info.ipAddress());
        break;
    case discovery::PrinterPortType::IPv6: {
        std::string address = info.ipAddress();
        // A link-local address is ambiguous without its interface. Example: "fe80::1" with scope
        // "en0" becomes "fe80::1%en0"; other IPv6 addresses go through unchanged.
        if (address.rfind("fe80:", 0) == 0) {
            address += "%" + info.scopeId();
        }
        operation_ = std::make_shared<SendJobOperationNetwork>(address);
        break;
    }
    case discovery::PrinterPortType::Usb: {
        std::string location = info.locationId();
        if (revalidateLocation_) {
            location = print::LocationIdValidator::validateLocationId(location, info.printerName(),
                                                                      info.printerId());
        }
        operation_ = std::make_shared<SendJobOperationUsb>(location);
        break;
    }
    default:
        break;
    }
    if (!operation_) {
        return SJ_NOT_INITIALIZED;
    }
    // Either flag is enough: canceled_ is set by this object's own cancel paths, fileCanceled_ by
    // a CANCEL read from "print.job".
    operation_->setCancelQuery([this] { return canceled_.load() || fileCanceled_.load(); });
    return SJ_SUCCESS;
}

// Only START lets the run go on. WAIT is waited out and the file is then read again, since the
// change may have been to CANCEL or ERROR. A wait that times out becomes SJ_SUSPENDED, so the job
// is parked for a resume and does not count as failed.
SJ_RESULT SendJobTask::waitForSendReady() {
    for (;;) {
        SendStatus status = SendStatus::WAIT;
        if (!fileManager_->readPrintJobInfo() || !fileManager_->getSendStatus(status)) {
            return SJ_FAILED;
        }
        switch (status) {
        case SendStatus::START:
            return SJ_SUCCESS;
        case SendStatus::CANCEL:
            updateStatus(Status::CANCELING);
            return SJ_CANCELED;
        case SendStatus::ERROR:
            return SJ_STATUS_REFUSED;
        case SendStatus::WAIT:
            break;
        }
        const SJ_RESULT result = waitForChangeStatus(status);
        if (result == SJ_TIMEOUT) {
            return SJ_SUSPENDED;
        }
        if (result != SJ_SUCCESS) {
            return result;
        }
    }
}

SJ_RESULT SendJobTask::sendJobData(const std::string& description, bool lastCopy) {
    operation_->initSendData();
    SJ_RESULT result = SJ_SUCCESS;
    // Each block is waited for in the spool, loaded by readPrintJobData and sent from
    // printJobData. Sending can thus begin while later blocks are still being written.
    for (std::uint32_t index = 0;; ++index) {
        bool isEnd = false;
        SJ_RESULT step = waitForReadPrintJobData(index, &isEnd);
        if (step != SJ_SUCCESS) {
            return step;
        }
        // Done once for each copy, and only when its first block has been read, so an empty spool
        // never moves the job to SENDING.
        if (index == 0) {
            step = waitForNextJobSendReady();
            if (step != SJ_SUCCESS) {
                return step;
            }
            if (suspendRequested_) {
                return SJ_SUSPENDED;
            }
            // The last step a suspend can precede: once SENDING is set, requestSuspend is refused.
            // If a cancel came first, SENDING is refused here and no data goes out.
            step = updateStatus(Status::SENDING);
            if (step != SJ_SUCCESS) {
                return step;
            }
            operation_->preSendData();
            dataStarted_ = true;
        }
        // The polls' other results do not stop the send; a cancel they saw
        // has already cancelled the job on the printer, so the send ends
        // as a cancel.
        if (isEnd && pollingIfNeededPrintStart(description) == SJ_CANCELED) {
            return SJ_CANCELED;
        }
        result = operation_->sendData(fileManager_->printJobData());
        // SJ_PRINTER_STOPPED does not end the loop. The remaining blocks are still sent, and each
        // send overwrites result, so the last one decides what the caller gets.
        if (result != SJ_SUCCESS && result != SJ_PRINTER_STOPPED) {
            return result;
        }
        // The block at kMaxDataIndex is the last one sent even if no end was seen. With a limit of
        // 5, index 5 is still sent and the loop then ends.
        if (isEnd || index > PrintJobFileManager::kMaxDataIndex - 1) {
            break;
        }
    }
    operation_->postSendData();
    // Set before the completion poll, which may take long: by now the data of the last copy has
    // been sent, whatever the poll reports.
    if (lastCopy && result == SJ_SUCCESS) {
        markOnPrinter(true);
    }
    if (pollingIfNeededPrintComp(description) == SJ_CANCELED) {
        return SJ_CANCELED;
    }
    operation_->compSendData();
    return result;
}

// --------------------------------------------------------------------- waits

SJ_RESULT SendJobTask::waitForProc(unsigned intervalSeconds, unsigned timeoutSeconds,
                                   const Predicate& predicate, bool wakeOnSpool) {
    const std::shared_ptr<SendClock> clock = SendClock::instance();
    SendClock::TimePoint start = clock->now();
    std::string noted = fileManager_->getJobDirLastUpdateTime();
    // Each pass looks at the cancel first, then the suspend, the time limit and the predicate, so
    // a cancel wins over data that is ready. A timeout of 0 means no limit. A predicate that
    // returns true without writing its slot ends the wait with SJ_SUCCESS.
    for (;;) {
        PrintJobInfo info;
        const bool read = fileManager_->readPrintJobInfo() && fileManager_->getPrintJobInfo(info);
        bool printerCancels = false;
        if (operation_) {
            operation_->isCancel(&printerCancels);
        }
        if (canceled_ || printerCancels || (read && info.sendStatus() == SendStatus::CANCEL)) {
            updateStatus(Status::CANCELING);
            // Read while the data files are still there; the cleanup at the end of the run removes
            // them.
            const std::vector<std::uint8_t> endData = fileManager_->readEndPrintJobData();
            if (operation_) {
                operation_->cancelJob(read ? info.description() : jobDescription(), endData);
            }
            return SJ_CANCELED;
        }
        if (suspendRequested_) {
            // The flag alone does not decide: the listed status may have moved on since the
            // request, for example to CANCELING, and then the suspend no longer counts.
            SendJobInfo entry;
            if (getJobInfo(jobDirectory_, &entry) == SJ_SUCCESS &&
                entry.status() == Status::SUSPENDING) {
                return SJ_SUSPENDED;
            }
        }
        // Whole seconds are compared and must exceed the limit. With a timeout of 10, 10.9 seconds
        // count as 10 and the wait goes on; from 11 seconds it may end. A job folder updated in
        // the meantime starts the time anew, so a slow writer is not cut off while it makes
        // progress.
        if (timeoutSeconds != 0 &&
            std::chrono::duration_cast<std::chrono::seconds>(clock->now() - start).count() >
                static_cast<long long>(timeoutSeconds)) {
            const std::string updated = fileManager_->getJobDirLastUpdateTime();
            if (updated == noted) {
                return SJ_TIMEOUT;
            }
            noted = updated;
            start = clock->now();
        }
        SJ_RESULT slot = SJ_SUCCESS;
        if (predicate(&slot)) {
            return slot;
        }
        if (intervalSeconds != 0) {
            // A change in the job folder since the predicate's reading ends
            // the pass early; the interval stays the longest a pass waits.
            // The wake only looks: a clock may ask it from other threads
            // too, and a change it took there would be lost to this wait.
            // The change is taken after the wait, before the predicate
            // reads again, so one that comes later ends the next pass.
            clock->waitFor(std::chrono::seconds(intervalSeconds), [this, wakeOnSpool] {
                return canceled_.load() || (wakeOnSpool && spoolChanged_.load());
            });
            if (wakeOnSpool) {
                spoolChanged_ = false;
            }
        }
    }
}

SJ_RESULT SendJobTask::waitForReadPrintJobData(std::uint32_t index, bool* isEnd) {
    // Cleared before the first reading: a change that comes later is either seen by that reading
    // or ends the wait after it.
    spoolChanged_ = false;
    return waitForProc(
        kReadDataInterval, kReadDataTimeout,
        [&](SJ_RESULT*) {
            // The longest text, with a ten-digit index, takes 51 bytes with its terminator. Index
            // 7 is shown as 00007.
            char line[64];
            std::snprintf(line, sizeof line, "[waitForReadPrintJobData] waiting ...[%05u]\n",
                          index);
            debugLine(line);
            return fileManager_->readPrintJobData(index, isEnd);
        },
        true);
}

// Waits without a time limit while the printer answers SJ_NOT_READY. Other results end the wait
// and travel through the slot, so an error reaches sendJobData unchanged.
SJ_RESULT SendJobTask::waitForNextJobSendReady() {
    return waitForProc(kNextJobInterval, 0, [this](SJ_RESULT* slot) {
        debugLine("[waitForNextJobSendReady] waiting ...\n");
        *slot = operation_->nextSendReady();
        return *slot != SJ_NOT_READY;
    });
}

SJ_RESULT SendJobTask::waitForChangeStatus(SendStatus read) {
    // Compared with the caller's reading, not a reading of its own: a change
    // between the two would otherwise be taken as the state to wait out.
    SendStatus first = read;
    if (!fileManager_->readPrintJobInfo() || !fileManager_->getSendStatus(first)) {
        return SJ_FAILED;
    }
    if (first != read) {
        return SJ_SUCCESS;
    }
    return waitForProc(
        kChangeStatusInterval, kChangeStatusTimeout,
        [&](SJ_RESULT*) {
            debugLine("[waitForChangeStatus] waiting ...\n");
            // A reading that fails counts as no change, so the wait goes on until a later pass or
            // its timeout.
            SendStatus now = read;
            return fileManager_->readPrintJobInfo() && fileManager_->getSendStatus(now) &&
                   now != read;
        },
        true);
}

// Ends once printing has started or the question itself fails, with no time limit of its own. A
// failure comes back as the result, but sendJobData acts only on SJ_CANCELED.
SJ_RESULT SendJobTask::pollingIfNeededPrintStart(const std::string& description) {
    return waitForProc(kPollInterval, 0, [&](SJ_RESULT* slot) {
        bool started = false;
        *slot = operation_->isPrintStarted(description, &started);
        return *slot != SJ_SUCCESS || started;
    });
}

// Unlike the start poll this one has a time limit. Running into it does not fail the job:
// sendJobData goes on with the result of its last send.
SJ_RESULT SendJobTask::pollingIfNeededPrintComp(const std::string& description) {
    return waitForProc(kPollInterval, kPrintCompTimeout, [&](SJ_RESULT* slot) {
        bool completed = false;
        *slot = operation_->isPrintCompleted(description, &completed);
        return *slot != SJ_SUCCESS || completed;
    });
}

} // namespace dp

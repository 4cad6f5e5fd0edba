// The send of one job to a network printer: a command session for the RAVO
// exchanges and a data session for the job's data files, each used by one
// worker thread only. While a job is sent the printer's last status answer
// is kept in a cache that the status worker refreshes when it has been idle
// for 4000 ms and that the polls' questions about the jobs renew; the data
// worker sends a single zero byte when it has been idle for 15000 ms,
// outside the data files.
#pragma once

#include "dp/jobmanager/NetworkPrinter.h"
#include "dp/jobmanager/SendJobOperation.h"
#include "dp/jobmanager/SendJobOperationThread.h"

#include <mutex>

namespace dp {

class SendJobOperationNetwork : public SendJobOperation {
public:
    static constexpr std::uint32_t kDataIdleIntervalMs = 15000;
    static constexpr std::uint32_t kStatusIdleIntervalMs = 4000;
    // The keep-alive: one zero byte.
    static const std::vector<std::uint8_t> NULL_DATA;

    using SendJobOperation::SendJobOperation;
    // Stops the data worker, then the status worker, then closes the data
    // session and the command session.
    ~SendJobOperationNetwork() override;

    // Connects the data session, then the command session, starts both
    // workers (keep-alive on, cache refresh off) and asks for the capability.
    SJ_RESULT initialize() override;
    // Cancels the jobs the printer lists under the description; when it
    // lists none, writes the end data on the data session and answers that.
    SJ_RESULT cancelJob(const std::string& jobDescription,
                        const std::vector<std::uint8_t>& endData) override;
    // Checks that the printer may take data (from the cache while it is on),
    // then writes the data on the data worker.
    SJ_RESULT sendData(const std::vector<std::uint8_t>& data) override;
    // Keep-alive off / on.
    SJ_RESULT preSendData() override;
    SJ_RESULT postSendData() override;
    SJ_RESULT nextSendReady() override;
    // A fresh full status into the cache, the cache and its refresh on
    // (kept from the previous copy for a printer with a job queue).
    SJ_RESULT initSendData() override;
    // Cache and refresh off, unless the printer queues jobs.
    SJ_RESULT compSendData() override;
    using SendJobOperation::getStatus;
    // From the cache while it is on.
    SJ_RESULT getStatus(const std::shared_ptr<Printer>& printer,
                        RavoCommandResponse* response) override;
    // The question about the printer's jobs, which the polls for a job's
    // start and end ask once a pass: always asked of the printer, and while
    // the cache is on a full answer renews it.
    SJ_RESULT getStatus(const std::shared_ptr<Printer>& printer,
                        const std::vector<std::uint32_t>& jobIds,
                        RavoCommandResponse* response) override;
    using SendJobOperation::sendAndRecv;
    // The exchange, run on the status worker.
    SJ_RESULT sendAndRecv(const std::shared_ptr<Printer>& printer,
                          const std::vector<std::uint8_t>& data, const Validator& validator,
                          RavoCommandResponse* response, bool retry) override;
    std::shared_ptr<Printer> getPrinter() override { return commandSession_; }
    SJ_RESULT withdrawPartialJob(const std::string& jobDescription) override;
    void setCancelQuery(std::function<bool()> query) override;

    // One CancelJob exchange; SJ_FAILED when the answer names another job.
    SJ_RESULT cancelJob(const std::shared_ptr<Printer>& printer, std::uint32_t jobId);

    bool isStatusCacheActive() const;

private:
    SJ_RESULT initializeThread(std::shared_ptr<SendJobOperationThread>* thread,
                               std::function<void()> idleTask, std::uint32_t intervalMs);
    // The status worker's idle task: a real full status exchange into the cache.
    void refreshStatusCache();
    // Cancels each job the printer lists under the description (a fresh
    // status); whether it listed any.
    SJ_RESULT cancelListedJobs(const std::string& jobDescription, bool* listed);

    mutable std::mutex cacheMutex_;
    bool statusCacheActive_ = false;
    SJ_RESULT cachedStatusResult_ = SJ_SUCCESS;
    std::vector<std::uint8_t> cachedStatus_; // the raw answer
    std::shared_ptr<NetworkPrinterPort9100Session> dataSession_;
    std::shared_ptr<NetworkPrinterXhmpSession> commandSession_;
    std::shared_ptr<SendJobOperationThread> dataThread_;
    std::shared_ptr<SendJobOperationThread> statusThread_;
};

} // namespace dp

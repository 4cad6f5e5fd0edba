// The network send: its sessions, its two workers and the status cache.
#include "dp/jobmanager/SendJobOperationNetwork.h"

namespace dp {

const std::vector<std::uint8_t> SendJobOperationNetwork::NULL_DATA{0x00};

SendJobOperationNetwork::~SendJobOperationNetwork() {
    if (dataThread_) {
        dataThread_->dispose();
    }
    if (statusThread_) {
        statusThread_->dispose();
    }
    dataThread_.reset();
    statusThread_.reset();
    dataSession_.reset();
    commandSession_.reset();
}

SJ_RESULT SendJobOperationNetwork::initialize() {
    SJ_RESULT result = SendJobOperation::initialize();
    if (result != SJ_SUCCESS) {
        return result;
    }
    if (!dataSession_) {
        result = printerInitialize(&dataSession_);
        if (result != SJ_SUCCESS) {
            return result;
        }
        dataSession_->setCancelQuery(cancelQuery_);
    }
    if (!commandSession_) {
        result = printerInitialize(&commandSession_);
        if (result != SJ_SUCCESS) {
            return result;
        }
    }
    result = initializeThread(
        &dataThread_, [this] { sendData(NULL_DATA); }, kDataIdleIntervalMs);
    if (result == SJ_SUCCESS) {
        result = initializeThread(
            &statusThread_, [this] { refreshStatusCache(); }, kStatusIdleIntervalMs);
    }
    if (result != SJ_SUCCESS) {
        return result;
    }
    statusThread_->setIdleTaskEnabled(false);
    return getJobQueue(commandSession_, &jobQueueSupported_);
}

SJ_RESULT SendJobOperationNetwork::initializeThread(std::shared_ptr<SendJobOperationThread>* thread,
                                                    std::function<void()> idleTask,
                                                    std::uint32_t intervalMs) {
    if (*thread) {
        return SJ_SUCCESS;
    }
    *thread = std::make_shared<SendJobOperationThread>(std::move(idleTask), intervalMs);
    if (!*thread) {
        return SJ_NOT_INITIALIZED;
    }
    (*thread)->setIdleTaskEnabled(true);
    return SJ_SUCCESS;
}

void SendJobOperationNetwork::setCancelQuery(std::function<bool()> query) {
    SendJobOperation::setCancelQuery(query);
    if (dataSession_) {
        dataSession_->setCancelQuery(std::move(query));
    }
}

void SendJobOperationNetwork::refreshStatusCache() {
    RavoGetStatusCommandResponse fresh;
    const SJ_RESULT result =
        SendJobOperation::getStatus(commandSession_, std::vector<std::uint32_t>{}, &fresh);
    std::lock_guard guard(cacheMutex_);
    cachedStatusResult_ = result;
    cachedStatus_ = fresh.rawData();
}

bool SendJobOperationNetwork::isStatusCacheActive() const {
    std::lock_guard guard(cacheMutex_);
    return statusCacheActive_;
}

SJ_RESULT SendJobOperationNetwork::initSendData() {
    if (jobQueueSupported_ && isStatusCacheActive()) {
        return SJ_SUCCESS;
    }
    RavoGetStatusCommandResponse fresh;
    const SJ_RESULT result = getStatus(commandSession_, std::vector<std::uint32_t>{}, &fresh);
    {
        std::lock_guard guard(cacheMutex_);
        cachedStatusResult_ = result;
        cachedStatus_ = fresh.rawData();
        statusCacheActive_ = true;
    }
    if (statusThread_) {
        statusThread_->setIdleTaskEnabled(true);
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperationNetwork::compSendData() {
    if (!jobQueueSupported_) {
        if (statusThread_) {
            statusThread_->setIdleTaskEnabled(false);
        }
        std::lock_guard guard(cacheMutex_);
        statusCacheActive_ = false;
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperationNetwork::preSendData() {
    if (dataThread_) {
        dataThread_->setIdleTaskEnabled(false);
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperationNetwork::postSendData() {
    if (dataThread_) {
        dataThread_->setIdleTaskEnabled(true);
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperationNetwork::nextSendReady() {
    return SendJobOperation::nextSendReady(commandSession_);
}

SJ_RESULT SendJobOperationNetwork::getStatus(const std::shared_ptr<Printer>& printer,
                                             RavoCommandResponse* response) {
    {
        std::lock_guard guard(cacheMutex_);
        if (statusCacheActive_) {
            if (response != nullptr) {
                response->setRawData(cachedStatus_);
            }
            return cachedStatusResult_;
        }
    }
    return SendJobOperation::getStatus(printer, response);
}

SJ_RESULT SendJobOperationNetwork::getStatus(const std::shared_ptr<Printer>& printer,
                                             const std::vector<std::uint32_t>& jobIds,
                                             RavoCommandResponse* response) {
    if (!isStatusCacheActive()) {
        return SendJobOperation::getStatus(printer, jobIds, response);
    }
    // The polls ask this to see the printer take up or finish the job; from
    // the cache the answer would be up to one refresh old, and a poll whose
    // pass fell just before a refresh would wait a whole pass more for what
    // the printer already said. The exchange runs on the status worker and
    // so starts its idle interval anew: while a poll asks once a pass, the
    // refresh has nothing to add and the printer hears no more questions.
    // A question the printer does not answer (a busy link, a time-out) is
    // answered from the cache, as before it was asked: one missed answer
    // must not end the poll, and with it the job, in an error.
    RavoGetStatusCommandResponse fresh;
    const SJ_RESULT result = SendJobOperation::getStatus(printer, jobIds, &fresh);
    std::lock_guard guard(cacheMutex_);
    if (result != SJ_SUCCESS && statusCacheActive_) {
        if (response != nullptr) {
            response->setRawData(cachedStatus_);
        }
        return cachedStatusResult_;
    }
    if (jobIds.empty() && statusCacheActive_) {
        cachedStatusResult_ = result;
        cachedStatus_ = fresh.rawData();
    }
    if (response != nullptr) {
        response->setRawData(fresh.rawData());
    }
    return result;
}

SJ_RESULT SendJobOperationNetwork::sendAndRecv(const std::shared_ptr<Printer>& printer,
                                               const std::vector<std::uint8_t>& data,
                                               const Validator& validator,
                                               RavoCommandResponse* response, bool retry) {
    if (!statusThread_) {
        return SJ_NOT_INITIALIZED;
    }
    // Stays when the worker is stopped before the exchange ran.
    SJ_RESULT result = SJ_FAILED;
    statusThread_->sync(
        [&] { result = SendJobOperation::sendAndRecv(printer, data, validator, response, retry); });
    return result;
}

SJ_RESULT SendJobOperationNetwork::sendData(const std::vector<std::uint8_t>& data) {
    if (!dataThread_) {
        return SJ_NOT_INITIALIZED;
    }
    SJ_RESULT result = printerSendReady(commandSession_);
    if (result != SJ_SUCCESS && result != SJ_PRINTER_STOPPED) {
        return result;
    }
    dataThread_->sync([&] { result = dataSession_->send(data); });
    return result;
}

SJ_RESULT SendJobOperationNetwork::cancelListedJobs(const std::string& jobDescription,
                                                    bool* listed) {
    std::vector<std::uint32_t> ids;
    const SJ_RESULT result = isExistJobInfo(commandSession_, jobDescription, listed, &ids, false);
    if (result != SJ_SUCCESS) {
        return result;
    }
    for (const std::uint32_t id : ids) {
        cancelJob(commandSession_, id); // one that fails leaves the others to go
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperationNetwork::cancelJob(const std::string& jobDescription,
                                             const std::vector<std::uint8_t>& endData) {
    bool listed = false;
    const SJ_RESULT result = cancelListedJobs(jobDescription, &listed);
    if (result != SJ_SUCCESS || listed) {
        return result;
    }
    // The printer has not seen the job begin: it gets the job's end instead.
    if (!dataThread_) {
        return SJ_NOT_INITIALIZED;
    }
    SJ_RESULT sent = SJ_FAILED;
    dataThread_->sync([&] { sent = dataSession_->send(endData); });
    return sent;
}

SJ_RESULT SendJobOperationNetwork::withdrawPartialJob(const std::string& jobDescription) {
    bool listed = false;
    return cancelListedJobs(jobDescription, &listed);
}

SJ_RESULT SendJobOperationNetwork::cancelJob(const std::shared_ptr<Printer>& printer,
                                             std::uint32_t jobId) {
    if (!commandCreator_) {
        return SJ_NOT_INITIALIZED;
    }
    RavoCancelJobCommandResponse response;
    const SJ_RESULT result = sendAndRecv(printer, commandCreator_->cancelJob(jobId),
                                         std::string("CancelJobResponse"), &response, false);
    if (result != SJ_SUCCESS) {
        return result;
    }
    return response.responseParam().jobId == jobId ? SJ_SUCCESS : SJ_FAILED;
}

} // namespace dp

// The command exchange every send operation shares, and the readiness and
// job questions built on it.
#include "dp/jobmanager/SendJobOperation.h"

#include <utility>

namespace dp {

SendJobOperation::SendJobOperation(std::string address)
    : address_(std::move(address)) {}

SendJobOperation::~SendJobOperation() = default;

// Needed before any exchange: until it has run, commandCreator_ is null and the methods that build
// commands return SJ_NOT_INITIALIZED. A second call keeps the existing creator and only
// initializes it again.
SJ_RESULT SendJobOperation::initialize() {
    if (!commandCreator_) {
        commandCreator_ = std::make_shared<RavoCommandCreator>();
    }
    return commandCreator_->initialize();
}

// The base has nothing to take back and reports success; the network send overrides this to cancel
// the jobs the printer lists under the description.
SJ_RESULT SendJobOperation::withdrawPartialJob(const std::string&) {
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperation::getStatus(const std::shared_ptr<Printer>& printer,
                                      RavoCommandResponse* response) {
    if (!commandCreator_) {
        return SJ_NOT_INITIALIZED;
    }
    return getStatus(printer, commandCreator_->getStatus(), response);
}

SJ_RESULT SendJobOperation::getStatus(const std::shared_ptr<Printer>& printer,
                                      const std::vector<std::uint32_t>& jobIds,
                                      RavoCommandResponse* response) {
    if (!commandCreator_) {
        return SJ_NOT_INITIALIZED;
    }
    return getStatus(printer, commandCreator_->getStatus(jobIds), response);
}

// Both other overloads end here once their command is encoded. Only the reply's name is checked,
// so a status reply passes whether or not it was asked for particular jobs.
SJ_RESULT SendJobOperation::getStatus(const std::shared_ptr<Printer>& printer,
                                      const std::vector<std::uint8_t>& command,
                                      RavoCommandResponse* response) {
    return sendAndRecv(printer, command, std::string("GetStatusResponse"), response, false);
}

// One full exchange: send the command, then read the reply through recv. The network send
// overrides this overload to run it on its status worker, so exchanges started by the other
// methods here go through that worker too.
SJ_RESULT SendJobOperation::sendAndRecv(const std::shared_ptr<Printer>& printer,
                                        const std::vector<std::uint8_t>& data,
                                        const Validator& validator, RavoCommandResponse* response,
                                        bool retry) {
    if (!printer) {
        return SJ_INVALID_ARGUMENT;
    }
    if (data.empty()) {
        return SJ_NOT_INITIALIZED; // the encoder made no command
    }
    // Only SJ_SEND_RETRY leads to another attempt, with the whole command sent again. Any other
    // failure goes straight back to the caller, and running out of attempts counts as a busy
    // printer.
    for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
        const SJ_RESULT sent = printer->send(data);
        if (sent == SJ_SEND_RETRY) {
            continue;
        }
        if (sent != SJ_SUCCESS) {
            return sent;
        }
        // Returning from inside the loop means a command that went out is not sent a second time,
        // even when its reply fails; recv repeats the reading alone.
        return recv(printer, validator, response, retry);
    }
    return SJ_PRINTER_BUSY;
}

// Turns the expected reply name into a validator and passes it on, so an override of the validator
// overload also covers callers that give only a name.
SJ_RESULT SendJobOperation::sendAndRecv(const std::shared_ptr<Printer>& printer,
                                        const std::vector<std::uint8_t>& data,
                                        const std::string& responseName,
                                        RavoCommandResponse* response, bool retry) {
    const Validator validator = [responseName](const RavoCommandResponseParam& param) {
        return validateResponseParam(param, responseName);
    };
    return sendAndRecv(printer, data, validator, response, retry);
}

// Reads until a reply is accepted, a refusal is final or the passes run out. The retry flag does
// not decide whether another pass is made, only whether preRecvRetry is called before it.
SJ_RESULT SendJobOperation::recv(const std::shared_ptr<Printer>& printer,
                                 const Validator& validator, RavoCommandResponse* response,
                                 bool retry) {
    if (!printer) {
        return SJ_INVALID_ARGUMENT;
    }
    RavoCommonCommandResponse local;
    // The validator needs a parsed reply even when the caller wants none, so a local one stands in
    // for a null response.
    RavoCommandResponse* target = response != nullptr ? response : &local;
    SJ_RESULT result = SJ_RECEIVE_FAILED;
    for (int pass = 0; pass < kReceivePasses; ++pass) {
        // Each pass starts empty, so nothing from a refused reply is left for the next one.
        target->clearAll();
        std::vector<std::uint8_t> bytes;
        result = printer->recv(&bytes);
        if (result != SJ_SUCCESS) {
            continue;
        }
        target->setRawData(std::move(bytes));
        result = validator ? validator(target->responseParamRef()) : SJ_SUCCESS;
        if (result == SJ_SUCCESS) {
            break;
        }
        // A refusal the printer object does not call retryable keeps the validator's own code,
        // such as SJ_RESPONSE_MISMATCH.
        if (!printer->isRecvRetryable(result)) {
            break;
        }
        // Stands if this was the last pass: a reply refused each time is reported as busy. A later
        // pass replaces it with its own result.
        result = SJ_PRINTER_BUSY;
        if (retry) {
            printer->preRecvRetry();
        }
    }
    // On failure the caller gets an empty response, not the contents of a refused reply.
    if (response != nullptr && result != SJ_SUCCESS) {
        response->clearAll();
    }
    return result;
}

SJ_RESULT SendJobOperation::validateResponseParam(const RavoCommandResponseParam& param,
                                                  const std::string& expectedName) {
    if (param.operation != expectedName) {
        return SJ_RESPONSE_MISMATCH;
    }
    if (!param.isNG) {
        return SJ_SUCCESS;
    }
    const std::string& detail = param.responseDetail;
    // These two refusals pass as valid so that the caller can still read the status and detail;
    // printerReady depends on it to count both as ready.
    if (detail == NG_RESPONSE_SUSPENDED || detail == NG_RESPONSE_INITIALIZING) {
        return SJ_SUCCESS;
    }
    if (detail == NG_RESPONSE_DEVICE_USE_OTHER_JOB || detail == NG_RESPONSE_SHUTTING_DOWN) {
        return SJ_PRINTER_BUSY;
    }
    return SJ_RESPONSE_NG;
}

// Asks whether data may go on flowing, so a printer in the middle of a job is fine. Stopped has
// its own code because the network's sendData carries on in that state, while SJ_CANCELED is what
// isCancel looks for.
SJ_RESULT SendJobOperation::printerSendReady(const std::shared_ptr<Printer>& printer) {
    if (!printer) {
        return SJ_INVALID_ARGUMENT;
    }
    RavoGetStatusCommandResponse response;
    const SJ_RESULT result = getStatus(printer, &response);
    if (result != SJ_SUCCESS) {
        return result;
    }
    switch (response.responseParam().printerStatus) {
    case status_param::STATE_STOPPED:
        return SJ_PRINTER_STOPPED;
    case status_param::STATE_SHUTTING_DOWN:
    case status_param::STATE_CANCELING:
        return SJ_CANCELED;
    default:
        return SJ_SUCCESS;
    }
}

// Stricter than printerSendReady: it asks whether a new job can begin. Idle and sleep qualify,
// stopped counts as busy, and other states are not ready unless the reply's detail says suspended
// or initializing.
SJ_RESULT SendJobOperation::printerReady(const std::shared_ptr<Printer>& printer) {
    RavoGetStatusCommandResponse response;
    const SJ_RESULT result = getStatus(printer, &response);
    if (result != SJ_SUCCESS) {
        return result;
    }
    const GetStatusResponseParam param = response.responseParam();
    switch (param.printerStatus) {
    case status_param::STATE_IDLE:
    case status_param::STATE_SLEEP:
        return SJ_SUCCESS;
    case status_param::STATE_STOPPED:
        return SJ_PRINTER_BUSY;
    default:
        return param.responseDetail == NG_RESPONSE_SUSPENDED ||
                       param.responseDetail == NG_RESPONSE_INITIALIZING
                   ? SJ_SUCCESS
                   : SJ_NOT_READY;
    }
}

// With a job queue the next job need not wait for the current one, so the printer is not asked.
SJ_RESULT SendJobOperation::nextSendReady(const std::shared_ptr<Printer>& printer) {
    return jobQueueSupported_ ? SJ_SUCCESS : printerReady(printer);
}

SJ_RESULT SendJobOperation::getCapability(const std::shared_ptr<Printer>& printer,
                                          RavoCommandResponse* response) {
    if (!commandCreator_) {
        return SJ_NOT_INITIALIZED;
    }
    return sendAndRecv(printer, commandCreator_->getCapability(),
                       std::string("GetCapabilityResponse"), response, true);
}

SJ_RESULT SendJobOperation::getJobIDList(const std::shared_ptr<Printer>& printer,
                                         RavoCommandResponse* response) {
    if (!commandCreator_) {
        return SJ_NOT_INITIALIZED;
    }
    return sendAndRecv(printer, commandCreator_->getJobIDList(),
                       std::string("GetJobIDListResponse"), response, false);
}

// On failure *jobQueue keeps its earlier value; a null pointer just skips the answer.
SJ_RESULT SendJobOperation::getJobQueue(const std::shared_ptr<Printer>& printer, bool* jobQueue) {
    RavoGetCapabilityCommandResponse response;
    const SJ_RESULT result = getCapability(printer, &response);
    if (result == SJ_SUCCESS && jobQueue != nullptr) {
        *jobQueue = response.responseParam().jobQueue;
    }
    return result;
}

// Looks for jobs by description. With a job queue, the listed ids are fetched first and status is
// asked for those; without one, the id list is empty. If 4 and 7 are listed and only 7 carries the
// description, jobIds ends as {7}.
SJ_RESULT SendJobOperation::isExistJobInfo(const std::shared_ptr<Printer>& printer,
                                           const std::string& jobDescription, bool* exists,
                                           std::vector<std::uint32_t>* jobIds,
                                           bool useVirtualStatus) {
    if (jobIds != nullptr) {
        jobIds->clear();
    }
    if (exists != nullptr) {
        *exists = false;
    }
    if (!printer || exists == nullptr || jobIds == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    if (jobQueueSupported_) {
        RavoGetJobIDListCommandResponse list;
        const SJ_RESULT result = getJobIDList(printer, &list);
        if (result != SJ_SUCCESS) {
            return result;
        }
        *jobIds = list.responseParam().jobIds;
    }
    RavoGetStatusCommandResponse status;
    // Up to here jobIds held every listed job. It is copied for the question and emptied, so that
    // it returns matches only, and nothing if the status fails.
    const std::vector<std::uint32_t> asked = *jobIds;
    jobIds->clear();
    // The virtual call lets the network send fall back on its cached status. The qualified call
    // bypasses that, which cancelling relies on: its ids come from a real reply.
    const SJ_RESULT result = useVirtualStatus
                                 ? getStatus(printer, asked, &status)
                                 : SendJobOperation::getStatus(printer, asked, &status);
    if (result != SJ_SUCCESS) {
        return result;
    }
    for (const auto& [idText, description] : status.responseParam().jobDescriptions) {
        std::uint32_t id = 0;
        if (description == jobDescription) {
            *exists = true;
            // An id that does not parse still counts as existing, so exists can be true with
            // jobIds empty. Several jobs may share a description, and each one's id is collected.
            if (RavoCommandResponse::parseJobId(idText, &id)) {
                jobIds->push_back(id);
            }
        }
    }
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperation::isPrintStarted(const std::string& jobDescription, bool* started) {
    if (started == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    *started = false;
    // With a job queue the answer is yes at once, without an exchange, so a caller polling this
    // does not wait.
    if (jobQueueSupported_) {
        *started = true;
        return SJ_SUCCESS;
    }
    std::vector<std::uint32_t> ids;
    return isExistJobInfo(getPrinter(), jobDescription, started, &ids, true);
}

// Completion is read from absence: the status no longer lists the description. A job not yet
// listed looks the same, so this means something only after isPrintStarted has said yes.
SJ_RESULT SendJobOperation::isPrintCompleted(const std::string& jobDescription, bool* completed) {
    if (completed == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    *completed = false;
    if (jobQueueSupported_) {
        *completed = true;
        return SJ_SUCCESS;
    }
    bool exists = false;
    std::vector<std::uint32_t> ids;
    const SJ_RESULT result = isExistJobInfo(getPrinter(), jobDescription, &exists, &ids, true);
    *completed = !exists;
    return result;
}

SJ_RESULT SendJobOperation::isCancel(bool* cancel) {
    if (cancel == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    *cancel = false;
    const SJ_RESULT result = printerSendReady(getPrinter());
    // Here a cancel is an answer, not an error, so it becomes success with the flag set. Other
    // codes, SJ_PRINTER_STOPPED among them, are returned as they are with the flag false.
    if (result == SJ_CANCELED) {
        *cancel = true;
        return SJ_SUCCESS;
    }
    return result;
}

} // namespace dp

// The printer side of one send: the RAVO command exchanges with their
// retries and response checks, when the printer can take data and the next
// job, whether a job has started or finished on it, and whether it cancels.
// The derived operations (network, USB) add the connections and the data.
#pragma once

#include "dp/jobmanager/Printer.h"
#include "dp/jobmanager/RavoCommandCreator.h"
#include "dp/jobmanager/RavoCommandResponse.h"
#include "dp/jobmanager/SendJobResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dp {

class SendJobOperation {
public:
    using Validator = std::function<SJ_RESULT(const RavoCommandResponseParam&)>;

    // Send attempts of one exchange, and read passes of one response.
    static constexpr int kSendAttempts = 6;
    static constexpr int kReceivePasses = 21;

    // A network address (link-local IPv6 with "%" and scope) or a USB location id.
    explicit SendJobOperation(std::string address);
    SendJobOperation(const SendJobOperation&) = delete;
    SendJobOperation& operator=(const SendJobOperation&) = delete;
    virtual ~SendJobOperation();

    // Starts the command encoder.
    virtual SJ_RESULT initialize();
    virtual SJ_RESULT cancelJob(const std::string& jobDescription,
                                const std::vector<std::uint8_t>& endData) = 0;
    virtual SJ_RESULT sendData(const std::vector<std::uint8_t>& data) = 0;
    virtual SJ_RESULT preSendData() = 0;
    virtual SJ_RESULT postSendData() = 0;
    virtual SJ_RESULT nextSendReady() = 0;
    virtual SJ_RESULT initSendData() = 0;
    virtual SJ_RESULT compSendData() = 0;
    // GetStatus with the default request.
    virtual SJ_RESULT getStatus(const std::shared_ptr<Printer>& printer,
                                RavoCommandResponse* response);
    // GetStatus for the jobs; no ids asks for the printer's whole status.
    virtual SJ_RESULT getStatus(const std::shared_ptr<Printer>& printer,
                                const std::vector<std::uint32_t>& jobIds,
                                RavoCommandResponse* response);
    // One exchange: up to six sends while the channel asks to repeat, then the read.
    virtual SJ_RESULT sendAndRecv(const std::shared_ptr<Printer>& printer,
                                  const std::vector<std::uint8_t>& data, const Validator& validator,
                                  RavoCommandResponse* response, bool retry);
    // Exchanges a prepared GetStatus command.
    virtual SJ_RESULT getStatus(const std::shared_ptr<Printer>& printer,
                                const std::vector<std::uint8_t>& command,
                                RavoCommandResponse* response);
    // The connection used for commands.
    virtual std::shared_ptr<Printer> getPrinter() = 0;
    // A send that broke off after its data began to go out: the jobs the
    // printer lists under the description are cancelled, so that sending
    // the job again does not print it twice. Nothing by default.
    virtual SJ_RESULT withdrawPartialJob(const std::string& jobDescription);
    // Asked by the data writes while the printer takes no byte.
    virtual void setCancelQuery(std::function<bool()> query) { cancelQuery_ = std::move(query); }

    // Whether data may be sent now: SJ_PRINTER_STOPPED when stopped (data
    // still go out), SJ_CANCELED when shutting down or canceling.
    SJ_RESULT printerSendReady(const std::shared_ptr<Printer>& printer);
    // Whether the printer can take the next job: SJ_PRINTER_BUSY when
    // stopped, SJ_NOT_READY while busy unless it is suspended or initialising.
    SJ_RESULT printerReady(const std::shared_ptr<Printer>& printer);
    // SJ_SUCCESS at once for a printer with a job queue.
    SJ_RESULT nextSendReady(const std::shared_ptr<Printer>& printer);
    SJ_RESULT getCapability(const std::shared_ptr<Printer>& printer, RavoCommandResponse* response);
    SJ_RESULT getJobIDList(const std::shared_ptr<Printer>& printer, RavoCommandResponse* response);
    SJ_RESULT getJobQueue(const std::shared_ptr<Printer>& printer, bool* jobQueue);
    SJ_RESULT sendAndRecv(const std::shared_ptr<Printer>& printer,
                          const std::vector<std::uint8_t>& data, const std::string& responseName,
                          RavoCommandResponse* response, bool retry);
    // Reads until the validator accepts, up to 21 passes.
    SJ_RESULT recv(const std::shared_ptr<Printer>& printer, const Validator& validator,
                   RavoCommandResponse* response, bool retry);
    static SJ_RESULT validateResponseParam(const RavoCommandResponseParam& param,
                                           const std::string& expectedName);
    // Whether the printer holds jobs with the description, and their ids.
    // useVirtualStatus lets a derived operation answer from its status cache.
    SJ_RESULT isExistJobInfo(const std::shared_ptr<Printer>& printer,
                             const std::string& jobDescription, bool* exists,
                             std::vector<std::uint32_t>* jobIds, bool useVirtualStatus);
    SJ_RESULT isPrintStarted(const std::string& jobDescription, bool* started);
    // A failed exchange reports completed together with its failure.
    SJ_RESULT isPrintCompleted(const std::string& jobDescription, bool* completed);
    SJ_RESULT isCancel(bool* cancel);

    bool isJobQueueSupported() const { return jobQueueSupported_; }
    const std::string& address() const { return address_; }

    // Makes a T, initialises it and connects it to the address.
    template <typename T> SJ_RESULT printerInitialize(std::shared_ptr<T>* printer) {
        if (printer == nullptr) {
            return SJ_INVALID_ARGUMENT;
        }
        *printer = std::make_shared<T>();
        if (!*printer) {
            return SJ_NOT_INITIALIZED;
        }
        SJ_RESULT result = (*printer)->initialize();
        if (result == SJ_SUCCESS) {
            result = (*printer)->connect(address_);
        }
        return result;
    }

protected:
    std::function<bool()> cancelQuery_;
    bool jobQueueSupported_ = false;
    std::string address_;
    std::shared_ptr<RavoCommandCreator> commandCreator_;
};

} // namespace dp

// The USB send: its connection, the status cache and the soft-reset cancel.
#include "dp/jobmanager/SendJobOperationUsb.h"

#include <utility>

namespace dp {

SendJobOperationUsb::SendJobOperationUsb(std::string address)
    : SendJobOperation(std::move(address))
    , lastStatusTime_(SendClock::instance()->now()) {}

void SendJobOperationUsb::setCancelQuery(std::function<bool()> query) {
    SendJobOperation::setCancelQuery(query);
    // A printer that already exists gets the query here; one made later gets it from cancelQuery_
    // in initialize.
    if (usbPrinter_) {
        usbPrinter_->setCancelQuery(std::move(query));
    }
}

SJ_RESULT SendJobOperationUsb::initialize() {
    SJ_RESULT result = SendJobOperation::initialize();
    if (result != SJ_SUCCESS) {
        return result;
    }
    result = printerInitialize(&usbPrinter_);
    // Done before the result is checked, so a printer object that came with a failure has the
    // query too.
    if (usbPrinter_) {
        usbPrinter_->setCancelQuery(cancelQuery_);
    }
    if (result != SJ_SUCCESS) {
        return result;
    }
    result = getJobQueue(usbPrinter_, &jobQueueSupported_);
    if (result != SJ_SUCCESS) {
        return result;
    }
    const std::shared_ptr<SendClock> clock = SendClock::instance();
    const SendClock::TimePoint begin = clock->now();
    // Only SJ_NOT_READY keeps the poll going. The time is looked at after the sleep, so the loop
    // can run past kReadyTimeout by about one interval.
    for (;;) {
        result = printerReady(usbPrinter_);
        if (result != SJ_NOT_READY) {
            return result;
        }
        clock->sleepFor(kReadyPollInterval);
        if (clock->now() - begin > kReadyTimeout) {
            return SJ_TIMEOUT;
        }
    }
}

SJ_RESULT SendJobOperationUsb::getStatus(const std::shared_ptr<Printer>& printer,
                                         RavoCommandResponse* response) {
    return SendJobOperation::getStatus(printer, std::vector<std::uint32_t>{}, response);
}

SJ_RESULT SendJobOperationUsb::getStatus(const std::shared_ptr<Printer>& printer,
                                         const std::vector<std::uint8_t>& command,
                                         RavoCommandResponse* response) {
    const std::shared_ptr<SendClock> clock = SendClock::instance();
    // Between two refreshes callers get the cached reply together with its cached result, so a
    // failure is repeated too until the interval is over or statusStale_ is set.
    if (clock->now() - lastStatusTime_ >= kStatusInterval || statusStale_) {
        // Between preSendData and postSendData the reply is taken with recv alone and has to
        // validate as a GetStatusResponse; command is not used on this path.
        if (sending_) {
            const Validator validator = [](const RavoCommandResponseParam& param) {
                return validateResponseParam(param, "GetStatusResponse");
            };
            cachedStatusResult_ = recv(printer, validator, &cachedStatus_, false);
        } else {
            cachedStatusResult_ = SendJobOperation::getStatus(printer, command, &cachedStatus_);
        }
        // Taken after the exchange, so a slow one does not use up the next interval.
        lastStatusTime_ = clock->now();
        statusStale_ = false;
    }
    // A null response only refreshes the cache.
    if (response != nullptr && response != &cachedStatus_) {
        response->setRawData(cachedStatus_.rawData());
    }
    return cachedStatusResult_;
}

SJ_RESULT SendJobOperationUsb::nextSendReady() {
    return SendJobOperation::nextSendReady(usbPrinter_);
}

SJ_RESULT SendJobOperationUsb::preSendData() {
    sending_ = true;
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperationUsb::postSendData() {
    sending_ = false;
    return SJ_SUCCESS;
}

SJ_RESULT SendJobOperationUsb::sendData(const std::vector<std::uint8_t>& data) {
    return usbPrinter_ ? usbPrinter_->send(data) : SJ_SUCCESS;
}

// Neither argument is used: the soft reset acts on the printer, not on a named job.
SJ_RESULT SendJobOperationUsb::cancelJob(const std::string&, const std::vector<std::uint8_t>&) {
    return usbPrinter_ ? usbPrinter_->softReset() : SJ_SUCCESS;
}

} // namespace dp

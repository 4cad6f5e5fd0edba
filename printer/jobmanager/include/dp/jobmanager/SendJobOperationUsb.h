// The send of one job to a USB printer: one connection carries the RAVO
// exchanges and the data files, on the caller's thread. Status questions
// cost at most one exchange per 5000 ms; while data files go out the
// printer's own status reports are read instead of asked for. A cancel is a
// soft reset of the printer.
#pragma once

#include "dp/jobmanager/SendClock.h"
#include "dp/jobmanager/SendJobOperation.h"
#include "dp/jobmanager/UsbPrinter.h"

namespace dp {

class SendJobOperationUsb : public SendJobOperation {
public:
    static constexpr std::chrono::milliseconds kStatusInterval{5000};
    static constexpr std::chrono::milliseconds kReadyPollInterval{5000};
    // How long initialize waits for the printer to be ready: just over 601 s.
    static constexpr std::chrono::nanoseconds kReadyTimeout{600999999999};

    // address: the location id in decimal.
    explicit SendJobOperationUsb(std::string address);

    // Opens the device, asks for the capability and waits for the printer
    // to be ready (SJ_TIMEOUT after kReadyTimeout).
    SJ_RESULT initialize() override;
    // A soft reset; the description and the end data are not used.
    SJ_RESULT cancelJob(const std::string& jobDescription,
                        const std::vector<std::uint8_t>& endData) override;
    SJ_RESULT sendData(const std::vector<std::uint8_t>& data) override;
    SJ_RESULT preSendData() override;
    SJ_RESULT postSendData() override;
    SJ_RESULT nextSendReady() override;
    SJ_RESULT initSendData() override { return SJ_SUCCESS; }
    SJ_RESULT compSendData() override { return SJ_SUCCESS; }
    using SendJobOperation::getStatus;
    // Without request elements, through the cached exchange below.
    SJ_RESULT getStatus(const std::shared_ptr<Printer>& printer,
                        RavoCommandResponse* response) override;
    // The last answer when it is younger than kStatusInterval; while
    // sending, only reads the printer's next status report.
    SJ_RESULT getStatus(const std::shared_ptr<Printer>& printer,
                        const std::vector<std::uint8_t>& command,
                        RavoCommandResponse* response) override;
    std::shared_ptr<Printer> getPrinter() override { return usbPrinter_; }
    void setCancelQuery(std::function<bool()> query) override;

private:
    std::shared_ptr<UsbPrinter> usbPrinter_;
    bool sending_ = false;
    SJ_RESULT cachedStatusResult_ = SJ_SUCCESS;
    SendClock::TimePoint lastStatusTime_;
    RavoGetStatusCommandResponse cachedStatus_;
    bool statusStale_ = true;
};

} // namespace dp

// The job description of one spool job, as "print.job" holds it, and the
// record of the job's place within a print that was split into several jobs.
#pragma once

#include "dp/discovery/PrinterInfo.h"

#include <cstdint>
#include <string>

namespace dp {

class OrderInfo {
public:
    OrderInfo() = default;
    OrderInfo(std::string categoryId, std::uint32_t no, std::uint32_t range);

    const std::string& getCategoryId() const { return categoryId_; }
    std::uint32_t getNo() const { return no_; }
    std::uint32_t getRange() const { return range_; }

    bool isFirstOrder() const { return no_ == 1; }
    bool isLastOrder() const { return range_ == no_; }
    // Same category, and this one follows the previous by one.
    bool isNext(const OrderInfo& previous) const;

    bool operator==(const OrderInfo&) const = default;

private:
    std::string categoryId_;
    std::uint32_t no_ = 0;
    std::uint32_t range_ = 0;
};

class PrintJobInfo {
public:
    // The send status, written as "WAIT", "START", "CANCEL" and "ERROR".
    enum class SendStatus : std::uint8_t { WAIT = 0, START = 1, CANCEL = 2, ERROR = 3 };

    // Status WAIT, port type IPv4, empty texts and zeros.
    PrintJobInfo() = default;
    PrintJobInfo(SendStatus sendStatus, discovery::PrinterPortType portType, std::string printerId,
                 std::string printerName, std::string locationId, std::string portName,
                 std::string ipAddress, std::string scopeId, std::string jobName,
                 std::uint32_t copies, std::string description, std::string timeStamp,
                 OrderInfo orderInfo, std::uint32_t pageCount);

    SendStatus sendStatus() const { return sendStatus_; }
    void setSendStatus(SendStatus status) { sendStatus_ = status; }
    discovery::PrinterPortType portType() const { return portType_; }
    const std::string& printerId() const { return printerId_; }
    const std::string& printerName() const { return printerName_; }
    const std::string& locationId() const { return locationId_; }
    const std::string& portName() const { return portName_; }
    const std::string& ipAddress() const { return ipAddress_; }
    const std::string& scopeId() const { return scopeId_; }
    const std::string& jobName() const { return jobName_; }
    std::uint32_t copies() const { return copies_; }
    const std::string& description() const { return description_; }
    const std::string& timeStamp() const { return timeStamp_; }
    std::uint32_t pageCount() const { return pageCount_; }
    OrderInfo orderInfo() const { return orderInfo_; }
    // The copies the printer makes of each send, as the job's command data
    // asks it for them; 1 when the sends alone make the copies.
    std::uint32_t printerCopies() const { return printerCopies_; }
    void setPrinterCopies(std::uint32_t copies) { printerCopies_ = copies == 0 ? 1 : copies; }
    // The copies of each page the job prints: the sends times the copies
    // the printer makes of each.
    std::uint64_t printedCopies() const { return std::uint64_t{copies_} * printerCopies_; }

    bool operator==(const PrintJobInfo&) const = default;

private:
    SendStatus sendStatus_ = SendStatus::WAIT;
    discovery::PrinterPortType portType_ = discovery::PrinterPortType::IPv4;
    std::string printerId_;
    std::string printerName_;
    std::string locationId_;
    std::string portName_;
    std::string ipAddress_;
    std::string scopeId_;
    std::string jobName_;
    std::uint32_t copies_ = 0;
    std::string description_;
    std::string timeStamp_;
    std::uint32_t pageCount_ = 0;
    OrderInfo orderInfo_;
    std::uint32_t printerCopies_ = 1;
};

} // namespace dp

// What the print job manager knows of one listed job.
#pragma once

#include "dp/jobfile/PrintJobInfo.h"
#include "dp/jobmanager/SendJobResult.h"

#include <cstdint>
#include <string>

namespace dp {

// Holds one job as a plain value without a lock: apart from assigning a whole new object, only the
// status and the step can change after construction. SendJobList stores these by value and
// getJobInfo fills in the caller's own object, so a setter called on that copy leaves the listed
// job as it was; edits to the list go through changeListedJob.
class SendJobInfo {
public:
    // Empty texts, zeros, status WAITING.
    SendJobInfo() = default;
    // copies and steps are neighbours of one type, as are the four texts from printerName to
    // timeStamp, so swapped arguments still compile.
    SendJobInfo(std::string jobName, SendJobTaskStatus status, std::string printerId,
                std::uint16_t copies, std::uint16_t steps, std::string printerName,
                std::string portName, std::string displayPortName, std::string timeStamp,
                bool isUsb, std::uint16_t pageCount, OrderInfo orderInfo);

    const std::string& jobName() const { return jobName_; }
    SendJobTaskStatus status() const { return status_; }
    void setStatus(SendJobTaskStatus status) { status_ = status; }
    // Identifies the printer, and so the sender thread.
    const std::string& printerId() const { return printerId_; }
    std::uint16_t copies() const { return copies_; }
    // The number of the copy being sent; 0 until sending starts.
    std::uint16_t steps() const { return steps_; }
    // Stored as given, with no comparison to copies().
    void setSteps(std::uint16_t steps) { steps_ = steps; }
    const std::string& printerName() const { return printerName_; }
    const std::string& portName() const { return portName_; }
    const std::string& displayPortName() const { return displayPortName_; }
    const std::string& timeStamp() const { return timeStamp_; }
    bool isUsb() const { return isUsb_; }
    std::uint16_t pageCount() const { return pageCount_; }
    OrderInfo orderInfo() const { return orderInfo_; }

    // Compares every field, status and steps included, so copies of one job taken before and after
    // a step differ.
    bool operator==(const SendJobInfo&) const = default;

private:
    std::string jobName_;
    SendJobTaskStatus status_ = SendJobTaskStatus::WAITING;
    std::string printerId_;
    std::uint16_t copies_ = 0;
    std::uint16_t steps_ = 0;
    std::string printerName_;
    std::string portName_;
    std::string displayPortName_;
    std::string timeStamp_;
    bool isUsb_ = false;
    std::uint16_t pageCount_ = 0;
    OrderInfo orderInfo_;
};

} // namespace dp

// A row of the job list.
#include "PrintJob.h"

// Copies one listed job into a row that stands on its own, so the table can sort and show it
// without going back to the job. On the way the job's status number becomes a row status and its
// time stamp a calendar time, which is absent when the text is no valid date. The status column's
// text is found later from the row status.
PrintJob::PrintJob(const std::string& jobId_, const dp::SendJobInfo& jobInfo)
    : jobId(jobId_)
    , printerId(jobInfo.printerId())
    , documentName(jobInfo.jobName())
    , status(convertStatus(static_cast<int>(jobInfo.status())))
    , pageNum(jobInfo.pageCount())
    , copies(jobInfo.copies())
    , steps(jobInfo.steps())
    , date(dateFromJobTimestamp(jobInfo.timeStamp()))
    , printerName(jobInfo.printerName())
    , portName(jobInfo.portName())
    , displayPortName(jobInfo.displayPortName())
    , isUsb(jobInfo.isUsb()) {}

std::optional<std::time_t> PrintJob::dateFromJobTimestamp(const std::string& timeStamp) {
    if (timeStamp.size() != 14) {
        return std::nullopt;
    }
    // Once every character is known to be a digit, stoi cannot throw on the short fields below.
    for (const char c : timeStamp) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    const auto field = [&](std::size_t at, std::size_t length) {
        return std::stoi(timeStamp.substr(at, length));
    };
    std::tm parts{};
    // "20240305140709" gives year 124, month 2, day 5 and 14:07:09, as tm counts years from 1900
    // and months from 0.
    parts.tm_year = field(0, 4) - 1900;
    parts.tm_mon = field(4, 2) - 1;
    parts.tm_mday = field(6, 2);
    parts.tm_hour = field(8, 2);
    parts.tm_min = field(10, 2);
    parts.tm_sec = field(12, 2);
    // A negative value lets mktime work out whether daylight saving applies on that date.
    parts.tm_isdst = -1;
    // Digits alone cannot make a negative hour, minute or second; month "00" becomes -1 and day
    // "00" stays 0, so those two need a lower bound.
    if (parts.tm_mon < 0 || parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 ||
        parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 59) {
        return std::nullopt;
    }
    // Kept because mktime rewrites parts in place.
    const int month = parts.tm_mon;
    const int day = parts.tm_mday;
    const std::time_t date = std::mktime(&parts);
    // mktime moves an impossible day (30 February) on into the next month.
    if (date == static_cast<std::time_t>(-1) || parts.tm_mon != month || parts.tm_mday != day) {
        return std::nullopt;
    }
    return date;
}

// Row statuses keep 0 for None, so job status 0 becomes 1 and 5 becomes 6; 6 and 7 share Stopped,
// which brings 8 back to 8.
int PrintJob::convertStatus(int status) {
    switch (status) {
    case 0: // WAITING
        return Waiting;
    case 1: // SENDING
        return Sending;
    case 2: // CANCELING
        return Canceling;
    case 3: // CANCELED
        return Canceled;
    case 4: // ERROR
        return Error;
    case 5: // ERROR_INCOMPLETE
        return ErrorIncomplete;
    case 6: // SUSPENDING
    case 7: // SUSPENDED
        return Stopped;
    case 8: // PRINTER_BUSY
        return PrinterBusy;
    default:
        return None;
    }
}

const char* PrintJob::statusTextKey(int status) {
    switch (status) {
    case Waiting:
        return "IDS_PJM_STATUS_WAITING";
    case Sending:
        return "IDS_PJM_STATUS_SENDING";
    case Error:
    case PrinterBusy:
        return "IDS_PJM_MAIN_STATUS_ERROR";
    case Stopped:
        return "IDS_PJM_MAIN_STOPPED";
    case NotPrinted:
        return "IDS_PJM_STATUS_NOT_PRINTED";
    default:
        return "";
    }
}

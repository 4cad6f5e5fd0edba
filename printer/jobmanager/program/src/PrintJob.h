// One row of the job list: a copy of one listed job.
#pragma once

#include "dp/jobmanager/SendJobInfo.h"

#include <ctime>
#include <optional>
#include <string>

class PrintJob {
public:
    // Row statuses.
    enum Status : int {
        None = 0,
        Waiting = 1,
        Sending = 2,
        Canceling = 3,
        Canceled = 4,
        Error = 5,
        ErrorIncomplete = 6,
        Stopped = 7, // suspending or suspended
        PrinterBusy = 8,
        // Accepted before the manager's last start, never printed: a row of
        // its own until the user deletes it.
        NotPrinted = 9,
    };

    PrintJob() = default;
    PrintJob(const std::string& jobId, const dp::SendJobInfo& jobInfo);

    // "yyyyMMddHHmmss" in local time; nothing for any other text.
    static std::optional<std::time_t> dateFromJobTimestamp(const std::string& timeStamp);
    // The row status of a job status; a value above 8 gives 0.
    static int convertStatus(int status);
    // The key of the status column's text; empty where the status shows none.
    static const char* statusTextKey(int status);

    std::string jobId;
    std::string printerId;
    std::string documentName;
    int status = None;
    long pageNum = 0;
    long copies = 0;
    long steps = 0;
    std::optional<std::time_t> date;
    std::string printerName;
    std::string portName;
    std::string displayPortName;
    bool isUsb = false;
};

// The files of one spool job folder, shared by the printer library (which
// writes the job) and the print job manager (which sends it and writes the
// send status back): "print.job", the job description, read and written
// under the named lock print.job.lock beside it, and the numbered data files
// 00000, 00001, ... of the printer command stream, the last one with "E".
//
// Reads and writes of "print.job" wait at most ten seconds for the lock held
// by the other program, then fail. Nothing throws. One manager may be used
// from several threads.
#pragma once

#include "dp/jobfile/PrintJobInfo.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dp {

class PrintJobFileManager {
public:
    static constexpr const char* kPrintJobFileName = "print.job";
    static constexpr unsigned int kLockTimeoutMilliseconds = 10000;
    // Data files are numbered 0 to kMaxDataIndex.
    static constexpr std::uint32_t kMaxDataIndex = 99999;

    // What a status change did.
    enum class StatusChange : std::uint8_t {
        CHANGED,   // the new status was written
        UNCHANGED, // the file already held it; nothing written
        REFUSED,   // the rule refused the change from the status in the file
        FAILED,    // the file could not be locked, read or written
    };
    // Whether a change from the status in the file to the new one is allowed.
    using StatusRule =
        std::function<bool(PrintJobInfo::SendStatus from, PrintJobInfo::SendStatus to)>;

    // Keeps the folder and the path of its "print.job"; touches no file.
    explicit PrintJobFileManager(std::string jobDirectory);

    const std::string& jobDirectory() const { return jobDirectory_; }
    const std::string& printJobFilePath() const { return printJobFilePath_; }

    // Drops the cached record, reads "print.job" under the lock and caches it.
    bool readPrintJobInfo();
    // The cached record; false when none was read.
    bool getPrintJobInfo(PrintJobInfo& info) const;
    bool getSendStatus(PrintJobInfo::SendStatus& status) const;
    // Writes the record as "print.job" under the lock; the cache stays as it
    // is. False for a status or port type outside the lists, and when the
    // lock or the write fails; the old file then stays.
    bool writePrintJobInfo(const PrintJobInfo& info);

    // One status change under a single hold of the lock: reads the file,
    // checks the change from the status found there and writes the file with
    // only the status changed. A status the other program wrote meanwhile is
    // thus never overwritten by a change made from an older reading. The
    // record read (with the new status when written) becomes the cache.
    StatusChange changeSendStatus(PrintJobInfo::SendStatus to, const StatusRule& allowed);
    // The print job manager's rule: WAIT and START to CANCEL or ERROR, ERROR
    // to START or CANCEL, CANCEL to nothing; the same status is always allowed.
    static bool canChangeSendStatus(PrintJobInfo::SendStatus from, PrintJobInfo::SendStatus to);

    // Reads data file `index` into the data buffer, else the same index with
    // "E" and then sets *isLast. False, with the buffer empty, when neither
    // can be read or the index is above kMaxDataIndex.
    bool readPrintJobData(std::uint32_t index, bool* isLast = nullptr);
    // Writes the bytes whole as data file `index` ("E" appended when last).
    bool writePrintJobData(std::uint32_t index, bool isLast, const std::vector<std::uint8_t>& data);
    // The content of the last data file of the lowest index that can be
    // read (00000E to 99999E); empty when there is none.
    std::vector<std::uint8_t> readEndPrintJobData() const;
    // The bytes of the data file read last.
    std::vector<std::uint8_t> printJobData() const;

    // Modification times as "yyyyMMddHHmmss"; empty when they cannot be had.
    std::string getPrintJobInfoTimestamp() const;
    std::string getJobDirLastUpdateTime() const;

    // The name of data file `index`: five digits, "E" appended when last.
    static std::string dataFileName(std::uint32_t index, bool isLast);

private:
    bool readUnlocked(PrintJobInfo& info) const;

    const std::string jobDirectory_;
    const std::string printJobFilePath_;
    mutable std::mutex mutex_;
    std::optional<PrintJobInfo> cached_;
    std::vector<std::uint8_t> printJobData_;
};

} // namespace dp

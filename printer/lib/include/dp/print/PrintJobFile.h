// The spool writer of one print job: its folder in the spool folder, named
// by the job's description, holding "print.job" (the job description, shared
// with the print job manager under its named lock), the command data in
// chunk files of 256 KiB (00000, 00001, ..., the last with "E") and, at the
// end, the status START. The manager may rewrite the status meanwhile
// (CANCEL, ERROR); the cancel check before every band reads it back, but
// only when the file changed.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/jobfile/PrintJobInfo.h"
#include "dp/print/PrintOperationResult.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dp {
class PrintJobFileManager;
} // namespace dp

namespace dp::print {

class DP_EXPORT PrintJobFile {
public:
    static constexpr std::size_t kChunkSize = 262144;

    class DP_EXPORT PrintJobInfoFile {
    public:
        explicit PrintJobInfoFile(PrintJobFile& owner);
        // 100011 when the file cannot be read or locked, 10 without a record.
        Result read(PrintJobInfo& info);
        // 100012 when it cannot be written.
        Result write(const PrintJobInfo& info);
        // Changes the status under one hold of the job's lock. START replaces
        // only WAIT: a job the manager has cancelled or failed meanwhile keeps
        // its status and the change gives 100006. 100012 when the file cannot
        // be locked, read or written.
        Result updateStatus(PrintJobInfo::SendStatus status);
        // Whether the status is CANCEL or ERROR; the file is read again only
        // when it is another version than at the last read.
        bool isCancel();

    private:
        // A version of the description: its modification and change times
        // at full resolution, and its file (each write replaces the file, so
        // a rewrite within one tick of the file-system clock still counts).
        struct Version {
            timespec modified;
            timespec changed;
            std::uint64_t inode;
            std::int64_t size;
            bool operator==(const Version& other) const;
        };

        PrintJobFile& owner_;
        bool cancelled_ = false;
        std::optional<std::optional<Version>> lastTimestamp_;
    };

    class DP_EXPORT PrintJobDataFile {
    public:
        explicit PrintJobDataFile(PrintJobFile& owner);
        // Buffers the bytes and writes every whole chunk of 256 KiB.
        Result append(const std::vector<std::uint8_t>& data);
        // Writes at most size buffered bytes as the next chunk (also when
        // none are buffered); 100012 on failure, with buffer and number kept.
        Result flush(std::size_t size, bool last);
        // Everything buffered as a chunk, not last / last.
        Result flush();
        Result flushAll();

        std::size_t bufferedSize() const { return buffer_.size(); }
        std::uint32_t chunkIndex() const { return chunkIndex_; }

    private:
        PrintJobFile& owner_;
        std::vector<std::uint8_t> buffer_;
        std::uint32_t chunkIndex_ = 0;
    };

    PrintJobFile();
    ~PrintJobFile();
    PrintJobFile(const PrintJobFile&) = delete;
    PrintJobFile& operator=(const PrintJobFile&) = delete;

    // Works on the job folder from now on; 0.
    Result initialize(const std::string& jobDirectory);
    Result writeJobInfo(const PrintJobInfo& info);
    Result writeJobData(const std::vector<std::uint8_t>& data);
    Result flushJobData();
    // The last chunk, then START; 100006 when the job is no longer WAIT.
    Result finalize();
    Result writeCancel();
    bool isCancel();

    PrintJobFileManager* manager() { return manager_.get(); }
    PrintJobInfoFile* infoFile() { return infoFile_.get(); }
    PrintJobDataFile* dataFile() { return dataFile_.get(); }

private:
    std::unique_ptr<PrintJobFileManager> manager_;
    std::unique_ptr<PrintJobInfoFile> infoFile_;
    std::unique_ptr<PrintJobDataFile> dataFile_;
};

// The controller's facade of the job being built. Everything but initialize
// and setPrintJobInfo needs a successful setPrintJobInfo first (100005 or
// false without one).
class DP_EXPORT PrintProccess {
public:
    PrintProccess();
    ~PrintProccess();
    PrintProccess(const PrintProccess&) = delete;
    PrintProccess& operator=(const PrintProccess&) = delete;

    // Drops any job file and keeps the spool folder; 0.
    Result initialize(const std::string& spoolDirectory);
    // The first call makes the job folder (spool folder / description;
    // 100005 when it cannot be made); every call writes the description.
    Result setPrintJobInfo(const PrintJobInfo& info);
    Result setPrintJobData(const std::vector<std::uint8_t>& data);
    Result flushPrintJobData();
    Result finishPrintJobData();
    void cancel();
    bool isCancel();

    PrintJobFile* jobFile() { return jobFile_.get(); }

private:
    std::unique_ptr<PrintJobFile> jobFile_;
    std::string spoolDirectory_;
};

} // namespace dp::print

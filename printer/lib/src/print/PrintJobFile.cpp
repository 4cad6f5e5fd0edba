// The files of the spool job being built.
#include "dp/print/PrintJobFile.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/utility/File.h"
#include "dp/utility/Path.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>

namespace dp::print {

using SendStatus = PrintJobInfo::SendStatus;

// The owner is held by reference and asked for its manager on each call, so it must outlive this
// object and have its manager set first, as PrintJobFile::initialize() does.
PrintJobFile::PrintJobInfoFile::PrintJobInfoFile(PrintJobFile& owner)
    : owner_(owner) {}

// The manager first loads the file and then hands out the record it holds, so a file that cannot
// be loaded and a loaded file that yields no record give different results.
Result PrintJobFile::PrintJobInfoFile::read(PrintJobInfo& info) {
    if (!owner_.manager()->readPrintJobInfo()) {
        return ResultJobFileUnreadable;
    }
    if (!owner_.manager()->getPrintJobInfo(info)) {
        return ResultNoData;
    }
    return ResultSuccess;
}

Result PrintJobFile::PrintJobInfoFile::write(const PrintJobInfo& info) {
    return owner_.manager()->writePrintJobInfo(info) ? ResultSuccess : ResultJobFileUnwritable;
}

Result PrintJobFile::PrintJobInfoFile::updateStatus(SendStatus status) {
    // Read, change and write under one hold, so a status the manager writes
    // in between is never lost. START only follows WAIT: a job the user
    // deleted from the job list (CANCEL) or the manager failed (ERROR) after
    // the last cancel check must not be marked ready.
    const auto rule = [](SendStatus from, SendStatus to) {
        if (to == SendStatus::START) {
            return from == SendStatus::WAIT;
        }
        return PrintJobFileManager::canChangeSendStatus(from, to);
    };
    const PrintJobFileManager::StatusChange change =
        owner_.manager()->changeSendStatus(status, rule);
    // The file changed under this library's own hand: the next check reads it.
    lastTimestamp_.reset();
    switch (change) {
    case PrintJobFileManager::StatusChange::CHANGED:
    case PrintJobFileManager::StatusChange::UNCHANGED:
        return ResultSuccess;
    // A refused change means the status had already moved on. When finalize() asks for START on a
    // job that is no longer in WAIT, the print ends as cancelled and not as a write failure.
    case PrintJobFileManager::StatusChange::REFUSED:
        return ResultCancelled;
    case PrintJobFileManager::StatusChange::FAILED:
        return ResultJobFileUnwritable;
    }
    return ResultJobFileUnwritable;
}

// Two times with nanoseconds, the inode and the size are compared together, so a rewrite within
// the same second or a new file put in its place still counts as a change.
bool PrintJobFile::PrintJobInfoFile::Version::operator==(const Version& other) const {
    return modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec &&
           inode == other.inode && size == other.size;
}

// Asked before each band is drawn, so the record is parsed only when stat() shows another version
// of the file; otherwise the last answer is given again.
bool PrintJobFile::PrintJobInfoFile::isCancel() {
    // No file is a version of its own too.
    struct stat info {};
    std::optional<Version> version;
    if (::stat(owner_.manager()->printJobFilePath().c_str(), &info) == 0) {
        version = Version{info.st_mtim, info.st_ctim, static_cast<std::uint64_t>(info.st_ino),
                          static_cast<std::int64_t>(info.st_size)};
    }
    // After updateStatus() has dropped the remembered version, this test fails and the record is
    // read again.
    if (lastTimestamp_.has_value() && *lastTimestamp_ == version) {
        return cancelled_;
    }
    PrintJobInfo record;
    // A record that cannot be read leaves the previous answer standing.
    if (read(record) == ResultSuccess) {
        cancelled_ =
            record.sendStatus() == SendStatus::CANCEL || record.sendStatus() == SendStatus::ERROR;
    }
    // This version was taken before the read. A write that falls between the two therefore differs
    // from it at the next call and is read then.
    lastTimestamp_ = version;
    return cancelled_;
}

PrintJobFile::PrintJobDataFile::PrintJobDataFile(PrintJobFile& owner)
    : owner_(owner) {}

// Collects the bytes and writes full chunks: with two and a half chunks in the buffer, two go out
// and the half waits for more data or a flush.
Result PrintJobFile::PrintJobDataFile::append(const std::vector<std::uint8_t>& data) {
    buffer_.insert(buffer_.end(), data.begin(), data.end());
    while (buffer_.size() >= kChunkSize) {
        const Result result = flush(kChunkSize, false);
        if (result != ResultSuccess) {
            return result;
        }
    }
    return ResultSuccess;
}

// Bytes leave the buffer and the chunk number moves on only after a successful write, so a failed
// chunk keeps both its data and its number.
Result PrintJobFile::PrintJobDataFile::flush(std::size_t size, bool last) {
    const std::size_t n = std::min(size, buffer_.size());
    const std::vector<std::uint8_t> chunk(buffer_.begin(),
                                          buffer_.begin() + static_cast<std::ptrdiff_t>(n));
    if (!owner_.manager()->writePrintJobData(chunkIndex_, last, chunk)) {
        return ResultJobFileUnwritable;
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(n));
    ++chunkIndex_;
    return ResultSuccess;
}

// An empty buffer still writes a chunk, of no bytes, and uses up a chunk number.
Result PrintJobFile::PrintJobDataFile::flush() {
    return flush(buffer_.size(), false);
}

// The chunk is written even when the buffer is empty, because it carries the mark that the data
// ends here.
Result PrintJobFile::PrintJobDataFile::flushAll() {
    return flush(buffer_.size(), true);
}

PrintJobFile::PrintJobFile() = default;
PrintJobFile::~PrintJobFile() = default;

// Must run before the other methods, which use the three objects untested. A new data file starts
// with its own buffer and chunk count.
Result PrintJobFile::initialize(const std::string& jobDirectory) {
    manager_ = std::make_unique<PrintJobFileManager>(jobDirectory);
    infoFile_ = std::make_unique<PrintJobInfoFile>(*this);
    dataFile_ = std::make_unique<PrintJobDataFile>(*this);
    return ResultSuccess;
}

Result PrintJobFile::writeJobInfo(const PrintJobInfo& info) {
    return infoFile_->write(info);
}

Result PrintJobFile::writeJobData(const std::vector<std::uint8_t>& data) {
    return dataFile_->append(data);
}

Result PrintJobFile::flushJobData() {
    return dataFile_->flush();
}

// The last chunk goes out before the status becomes START, so a job whose data could not be
// written is not marked ready.
Result PrintJobFile::finalize() {
    const Result result = dataFile_->flushAll();
    if (result != ResultSuccess) {
        return result;
    }
    return infoFile_->updateStatus(SendStatus::START);
}

Result PrintJobFile::writeCancel() {
    return infoFile_->updateStatus(SendStatus::CANCEL);
}

bool PrintJobFile::isCancel() {
    return infoFile_->isCancel();
}

PrintProccess::PrintProccess() = default;
PrintProccess::~PrintProccess() = default;

// Only remembers the folder and lets go of the previous job; the job's own folder is made by the
// first setPrintJobInfo().
Result PrintProccess::initialize(const std::string& spoolDirectory) {
    jobFile_.reset();
    spoolDirectory_ = spoolDirectory;
    return ResultSuccess;
}

// The first call makes the job folder and its files; later calls rewrite the record in that same
// folder, whatever description they bring.
Result PrintProccess::setPrintJobInfo(const PrintJobInfo& info) {
    if (!jobFile_) {
        // The description names the job folder; without one the job would
        // land in the spool folder itself.
        if (info.description().empty()) {
            return ResultOperationFailed;
        }
        auto jobFile = std::unique_ptr<PrintJobFile>(new (std::nothrow) PrintJobFile);
        if (!jobFile) {
            return ResultOperationFailed;
        }
        const std::string folder =
            utility::Path::AppendPathComponent(spoolDirectory_, info.description());
        if (!utility::File::MakeDirectory(folder, true)) {
            return ResultOperationFailed;
        }
        jobFile->initialize(folder);
        // Kept only once the folder exists. After a failed set-up the data calls still find no job
        // file and return ResultOperationFailed.
        jobFile_ = std::move(jobFile);
    }
    return jobFile_->writeJobInfo(info);
}

Result PrintProccess::setPrintJobData(const std::vector<std::uint8_t>& data) {
    return jobFile_ ? jobFile_->writeJobData(data) : ResultOperationFailed;
}

Result PrintProccess::flushPrintJobData() {
    return jobFile_ ? jobFile_->flushJobData() : ResultOperationFailed;
}

Result PrintProccess::finishPrintJobData() {
    return jobFile_ ? jobFile_->finalize() : ResultOperationFailed;
}

void PrintProccess::cancel() {
    if (jobFile_) {
        jobFile_->writeCancel();
    }
}

bool PrintProccess::isCancel() {
    return jobFile_ && jobFile_->isCancel();
}

} // namespace dp::print

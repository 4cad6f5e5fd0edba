// The print job manager's one record of the jobs in the spool folder. It
// resets the spool folder and watches it; every job folder whose "print.job"
// can be read is listed, the jobs of a split print in their order; a job
// leaves the list when its "print.job" goes or says CANCEL (and then does
// not come back while that file is there). The listener
// hears every change on the main thread, each time with a copy of the list.
#pragma once

#include "dp/jobmanager/SendJobInfo.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace dp {

class FileMonitor;

class SendJobList {
public:
    // Job folder path (no trailing "/") to its job, ordered by the path.
    using JobMap = std::map<std::string, SendJobInfo>;
    using JobListChangedCallback = std::function<void(const JobMap&)>;
    // The name of the spool folder inside the private temporary folder.
    static constexpr const char* kSpoolFolderName = "VuriraZovov";
    static constexpr const char* kReadyMarkerName = "empty";
    // In a job folder: the whole job (its last copy) reached the printer,
    // which prints it with or without the manager.
    static constexpr const char* kOnPrinterMarkerName = ".on-printer";
    // Beside the spool folder, its name followed by this: the jobs accepted
    // but not printed that the user has not deleted (notPrintedJobs).
    static constexpr const char* kNotPrintedFileSuffix = ".not-printed";

    // The process-wide list, made on first use (on the main thread).
    static std::shared_ptr<SendJobList> getInstance();
    // Stops watching and drops the list; the next getInstance makes a new one.
    static void deleteInstance();

    SendJobList(const SendJobList&) = delete;
    SendJobList& operator=(const SendJobList&) = delete;
    ~SendJobList();

    void setJobListChangedCallback(JobListChangedCallback callback);

    // The steps of setJobDirectoryPath's reset, in their order, each told to
    // the reset watcher as it is reached; a test stops a reset there to kill
    // the process at that very step.
    enum class ResetStep {
        Read,            // the not-printed file and every trash read
        MovedAside,      // the spool folder moved to its trash
        ListWritten,     // the not-printed file written anew
        JobFilesDeleted, // a trash's "print.job" files gone, its folder not yet
        TrashDeleted,    // every trash deleted
        FolderMade,      // the spool folder made anew
        Watched,         // and watched, its marker not yet written
    };
    using ResetWatcher = std::function<void(ResetStep)>;
    // The process's one watcher; none by default.
    static void setResetWatcher(ResetWatcher watcher);

    // Resets the spool folder and watches it. Only the spool folder of the
    // private temporary folder (a real folder of the user's, mode 0700) is
    // taken; any other path, or a link in the spool folder's place, is
    // refused untouched (false). The old folder is moved to its ".trash"
    // sibling (or, while an earlier ".trash" is in the way, to a free
    // ".trash.<n>"); the jobs it and every earlier trash hold that were
    // accepted but not printed are added to those of the not-printed file,
    // which is then written anew (whole or not at all), and only once it is
    // written is the trash deleted, as far as it can be, without following
    // links; then
    // the folder is made anew, watched and given the readiness marker
    // "empty". False when the old folder cannot be moved aside, or the new
    // one cannot be made or watched or the marker cannot be written.
    bool setJobDirectoryPath(const std::string& path);
    // The jobs this and every earlier reset found in the old spool folder
    // (or its trash) whose "print.job" it could read, that were not
    // cancelled and had not reached the printer whole: accepted, never
    // printed, and never sent again; kept in the not-printed file until the
    // user deletes them. Keyed by their old job folder path.
    JobMap notPrintedJobs() const;
    // The user deleted the job's row: it leaves the list and the file. False
    // when the file could not be written (the job is listed again at the
    // next start).
    bool forgetNotPrinted(const std::string& jobDirectory);

    // The listed job; false when it is not listed (or there is no list).
    static bool getJobInfo(const std::string& jobDirectory, SendJobInfo& info);
    // Lists or replaces the job once its predecessor in its print is listed
    // (waiting in steps of 100 ms), then tells the listener.
    void addSendJobInfo(const std::string& jobDirectory, const SendJobInfo& info);
    // Lists or replaces the job at once, then tells the listener.
    void updateSendJobInfo(const std::string& jobDirectory, const SendJobInfo& info);
    // Changes the job only while it is listed, in one hold with the look:
    // a job the watcher drops meanwhile is never listed again. change edits
    // the entry and answers whether to keep the edit (then the listener is
    // told when the entry changed). Nothing is listed:
    // NotListed (change not called).
    enum class Change { Kept, Refused, NotListed };
    static Change changeListedJob(const std::string& jobDirectory,
                                  const std::function<bool(SendJobInfo&)>& change);

    // The spool folder this user's list takes: <private temporary folder>/VuriraZovov;
    // empty when there is no private temporary folder.
    static std::string spoolFolderPath();

private:
    // Which write of a file this is: every write replaces the file whole.
    struct FileStamp {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long changedSeconds = 0;
        long long changedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };

    SendJobList();

    void notifyJobDirectoryChanged(const std::string& path);
    bool analyzeChangedPath(const std::string& path, std::string* jobDirectory,
                            std::string* itemName) const;
    static bool getSendJobInfoFromFile(SendJobInfo& info, const std::string& jobDirectory);
    // The jobs of the old spool folder, moved to trash, by their path in spool.
    static JobMap jobsNotPrinted(const std::string& trash, const std::string& spool);
    // False when the list stopped before the job's turn came, or when the
    // job was listed meanwhile and replaceListed is false (two reports of
    // one new "print.job" list it once).
    bool insertInOrder(const std::string& jobDirectory, const SendJobInfo& info,
                       bool replaceListed);
    void callback();

    std::recursive_mutex mutex_;
    std::string jobDirectory_;
    // Printer id to (category id to the last listed order record of that category).
    std::map<std::string, std::map<std::string, OrderInfo>> orders_;
    std::shared_ptr<FileMonitor> monitor_;
    JobMap jobs_;
    // Job folders dropped because their file said CANCEL, until their
    // "print.job" goes: never listed again.
    std::set<std::string> canceled_;
    // Jobs listed as cancelled on arrival, with the stamp of the "print.job"
    // that listed them: a report of that same file is not their next change.
    std::map<std::string, FileStamp> canceledOnArrival_;
    JobMap notPrinted_;
    JobListChangedCallback callback_;
    std::atomic<bool> stopping_{false};
    std::weak_ptr<SendJobList> self_;
};

} // namespace dp

// The send job list: the spool folder's reset and watch, the jobs read from
// their "print.job", the ordered insert and the listener on the main thread.
#include "dp/jobmanager/SendJobList.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobmanager/FileMonitor.h"
#include "qmk/common/PathUtil.h"
#include "qmk/platform/MainLoop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace dp {

namespace {

std::mutex g_instanceMutex;
std::shared_ptr<SendJobList> g_instance;

constexpr auto kOrderRetryInterval = std::chrono::milliseconds(100);

template <typename Stamp> std::optional<Stamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Stamp{static_cast<unsigned long long>(status.st_dev),
                 static_cast<unsigned long long>(status.st_ino),
                 static_cast<long long>(status.st_size),
                 static_cast<long long>(status.st_ctim.tv_sec),
                 static_cast<long long>(status.st_ctim.tv_nsec)};
}

SendJobTaskStatus convertFromSendStatus(PrintJobInfo::SendStatus status) {
    switch (status) {
    case PrintJobInfo::SendStatus::WAIT:
    case PrintJobInfo::SendStatus::START:
        return SendJobTaskStatus::WAITING;
    case PrintJobInfo::SendStatus::CANCEL:
        return SendJobTaskStatus::CANCELING;
    case PrintJobInfo::SendStatus::ERROR:
        return SendJobTaskStatus::ERROR;
    }
    return SendJobTaskStatus::ERROR;
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The private temporary folder: a real folder (not a link), the user's own,
// open to nobody else.
bool isPrivateFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// What earlier resets left beside the spool folder: its ".trash" and the
// ".trash.<n>" a reset moved aside when ".trash" could not be deleted. A
// reset killed before it deleted them leaves its accepted jobs there.
std::vector<std::filesystem::path> oldTrash(const std::string& spool) {
    const std::filesystem::path folder = std::filesystem::path(spool).parent_path();
    const std::string trash = std::filesystem::path(spool).filename().string() + ".trash";
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const bool numbered =
            name.size() > trash.size() + 1 && name.compare(0, trash.size() + 1, trash + ".") == 0 &&
            name.find_first_not_of("0123456789", trash.size() + 1) == std::string::npos;
        if (name == trash || numbered) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// A real folder, not a link to one.
bool isRealFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

SendJobList::ResetWatcher& resetWatcher() {
    static SendJobList::ResetWatcher watcher;
    return watcher;
}

void reached(SendJobList::ResetStep step) {
    if (resetWatcher()) {
        resetWatcher()(step);
    }
}

// Removes the trash without following links. What cannot be deleted (an
// item another account owns) stays. Each job's "print.job" goes before the
// rest of its folder: a removal killed half way must never leave a job
// whose marker (held whole by the printer) is gone but whose file is not,
// which the next reset would list as not printed.
void removeTrash(const std::vector<std::filesystem::path>& trash) {
    for (const auto& path : trash) {
        std::error_code ignored;
        if (isRealFolder(path.string())) {
            for (const auto& job : std::filesystem::directory_iterator(path, ignored)) {
                if (isRealFolder(job.path().string())) {
                    ::unlink((job.path() / PrintJobFileManager::kPrintJobFileName).c_str());
                }
            }
            reached(SendJobList::ResetStep::JobFilesDeleted);
        }
        std::filesystem::remove_all(path, ignored);
    }
}

// Moves the spool folder to a trash name no item has; the name, empty when
// there was no spool folder, or nothing when it could not be moved.
std::optional<std::string> moveAside(const std::string& spool) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string trash = spool + ".trash";
        if (attempt > 0) {
            trash += '.';
            trash += std::to_string(attempt);
        }
        if (::renameat2(AT_FDCWD, spool.c_str(), AT_FDCWD, trash.c_str(), RENAME_NOREPLACE) == 0) {
            return trash;
        }
        if (errno == ENOENT) {
            return std::string();
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool writeEmptyFile(const std::string& path) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    return ::close(fd) == 0;
}

// The not-printed list's file: a first line naming the layout, then a line
// a job of tab-separated fields, each with '%', tab and line ends escaped.
constexpr char kNotPrintedHeader[] = "not-printed 1";
constexpr std::size_t kNotPrintedFields = 14;

std::string escapeField(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '%':
            escaped += "%25";
            break;
        case '\t':
            escaped += "%09";
            break;
        case '\n':
            escaped += "%0A";
            break;
        case '\r':
            escaped += "%0D";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> unescapeField(const std::string& text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at];
            continue;
        }
        const std::string code = text.substr(at + 1, 2);
        if (code == "25") {
            plain += '%';
        } else if (code == "09") {
            plain += '\t';
        } else if (code == "0A") {
            plain += '\n';
        } else if (code == "0D") {
            plain += '\r';
        } else {
            return std::nullopt;
        }
        at += 2;
    }
    return plain;
}

std::optional<unsigned long> numberField(const std::string& text, unsigned long maximum) {
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long value = std::stoul(text);
    if (value > maximum) {
        return std::nullopt;
    }
    return value;
}

std::string notPrintedText(const std::map<std::string, SendJobInfo>& jobs) {
    std::string text = std::string(kNotPrintedHeader) + "\n";
    for (const auto& [folder, info] : jobs) {
        const OrderInfo order = info.orderInfo();
        const std::string fields[kNotPrintedFields] = {
            folder,
            info.jobName(),
            std::to_string(static_cast<int>(info.status())),
            info.printerId(),
            std::to_string(info.copies()),
            info.printerName(),
            info.portName(),
            info.displayPortName(),
            info.timeStamp(),
            info.isUsb() ? "1" : "0",
            std::to_string(info.pageCount()),
            order.getCategoryId(),
            std::to_string(order.getNo()),
            std::to_string(order.getRange())};
        for (std::size_t field = 0; field < kNotPrintedFields; ++field) {
            text += escapeField(fields[field]);
            text += field + 1 < kNotPrintedFields ? '\t' : '\n';
        }
    }
    return text;
}

// One line of the file; nothing for a line that is not one job of the spool folder.
std::optional<std::pair<std::string, SendJobInfo>> notPrintedEntry(const std::string& line,
                                                                   const std::string& spool) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::optional<std::string> field =
            unescapeField(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (!field) {
            return std::nullopt;
        }
        fields.push_back(*field);
        if (tab == std::string::npos) {
            break;
        }
        start = tab + 1;
    }
    if (fields.size() != kNotPrintedFields) {
        return std::nullopt;
    }
    const std::string& folder = fields[0];
    const std::string name =
        folder.size() > spool.size() + 1 ? folder.substr(spool.size() + 1) : "";
    if (folder.compare(0, spool.size() + 1, spool + "/") != 0 || name.empty() ||
        name.find('/') != std::string::npos || name == "." || name == "..") {
        return std::nullopt;
    }
    // Every status a row is written with, the failed and suspended ones too.
    const auto status =
        numberField(fields[2], static_cast<unsigned long>(SendJobTaskStatus::PRINTER_BUSY));
    const auto copies = numberField(fields[4], 0xFFFF);
    const auto usb = numberField(fields[9], 1);
    const auto pages = numberField(fields[10], 0xFFFF);
    const auto no = numberField(fields[12], 0xFFFFFFFFul);
    const auto range = numberField(fields[13], 0xFFFFFFFFul);
    if (!status || !copies || !usb || !pages || !no || !range) {
        return std::nullopt;
    }
    return std::pair{folder, SendJobInfo(fields[1], static_cast<SendJobTaskStatus>(*status),
                                         fields[3], static_cast<std::uint16_t>(*copies), 0,
                                         fields[5], fields[6], fields[7], fields[8], *usb == 1,
                                         static_cast<std::uint16_t>(*pages),
                                         OrderInfo(fields[11], static_cast<std::uint32_t>(*no),
                                                   static_cast<std::uint32_t>(*range)))};
}

// The jobs the file lists; none when there is no file or it cannot be read.
// A line that is not a job is passed over.
std::map<std::string, SendJobInfo> readNotPrinted(const std::string& path,
                                                  const std::string& spool) {
    std::map<std::string, SendJobInfo> jobs;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return jobs;
    }
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char buffer[8192];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    std::size_t start = 0;
    bool first = true;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            break; // a line without its end was never written whole
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (first) {
            first = false;
            if (line != kNotPrintedHeader) {
                return jobs;
            }
            continue;
        }
        if (auto entry = notPrintedEntry(line, spool)) {
            jobs.insert(std::move(*entry));
        }
    }
    return jobs;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Replaces the file whole, flushed to disk with its rename: a kill or a
// power cut leaves the old file or the new one, never a part.
bool writeNotPrinted(const std::string& path, const std::map<std::string, SendJobInfo>& jobs) {
    const std::filesystem::path target(path);
    const std::string folder = target.parent_path().string();
    const std::string temporary = folder + "/." + target.filename().string() + ".new";
    ::unlink(temporary.c_str()); // a killed write's
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, notPrintedText(jobs)) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) {
        return false;
    }
    const bool flushed = ::fsync(directory) == 0;
    ::close(directory);
    return flushed;
}

} // namespace

SendJobList::SendJobList() = default;

SendJobList::~SendJobList() {
    stopping_ = true;
    if (monitor_) {
        monitor_->stopMonitoring();
    }
}

std::shared_ptr<SendJobList> SendJobList::getInstance() {
    std::lock_guard guard(g_instanceMutex);
    if (!g_instance) {
        g_instance.reset(new SendJobList());
        g_instance->self_ = g_instance;
    }
    return g_instance;
}

void SendJobList::deleteInstance() {
    std::shared_ptr<SendJobList> list;
    {
        std::lock_guard guard(g_instanceMutex);
        list.swap(g_instance);
    }
    if (list) {
        // Inserts waiting for a predecessor give up, so the watch can stop.
        list->stopping_ = true;
        std::shared_ptr<FileMonitor> monitor;
        {
            std::lock_guard guard(list->mutex_);
            monitor = list->monitor_;
        }
        if (monitor) {
            monitor->stopMonitoring();
        }
    }
}

void SendJobList::setJobListChangedCallback(JobListChangedCallback callback) {
    std::lock_guard guard(mutex_);
    callback_ = std::move(callback);
}

std::string SendJobList::spoolFolderPath() {
    const std::string temporary = qmk::model::PathUtil::getTemporaryDirectory();
    if (temporary.empty()) {
        return {};
    }
    return withoutTrailingSlash(temporary) + "/" + kSpoolFolderName;
}

void SendJobList::setResetWatcher(ResetWatcher watcher) {
    resetWatcher() = std::move(watcher);
}

bool SendJobList::setJobDirectoryPath(const std::string& path) {
    // Only this user's spool folder is ever emptied; anything else stays as it is.
    const std::string temporary =
        withoutTrailingSlash(qmk::model::PathUtil::getTemporaryDirectory());
    const std::string spool = withoutTrailingSlash(path);
    if (temporary.empty() || temporary == "/" || !isPrivateFolder(temporary) ||
        spool != temporary + "/" + kSpoolFolderName) {
        return false;
    }
    struct stat info {};
    if (::lstat(spool.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        return false;
    }

    std::shared_ptr<FileMonitor> monitor;
    {
        std::lock_guard guard(mutex_);
        monitor = monitor_;
        jobs_.clear();
        canceled_.clear();
        canceledOnArrival_.clear();
        notPrinted_.clear();
        jobDirectory_ = spool;
    }
    if (monitor) {
        monitor->stopMonitoring();
    }

    // A trash an earlier reset left is a spool folder whose jobs that reset
    // may not have noted (it was killed before it could): its jobs are read
    // first, like those of the spool folder, which is then moved aside under
    // a free trash name; only then is any trash deleted, links inside
    // removed, never followed. A spool folder that cannot be moved aside is
    // not reset: nothing runs on it.
    std::vector<std::filesystem::path> trash = oldTrash(spool);
    const std::string listFile = spool + kNotPrintedFileSuffix;
    JobMap leftovers = readNotPrinted(listFile, spool);
    for (const auto& old : trash) {
        if (isRealFolder(old.string())) {
            leftovers.merge(jobsNotPrinted(old.string(), spool));
        }
    }
    reached(ResetStep::Read);
    const std::optional<std::string> moved = moveAside(spool);
    if (!moved) {
        return false;
    }
    if (!moved->empty()) {
        reached(ResetStep::MovedAside);
        leftovers.merge(jobsNotPrinted(*moved, spool));
        trash.emplace_back(*moved);
    }
    // The list reaches the disk before any trash goes; a trash is kept
    // while it cannot, so the next start reads its jobs again.
    const bool written = writeNotPrinted(listFile, leftovers);
    {
        std::lock_guard guard(mutex_);
        notPrinted_ = std::move(leftovers);
    }
    if (written) {
        reached(ResetStep::ListWritten);
        removeTrash(trash);
        reached(ResetStep::TrashDeleted);
    }
    // A folder made meanwhile is taken only while it is empty.
    std::error_code listed;
    if ((::mkdir(spool.c_str(), 0700) != 0 &&
         (errno != EEXIST || !std::filesystem::is_empty(spool, listed) || listed)) ||
        ::lstat(spool.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    reached(ResetStep::FolderMade);

    if (!monitor) {
        monitor = std::make_shared<FileMonitor>();
    }
    {
        std::lock_guard guard(mutex_);
        monitor_ = monitor;
    }
    if (monitor->startMonitoring(spool, [this](const std::string& changed) {
            notifyJobDirectoryChanged(changed);
        }) != 0) {
        return false;
    }
    reached(ResetStep::Watched);
    return writeEmptyFile(spool + "/" + kReadyMarkerName);
}

SendJobList::JobMap SendJobList::jobsNotPrinted(const std::string& trash,
                                                const std::string& spool) {
    JobMap jobs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(trash, ec)) {
        std::error_code ignored;
        if (!entry.is_directory(ignored) || entry.is_symlink(ignored)) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        SendJobInfo info;
        // A cancelled job was given up by the user; a job whose file is gone
        // was printed (its file goes first) or never written whole; a job the
        // printer holds whole is printed there.
        if (!std::filesystem::exists(entry.path() / kOnPrinterMarkerName, ignored) &&
            getSendJobInfoFromFile(info, entry.path().string()) &&
            info.status() != SendJobTaskStatus::CANCELING) {
            jobs[spool + "/" + name] = info;
        }
    }
    return jobs;
}

bool SendJobList::forgetNotPrinted(const std::string& jobDirectory) {
    std::lock_guard guard(mutex_);
    if (notPrinted_.erase(jobDirectory) == 0) {
        return true;
    }
    return !jobDirectory_.empty() &&
           writeNotPrinted(jobDirectory_ + kNotPrintedFileSuffix, notPrinted_);
}

SendJobList::JobMap SendJobList::notPrintedJobs() const {
    std::lock_guard guard(const_cast<std::recursive_mutex&>(mutex_));
    return notPrinted_;
}

bool SendJobList::getJobInfo(const std::string& jobDirectory, SendJobInfo& info) {
    std::shared_ptr<SendJobList> list;
    {
        std::lock_guard guard(g_instanceMutex);
        list = g_instance;
    }
    if (!list) {
        return false;
    }
    std::lock_guard guard(list->mutex_);
    const auto found = list->jobs_.find(jobDirectory);
    if (found == list->jobs_.end()) {
        return false;
    }
    info = found->second;
    return true;
}

void SendJobList::addSendJobInfo(const std::string& jobDirectory, const SendJobInfo& info) {
    insertInOrder(jobDirectory, info, true);
}

void SendJobList::updateSendJobInfo(const std::string& jobDirectory, const SendJobInfo& info) {
    std::lock_guard guard(mutex_);
    jobs_[jobDirectory] = info;
    callback();
}

SendJobList::Change SendJobList::changeListedJob(const std::string& jobDirectory,
                                                 const std::function<bool(SendJobInfo&)>& change) {
    std::shared_ptr<SendJobList> list;
    {
        std::lock_guard guard(g_instanceMutex);
        list = g_instance;
    }
    if (!list) {
        return Change::NotListed;
    }
    std::lock_guard guard(list->mutex_);
    const auto found = list->jobs_.find(jobDirectory);
    if (found == list->jobs_.end()) {
        return Change::NotListed;
    }
    SendJobInfo edited = found->second;
    if (!change(edited)) {
        return Change::Refused;
    }
    if (!(edited == found->second)) {
        found->second = edited;
        list->callback();
    }
    return Change::Kept;
}

bool SendJobList::insertInOrder(const std::string& jobDirectory, const SendJobInfo& info,
                                bool replaceListed) {
    const OrderInfo order = info.orderInfo();
    while (!stopping_) {
        {
            std::lock_guard guard(mutex_);
            if (!replaceListed && jobs_.count(jobDirectory) != 0) {
                return false; // another report of the same file listed it meanwhile
            }
            auto& categories = orders_[info.printerId()];
            const auto last = categories.find(order.getCategoryId());
            const bool mayList =
                last != categories.end() ? order.isNext(last->second) : order.isFirstOrder();
            if (mayList) {
                jobs_[jobDirectory] = info;
                callback();
                if (order.isLastOrder()) {
                    categories.erase(order.getCategoryId());
                } else {
                    categories[order.getCategoryId()] = order;
                }
                return true;
            }
        }
        std::this_thread::sleep_for(kOrderRetryInterval);
    }
    return false;
}

bool SendJobList::analyzeChangedPath(const std::string& path, std::string* jobDirectory,
                                     std::string* itemName) const {
    std::string spool;
    {
        std::lock_guard guard(const_cast<std::recursive_mutex&>(mutex_));
        spool = jobDirectory_;
    }
    if (spool.empty() || path.compare(0, spool.size(), spool) != 0 ||
        (path.size() > spool.size() && path[spool.size()] != '/')) {
        return false;
    }
    std::vector<std::string> pieces;
    std::size_t start = spool.size();
    while (start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) {
            pieces.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    if (pieces.size() == 1) {
        *jobDirectory = path;
        *itemName = pieces[0];
        return true;
    }
    if (pieces.size() == 2) {
        *jobDirectory = path.substr(0, path.find_last_of('/'));
        *itemName = pieces[1];
        return true;
    }
    return false;
}

bool SendJobList::getSendJobInfoFromFile(SendJobInfo& info, const std::string& jobDirectory) {
    PrintJobFileManager manager(jobDirectory);
    PrintJobInfo job;
    if (!manager.readPrintJobInfo() || !manager.getPrintJobInfo(job)) {
        return false;
    }
    const bool isUsb = job.portType() == discovery::PrinterPortType::Usb;
    std::string port = job.ipAddress();
    if (isUsb) {
        port = job.portName().empty() ? job.locationId() : job.portName();
    }
    // The row's copies are those the job prints, whether the sends or the
    // printer make them.
    const auto copies = static_cast<std::uint16_t>(
        std::min<std::uint64_t>(job.printedCopies(), std::numeric_limits<std::uint16_t>::max()));
    info = SendJobInfo(job.jobName(), convertFromSendStatus(job.sendStatus()), job.printerId(),
                       copies, 0, job.printerName(), port, port, job.timeStamp(), isUsb,
                       static_cast<std::uint16_t>(job.pageCount()), job.orderInfo());
    return true;
}

void SendJobList::notifyJobDirectoryChanged(const std::string& path) {
    std::string jobDirectory;
    std::string itemName;
    if (!analyzeChangedPath(path, &jobDirectory, &itemName) || itemName == kReadyMarkerName ||
        itemName.front() == '.') {
        return;
    }
    std::string spool;
    {
        std::lock_guard guard(mutex_);
        spool = jobDirectory_;
    }
    ::unlink((spool + "/" + kReadyMarkerName).c_str());

    const std::string printJob = jobDirectory + "/" + PrintJobFileManager::kPrintJobFileName;
    const bool isPrintJob = itemName == PrintJobFileManager::kPrintJobFileName;
    // Taken before the read: a write after it then counts as a change.
    const std::optional<FileStamp> stamp = isPrintJob ? stampOf<FileStamp>(printJob) : std::nullopt;
    SendJobInfo info;
    const bool read = isPrintJob && getSendJobInfoFromFile(info, jobDirectory);
    const bool cancel = read && info.status() == SendJobTaskStatus::CANCELING;
    {
        std::lock_guard guard(mutex_);
        struct stat status {};
        const bool gone = ::lstat(printJob.c_str(), &status) != 0;
        if (jobs_.count(jobDirectory) != 0) {
            // A new job folder's file may be reported twice (by its watch and
            // by the scan that starts the watch): the second report of the
            // file that listed a job as cancelled does not drop it.
            const auto arrived = canceledOnArrival_.find(jobDirectory);
            if (cancel && !gone && arrived != canceledOnArrival_.end() && stamp &&
                *stamp == arrived->second) {
                return;
            }
            if (cancel || gone) {
                jobs_.erase(jobDirectory);
                canceledOnArrival_.erase(jobDirectory);
                if (!gone) {
                    canceled_.insert(jobDirectory);
                }
                callback();
            }
            return;
        }
        // Reports are handled side by side, so one of a write before the
        // cancel may come after the job was dropped for it; a cancel is
        // final, and the job is not listed again while its file is there.
        if (canceled_.count(jobDirectory) != 0) {
            if (gone) {
                canceled_.erase(jobDirectory);
            }
            return;
        }
    }
    if (read) {
        if (cancel) {
            info.setStatus(SendJobTaskStatus::CANCELED);
            if (stamp) {
                // Kept before the job is listed, so no report can come between.
                std::lock_guard guard(mutex_);
                canceledOnArrival_.insert_or_assign(jobDirectory, *stamp);
            }
        }
        insertInOrder(jobDirectory, info, false);
    }
}

void SendJobList::callback() {
    std::lock_guard guard(mutex_);
    if (!callback_) {
        return;
    }
    // Each change posts its own copy; the listener set when it runs hears it.
    std::weak_ptr<SendJobList> weak = self_;
    qmk::platform::MainLoop::instance().post([weak, jobs = jobs_]() {
        const std::shared_ptr<SendJobList> list = weak.lock();
        if (!list) {
            return;
        }
        JobListChangedCallback current;
        {
            std::lock_guard guard(list->mutex_);
            current = list->callback_;
        }
        if (current) {
            current(jobs);
        }
    });
}

} // namespace dp

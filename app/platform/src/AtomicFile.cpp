// AtomicFile: write beside, flush, rename over; stale copies of interrupted
// saves are removed, links are written through and the file's mode is kept.
#include "qmk/platform/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <limits.h>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace qmk::platform {

namespace {

constexpr const char* kTempMarker = ".tmp-";
// Links followed from the path to the file written, as the kernel allows.
constexpr int kMaxLinkHops = 40;
// The room a copy's name keeps after its file's name: the marker, the
// process id and the counter at their longest.
constexpr size_t kCopySuffixRoom = 5 + 10 + 1 + 10;

std::atomic<unsigned> g_counter{0};

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool allDigits(const std::string& text, size_t from, size_t to) {
    if (from >= to) {
        return false;
    }
    for (size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// The length of the file name a temporary copy's name starts with, or 0 when
// the name is not "<file>.tmp-<digits>-<digits>".
size_t tempCopyBaseLength(const std::string& name) {
    const auto marker = name.rfind(kTempMarker);
    if (marker == std::string::npos || marker == 0) {
        return 0;
    }
    const size_t first = marker + std::char_traits<char>::length(kTempMarker);
    const auto dash = name.find('-', first);
    if (dash == std::string::npos || !allDigits(name, first, dash) ||
        !allDigits(name, dash + 1, name.size())) {
        return 0;
    }
    return marker;
}

// The longest name the folder's file system takes.
size_t nameMaxOf(const std::string& folder) {
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return most > 0 ? static_cast<size_t>(most) : NAME_MAX;
}

// The start of a copy's name: the file's name, cut (at a UTF-8 character
// boundary) where the name and the suffix together would be too long for
// the file system, so that a file of any name it takes can be saved.
std::string copyBaseOf(const std::string& name, size_t nameMax) {
    if (name.size() + kCopySuffixRoom <= nameMax) {
        return name;
    }
    size_t keep = nameMax > kCopySuffixRoom + 1 ? nameMax - kCopySuffixRoom : 1;
    while (keep > 1 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
        --keep;
    }
    return name.substr(0, keep);
}

// Removes one temporary copy whose writer is gone. A writer holds a lock on
// its copy from creation to rename, so a copy that can be locked is stale;
// the lock is taken on the very file the name still refers to.
void removeIfStale(int dirFd, const std::string& name) {
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlinkat(dirFd, name.c_str(), 0);
    }
    ::close(fd);
}

// Removes the stale temporary copies in the folder: those whose name starts
// with copyBase (a file's), or every one when copyBase is empty.
void removeStaleCopies(const std::string& folder, const std::string& copyBase) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const size_t base = tempCopyBaseLength(name);
        if (base == 0 || (!copyBase.empty() && name.compare(0, base, copyBase) != 0) ||
            (!copyBase.empty() && base != copyBase.size())) {
            continue;
        }
        removeIfStale(dirFd, name);
    }
    ::closedir(dir);
}

// The whole folder is swept the first time this process saves into it.
bool firstUseOf(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mutex);
    return seen.insert(folder).second;
}

// The file a save writes: the path itself, or the end of its chain of links.
// Empty when the chain is too long or unreadable.
std::string resolveLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof target) {
            return {};
        }
        std::string next(target, static_cast<size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
    return {};
}

// Each thread's saves, counted, and the last few it could not make, each
// with its count; the last one is told once. Kept in a table by thread
// rather than in thread-local storage: modules that are loaded and unloaded
// while their threads live (the printer's plug-ins) hold copies of this
// file, and a thread's storage of an unloaded module is left dangling.
constexpr size_t kFailuresKept = 8;
constexpr size_t kThreadsKept = 64;
struct CountedFailure {
    unsigned long long save;
    AtomicFile::Failure failure;
};
struct ThreadSaves {
    unsigned long long saves = 0;
    std::deque<CountedFailure> failures;
    bool lastTold = false;
};
// Set once the table is destroyed (the program ending, or a module holding
// a copy of this file unloaded): later saves keep no account.
std::atomic<bool> savesTableGone{false};
struct SavesByThread {
    SavesByThread() = default;
    SavesByThread(const SavesByThread&) = delete;
    SavesByThread& operator=(const SavesByThread&) = delete;
    ~SavesByThread() { savesTableGone.store(true, std::memory_order_release); }

    std::mutex lock;
    // The threads that saved, the one that saved longest ago first.
    std::deque<std::pair<std::thread::id, ThreadSaves>> threads;
};

SavesByThread& savesByThread() {
    static SavesByThread table;
    return table;
}

// Runs work on this thread's entry, made when missing, under the table's
// lock.
template <class Work> auto withThisThread(Work work) {
    if (savesTableGone.load(std::memory_order_acquire)) {
        ThreadSaves none;
        return work(none);
    }
    SavesByThread& table = savesByThread();
    const std::lock_guard<std::mutex> guard(table.lock);
    const std::thread::id self = std::this_thread::get_id();
    auto found = std::find_if(table.threads.begin(), table.threads.end(),
                              [&](const auto& entry) { return entry.first == self; });
    if (found == table.threads.end()) {
        if (table.threads.size() == kThreadsKept) {
            table.threads.pop_front();
        }
        table.threads.emplace_back(self, ThreadSaves{});
        found = std::prev(table.threads.end());
    }
    return work(found->second);
}

// The save itself; false with the system's reason for the failed step in
// error.
bool replaceFile(const std::string& requestedPath, const void* data, size_t size,
                 const std::function<bool(const std::string&)>& beforeRename, int& error) {
    if (requestedPath.empty() || requestedPath.back() == '/') {
        error = EISDIR;
        return false;
    }
    const std::string path = resolveLinks(requestedPath);
    if (path.empty() || path.back() == '/') {
        error = EISDIR;
        return false;
    }
    const std::string folder = folderOf(path);
    const std::string copyBase = copyBaseOf(nameOf(path), nameMaxOf(folder));
    removeStaleCopies(folder, firstUseOf(folder) ? std::string() : copyBase);

    // The new file takes the old one's mode; a new file is 0644.
    struct stat existing {};
    const bool hasExisting = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);

    // A fresh name beside the target, created exclusively and never through a
    // link, and locked until the rename so that no sweep takes it for stale.
    std::string tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = (folder == "/" ? "" : folder) + "/" + copyBase + kTempMarker +
                   std::to_string(::getpid()) + "-" + std::to_string(g_counter.fetch_add(1));
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != EEXIST) {
                error = errno;
                return false;
            }
            continue;
        }
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &opened) != 0 ||
            ::lstat(tempPath.c_str(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev) {
            // Another process's sweep removed it between creation and lock.
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        error = EEXIST;
        return false;
    }
    bool ok = true;
    if (hasExisting) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
        error = ok ? 0 : errno;
        // Only the owner or root can hand the file back to its owner; a
        // failure leaves the copy owned by the writer, as a new file would be.
        if (ok && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())) {
            if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            }
        }
    }
    const auto step = [&](bool done) {
        if (ok && !done) {
            ok = false;
            error = errno;
        }
    };
    step(writeAll(fd, static_cast<const char*>(data), size));
    step(ok && ::fsync(fd) == 0);
    if (ok && beforeRename) {
        errno = EINTR;
        step(beforeRename(tempPath));
    }
    step(ok && ::rename(tempPath.c_str(), path.c_str()) == 0);
    if (!ok) {
        ::unlink(tempPath.c_str());
    }
    step(::close(fd) == 0);
    if (!ok) {
        return false;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace

bool AtomicFile::write(const std::string& path, const void* data, size_t size,
                       const std::function<bool(const std::string& tempPath)>& beforeRename) {
    int error = 0;
    if (replaceFile(path, data, size, beforeRename, error)) {
        withThisThread([](ThreadSaves& mine) { ++mine.saves; });
        return true;
    }
    noteFailedSave(path, error);
    return false;
}

void AtomicFile::noteFailedSave(const std::string& path, int error) {
    withThisThread([&](ThreadSaves& mine) {
        ++mine.saves;
        if (mine.failures.size() == kFailuresKept) {
            mine.failures.pop_front();
        }
        mine.failures.push_back({mine.saves, Failure{path, error}});
        mine.lastTold = false;
    });
}

std::optional<AtomicFile::Failure> AtomicFile::takeLastFailure() {
    return withThisThread([](ThreadSaves& mine) -> std::optional<Failure> {
        // Only the last save's own failure: one before a save that
        // succeeded may be another road's.
        if (mine.lastTold || mine.failures.empty() || mine.failures.back().save != mine.saves) {
            return std::nullopt;
        }
        mine.lastTold = true;
        return mine.failures.back().failure;
    });
}

unsigned long long AtomicFile::saveCount() {
    return withThisThread([](const ThreadSaves& mine) { return mine.saves; });
}

std::optional<AtomicFile::Failure> AtomicFile::firstFailureSince(unsigned long long count) {
    return withThisThread([&](const ThreadSaves& mine) -> std::optional<Failure> {
        for (const CountedFailure& kept : mine.failures) {
            if (kept.save > count) {
                return kept.failure;
            }
        }
        return std::nullopt;
    });
}

std::string AtomicFile::keepAside(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0) {
        return {};
    }
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char stamp[32] = "";
    if (::gmtime_r(&now, &utc) == nullptr ||
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc) == 0) {
        return {};
    }
    const std::string base = path + ".unreadable-" + stamp;
    for (int n = 0; n < 1000; ++n) {
        const std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            return target;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

} // namespace qmk::platform

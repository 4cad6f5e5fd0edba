// Whole-file reads, and writes through a hidden temporary.
#include "JobFileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

namespace dp::jobfile {

namespace {

// Keeps the names apart between threads of one process, as the process id in the name does between
// processes. It restarts at 0 with each process, so a reused process id can meet a leftover name;
// the exclusive create then fails with EEXIST and the next number is tried.
std::atomic<unsigned> g_counter{0};

// A write may take fewer bytes than offered: if 4 of 10 go out, the loop goes on with the
// remaining 6. Size 0 succeeds without a call.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool digitsOnly(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Whether the name is one of the file's temporaries: "." + file + "." +
// digits + "." + digits.
bool isCopyOf(const std::string& entry, const std::string& name) {
    const std::string start = "." + name + ".";
    if (entry.size() <= start.size() || entry.compare(0, start.size(), start) != 0) {
        return false;
    }
    // For "print.job", the entry ".print.job.812.3" leaves "812.3" and matches; "812" alone or
    // "812.3.4" does not.
    const std::string rest = entry.substr(start.size());
    const auto dot = rest.find('.');
    return dot != std::string::npos && digitsOnly(rest.substr(0, dot)) &&
           digitsOnly(rest.substr(dot + 1));
}

// Removes the file's temporaries whose writer is gone: a writer holds a lock
// on its temporary from creation to rename, so one that can be locked was
// left by a killed write. The lock is taken on the very file the name names.
void removeStaleCopies(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isCopyOf(entry->d_name, name)) {
            continue;
        }
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO of that name from
        // blocking the open.
        const int fd =
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // LOCK_NB skips a temporary that is still being written instead of waiting for it. The
        // name is compared by device and inode only after locking, since it may have come to mean
        // another file since the open.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// Locks a temporary just created; false when it is no longer the file its
// name names (another writer's sweep took it before the lock).
bool lockFresh(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    // This lock blocks: if a sweep got in first, it waits until that sweep closes the file, and
    // lstat then finds the name gone.
    return ::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
           ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

} // namespace

// The bytes go to a temporary in the target's own folder, so that the rename stays within one file
// system and a reader opening the path gets either the old content or the whole new one. The
// replaced file ends up with the temporary's mode, 0600 less the umask.
bool writeWholeFile(const std::string& path, const void* data, std::size_t size, bool durable) {
    const auto slash = path.find_last_of('/');
    if (path.empty() || path.back() == '/') {
        return false;
    }
    // "a/b" gives folder "a", "/b" gives "/" and a bare "b" gives ".".
    const std::string folder =
        slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    removeStaleCopies(folder, name);
    std::string tempPath;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = folder + "/." + name + "." + std::to_string(::getpid()) + "." +
                   std::to_string(g_counter.fetch_add(1));
        fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
        if (fd >= 0 && !lockFresh(fd, tempPath)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, static_cast<const char*>(data), size);
    if (ok && durable) {
        // The data must reach the disk before the rename, or a power loss could leave the final
        // name on incomplete content.
        ok = ::fsync(fd) == 0;
    }
    // The close comes first in the expression so that it also runs after a failed write; its own
    // error counts as a failure too.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable. Its failure is not reported, as the new
    // file is already in place.
    if (durable) {
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    return true;
}

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>* data) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::vector<std::uint8_t> bytes;
    if (ok) {
        // Only a size hint; the loop reads to the end of the file even if its length has changed.
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::uint8_t buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    if (ok) {
        *data = std::move(bytes);
    }
    return ok;
}

} // namespace dp::jobfile

// Named locks on open-file-description locks: the lock belongs to the open
// file, so it excludes other processes and other NamedLock objects alike.
#include "qmk/base/NamedLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace qmk::base {

namespace {

// Opens the file in its folder without following a link at either: the
// folder is opened on its own (O_NOFOLLOW refuses a link in its place) and
// the file inside it. Non-blocking, so a FIFO standing in for the file never
// holds the caller up; anything but a regular file is refused.
int openLockFile(const std::string& path, int flags) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        return -1;
    }
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        return -1;
    }
    const int fd = ::openat(dir, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    ::close(dir);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct flock wholeFile(short type) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    request.l_len = 0; // to the end of the file, however long it grows
    request.l_pid = 0; // open-file-description locks ask for 0
    return request;
}

bool requestLock(int fd, short type) {
    struct flock request = wholeFile(type);
    return ::fcntl(fd, F_OFD_SETLK, &request) == 0;
}

// The errors that mean "someone else holds it, ask again": anything else
// (a file system without locks, a bad descriptor) will not change by waiting.
bool isBusy(int error) {
    return error == EAGAIN || error == EACCES || error == EINTR;
}

} // namespace

NamedLock::NamedLock(const std::string& path) {
    fd_ = openLockFile(path, O_RDWR | O_CREAT);
}

NamedLock::~NamedLock() {
    close();
}

NamedLock::Attempt NamedLock::tryLock() {
    if (fd_ < 0) {
        return Attempt::Failed;
    }
    if (requestLock(fd_, F_WRLCK)) {
        locked_ = true;
        return Attempt::Taken;
    }
    return isBusy(errno) ? Attempt::Held : Attempt::Failed;
}

bool NamedLock::lock(unsigned int timeoutMilliseconds) {
    // Polled to the deadline: the kernel has no waiting lock request with a time-out.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    constexpr auto kPoll = std::chrono::milliseconds(10);
    for (;;) {
        switch (tryLock()) {
        case Attempt::Taken:
            return true;
        case Attempt::Failed:
            return false;
        case Attempt::Held:
            break;
        }
        const auto now = Clock::now();
        if (now >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(kPoll, deadline - now));
    }
}

void NamedLock::unlock() {
    if (fd_ >= 0 && locked_) {
        requestLock(fd_, F_UNLCK);
        locked_ = false;
    }
}

void NamedLock::close() {
    unlock();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool NamedLock::isHeld(const std::string& path) {
    // Opened for reading only: a missing file means no one ever locked it.
    const int fd = openLockFile(path, O_RDONLY);
    if (fd < 0) {
        return false;
    }
    struct flock probe = wholeFile(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

} // namespace qmk::base

// Named locks on open-file-description locks: the lock belongs to the open
// file, so it excludes other processes and other NamedLock objects alike.
#include "dp/NamedLock.h"

#include "dp/utility/Path.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace dp {

namespace {

bool requestLock(int fd, short type) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    request.l_len = 0; // to the end of the file, however long it grows
    return ::fcntl(fd, F_OFD_SETLK, &request) == 0;
}

} // namespace

NamedLock::NamedLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
}

NamedLock::~NamedLock() {
    close();
}

bool NamedLock::lock(unsigned int timeoutMilliseconds) {
    if (fd_ < 0) {
        return false;
    }
    // Polled to the deadline: the kernel has no waiting lock request with a time-out.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    constexpr auto kPoll = std::chrono::milliseconds(10);
    for (;;) {
        if (requestLock(fd_, F_WRLCK)) {
            locked_ = true;
            return true;
        }
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
            return false;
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

} // namespace dp

namespace dp::utility {

std::string Lock::determineLockName(const std::string& path) {
    return path + ".lock";
}

std::string Lock::determineLockName(const std::string& folder, const std::string& fileName) {
    return Path::AppendPathComponent(folder, fileName) + ".lock";
}

} // namespace dp::utility

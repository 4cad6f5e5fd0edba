// Waits for what another process does to files and folders: a check is looked
// at again each time a watched folder changes (an entry made, written, moved
// or removed) or a watched process ends, never on a timer. The limit only ends
// a wait that would otherwise hang.
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace dptest {

// A descriptor that turns readable once the process has ended; -1 when it has
// gone already or cannot be watched.
inline int openProcessWatch(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

// True once the check holds. Folders that do not exist yet are watched from
// the moment they appear, so name the folder that will hold them too.
inline bool waitForChange(const std::function<bool()>& check,
                          const std::vector<std::filesystem::path>& folders,
                          std::chrono::milliseconds limit,
                          const std::vector<pid_t>& processes = {}) {
    const int events = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (events < 0) {
        return check();
    }
    // Closing a file opened for writing counts (a process that ends lets its
    // lock files go); one only read does not, so a check that reads files
    // does not wake itself.
    constexpr uint32_t kChanges =
        IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO;
    std::vector<pollfd> watched{{events, POLLIN, 0}};
    std::vector<int> processWatches;
    for (const pid_t pid : processes) {
        if (const int fd = openProcessWatch(pid); fd >= 0) {
            watched.push_back({fd, POLLIN, 0});
            processWatches.push_back(fd);
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool held = false;
    for (;;) {
        // Watching before looking: no change between the two is missed.
        for (const auto& folder : folders) {
            ::inotify_add_watch(events, folder.c_str(), kChanges);
        }
        held = check();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (held || left.count() <= 0) {
            break;
        }
        if (::poll(watched.data(), watched.size(), static_cast<int>(left.count()) + 1) < 0 &&
            errno != EINTR) {
            break;
        }
        char buffer[4096];
        while (::read(events, buffer, sizeof buffer) > 0) {
        }
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if ((watched[i].revents & POLLIN) != 0) {
                watched[i].fd = -1; // ended: it wakes nobody again
            }
        }
    }
    for (const int fd : processWatches) {
        ::close(fd);
    }
    ::close(events);
    return held;
}

// True once the process has ended (it may still wait to be reaped).
inline bool waitForProcessEnd(pid_t pid, std::chrono::milliseconds limit) {
    const int fd = openProcessWatch(pid);
    if (fd < 0) {
        return errno == ESRCH;
    }
    pollfd entry{fd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int ready = 0;
    do {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    ::close(fd);
    return ready > 0;
}

} // namespace dptest

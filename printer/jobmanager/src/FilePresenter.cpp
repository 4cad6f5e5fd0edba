// FilePresenter on inotify.
#include "FilePresenter.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace dp {

namespace {

// Reports items that are created, written and closed, moved in or deleted, using inotify and
// threads. The reader waits on the inotify descriptor and an eventfd, maps each event's watch
// descriptor to a folder, and queues the joined path; workers take paths from the queue and call
// the notify function. The mutex guards the queue, the worker list, the idle count and the stop
// flag. Stopping has to end the reader first, then the workers, and close the descriptors last.
constexpr std::uint32_t kItemEvents = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE;

std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // "/a/b" gives "/a", while for "/a" the cut would leave an empty string, so the root is named
    // outright.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Avoids "//name" under the root, because handleEvents compares the result with path_ as plain
// text.
std::string join(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace

FilePresenter::~FilePresenter() {
    stopPresent();
}

bool FilePresenter::startPresent(const std::string& path, bool isDirectory, Notify notify) {
    stopPresent();
    path_ = path;
    // Trailing slashes would spoil both parentOf and that text comparison: "/a/b/" becomes "/a/b".
    // A lone "/" is kept.
    while (path_.size() > 1 && path_.back() == '/') {
        path_.pop_back();
    }
    isDirectory_ = isDirectory;
    notify_ = std::move(notify);
    stopping_ = false;
    inotifyFd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    stopFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    const std::string folder = isDirectory_ ? path_ : parentOf(path_);
    rootWatch_ = inotifyFd_ < 0 ? -1
                                : ::inotify_add_watch(inotifyFd_, folder.c_str(),
                                                      kItemEvents | IN_ONLYDIR | IN_DONT_FOLLOW);
    if (inotifyFd_ < 0 || stopFd_ < 0 || rootWatch_ < 0) {
        stopPresent();
        return false;
    }
    // The map needs no lock: it is filled before the reader starts, and stopPresent clears it only
    // after joining the reader.
    watches_[rootWatch_] = folder;
    if (isDirectory_) {
        // Folders that are there already are watched too, without a report.
        std::error_code ec;
        // The root watch is already active here, so a folder created during this listing also
        // arrives as an event. Adding a watch twice for one folder returns the same descriptor, so
        // the map gains no second entry.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::error_code typeError;
            if (entry.is_directory(typeError) && !entry.is_symlink(typeError)) {
                const int watch = ::inotify_add_watch(inotifyFd_, entry.path().c_str(),
                                                      kItemEvents | IN_ONLYDIR | IN_DONT_FOLLOW);
                if (watch >= 0) {
                    watches_[watch] = entry.path().string();
                }
            }
        }
    }
    reader_ = std::thread([this] { readLoop(); });
    return true;
}

void FilePresenter::stopPresent() {
    // The eventfd write wakes the reader out of its endless poll. Once it is joined, nothing calls
    // post any more.
    if (reader_.joinable()) {
        const std::uint64_t one = 1;
        (void)!::write(stopFd_, &one, sizeof one);
        reader_.join();
    }
    std::vector<std::thread> workers;
    {
        // Reports still queued are dropped. The workers are moved to a local list so that the
        // joins happen without the mutex, which each worker needs in order to wake and see the
        // flag.
        std::lock_guard guard(mutex_);
        stopping_ = true;
        pending_.clear();
        workers.swap(workers_);
        idle_ = 0;
    }
    wake_.notify_all();
    for (std::thread& worker : workers) {
        if (worker.get_id() == std::this_thread::get_id()) {
            worker.detach(); // stopped from one of its own reports
        } else {
            worker.join();
        }
    }
    if (inotifyFd_ >= 0) {
        ::close(inotifyFd_);
        inotifyFd_ = -1;
    }
    if (stopFd_ >= 0) {
        ::close(stopFd_);
        stopFd_ = -1;
    }
    watches_.clear();
    rootWatch_ = -1;
}

void FilePresenter::readLoop() {
    // The events are read in place through a cast pointer, hence the alignment. A read delivers
    // whole events, several at a time if they fit.
    alignas(struct inotify_event) char buffer[16 * 1024];
    for (;;) {
        pollfd fds[2] = {{inotifyFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        // Checked before the events, so a stop wins over a steady stream of changes.
        if ((fds[1].revents & POLLIN) != 0) {
            return;
        }
        const ssize_t length = ::read(inotifyFd_, buffer, sizeof buffer);
        if (length > 0) {
            handleEvents(buffer, length);
        } else if (length < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        }
    }
}

void FilePresenter::handleEvents(const char* buffer, long length) {
    for (long offset = 0; offset < length;) {
        const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + offset);
        // Advanced before the checks below, so each continue moves on to the next event. The len
        // field counts the name with its padding, so it can exceed the length of the name.
        offset += static_cast<long>(sizeof(struct inotify_event) + event->len);
        const auto folder = watches_.find(event->wd);
        // The kernel sends this once a watch has ended, for example because its folder was
        // deleted; the descriptor is then forgotten.
        if ((event->mask & IN_IGNORED) != 0) {
            if (folder != watches_.end()) {
                watches_.erase(folder);
            }
            continue;
        }
        // Without a name the event concerns the watched folder itself, not an item in it.
        if (folder == watches_.end() || event->len == 0) {
            continue;
        }
        const std::string path = join(folder->second, event->name);
        if (!isDirectory_) {
            // A watched file: changes of its neighbours do not count.
            if (path == path_) {
                post(path);
            }
            continue;
        }
        post(path);
        // A folder that appears in the watched folder is watched in turn.
        if (event->wd == rootWatch_ && (event->mask & IN_ISDIR) != 0 &&
            (event->mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
            watchSubfolder(path);
        }
    }
}

void FilePresenter::watchSubfolder(const std::string& folder) {
    const int watch =
        ::inotify_add_watch(inotifyFd_, folder.c_str(), kItemEvents | IN_ONLYDIR | IN_DONT_FOLLOW);
    // The folder may be gone again by now; its appearance has been reported already.
    if (watch < 0) {
        return;
    }
    watches_[watch] = folder;
    // Items made before the watch began would go unseen otherwise; one made
    // since may be reported twice, which readers take as one more change.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        post(entry.path().string());
    }
}

void FilePresenter::post(std::string path) {
    std::lock_guard guard(mutex_);
    if (stopping_) {
        return;
    }
    pending_.push_back(std::move(path));
    // Every waiting report gets a worker; busy ones may sleep for long.
    if (pending_.size() > idle_) {
        workers_.emplace_back([this] { workLoop(); });
        // Counts the new worker at once, before it runs. With one idle worker, a first report
        // starts no thread; a second arriving before the first is taken makes 2 > 1 and starts
        // one.
        ++idle_;
    }
    wake_.notify_one();
}

void FilePresenter::workLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (stopping_) {
            return;
        }
        std::string path = std::move(pending_.front());
        pending_.pop_front();
        // Leaves the queue and the idle count together under one lock, so the remaining reports
        // still have a worker each.
        --idle_;
        lock.unlock();
        // Called without the mutex, so other workers and the reader go on meanwhile; the notify
        // function must therefore cope with parallel calls.
        notify_(path);
        lock.lock();
        ++idle_;
    }
}

} // namespace dp

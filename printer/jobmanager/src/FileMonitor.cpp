// FileMonitor over its presenter.
#include "dp/jobmanager/FileMonitor.h"

#include "FilePresenter.h"

#include <sys/stat.h>

namespace dp {

// Turns one path into a running watch by telling a FilePresenter the path and whether it is a
// folder, then passes the presenter's reports on to the stored callback.
FileMonitor::FileMonitor() = default;

FileMonitor::~FileMonitor() {
    stopMonitoring();
}

int FileMonitor::startMonitoring(const std::string& path, Callback callback) {
    // Stopped first, so no report of the old watch sees the callback change.
    stopMonitoring();
    callback_ = std::move(callback);
    presenter_ = std::make_unique<FilePresenter>();
    struct stat info {};
    // A path that cannot be found gives 2 before any thread starts; a watch the presenter cannot
    // set up gives 1.
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return 2;
    }
    const bool started =
        presenter_->startPresent(path, S_ISDIR(info.st_mode),
                                 [this](const std::string& changed) { notifyChanged(changed); });
    return started ? 0 : 1;
}

int FileMonitor::stopMonitoring() {
    if (presenter_) {
        presenter_->stopPresent();
        presenter_.reset();
    }
    return 0;
}

// Runs on the presenter's worker threads, so calls can overlap.
void FileMonitor::notifyChanged(const std::string& path) {
    if (callback_) {
        callback_(path);
    }
}

} // namespace dp

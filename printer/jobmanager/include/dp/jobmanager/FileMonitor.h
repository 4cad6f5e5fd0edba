// Watches a folder, or a single file through its folder, and reports each
// change of an item in it by the item's path. On Linux over inotify: a
// watched folder gets one more watch for each folder that appears in it (a
// job folder of the spool folder), and the items already in such a folder
// are reported when its watch begins. Creating, finishing a write of,
// moving in and deleting an item are reported. Each report runs on a worker
// of the monitor's own; reports run concurrently when one takes long.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace dp {

class FilePresenter;

class FileMonitor {
public:
    using Callback = std::function<void(const std::string& path)>;

    FileMonitor();
    FileMonitor(const FileMonitor&) = delete;
    FileMonitor& operator=(const FileMonitor&) = delete;
    // Stops monitoring.
    ~FileMonitor();

    // Keeps the callback, stops a running watch and watches the path: 0 on
    // success, 2 when the path does not exist, 1 when it cannot be watched.
    int startMonitoring(const std::string& path, Callback callback);
    // Stops watching and waits for the reports under way; returns 0.
    int stopMonitoring();
    // Calls the callback when one is set.
    void notifyChanged(const std::string& path);

private:
    Callback callback_;
    std::unique_ptr<FilePresenter> presenter_;
};

} // namespace dp

// The inotify watch behind FileMonitor: one reader thread turns the events
// into item paths, and a pool of workers that grows while all of its
// workers are busy runs the notify function for each, so a report that
// waits long never holds up the next one.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dp {

class FilePresenter {
public:
    using Notify = std::function<void(const std::string& path)>;

    FilePresenter() = default;
    FilePresenter(const FilePresenter&) = delete;
    FilePresenter& operator=(const FilePresenter&) = delete;
    ~FilePresenter();

    // Watches a folder (and each folder that appears in it), or a single
    // file through its folder. False when the watch cannot be set up.
    bool startPresent(const std::string& path, bool isDirectory, Notify notify);
    // Stops the reader, then waits for the reports under way.
    void stopPresent();

private:
    void readLoop();
    void handleEvents(const char* buffer, long length);
    void watchSubfolder(const std::string& folder);
    void post(std::string path);
    void workLoop();

    std::string path_;
    bool isDirectory_ = false;
    Notify notify_;
    int inotifyFd_ = -1;
    int stopFd_ = -1;
    int rootWatch_ = -1;
    std::map<int, std::string> watches_; // watch descriptor to folder (the reader's own)
    std::thread reader_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> pending_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace dp

// A worker thread that runs posted calls one at a time, in order.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tallymeter::detail {

class SerialQueue {
public:
    // `name` names the thread (at most 15 characters) for log lines.
    explicit SerialQueue(std::string name);
    // Runs what was posted before, then stops the thread.
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    // The thread starts with the first call.
    void post(std::function<void()> work);
    // Blocks until everything posted so far has run.
    void waitIdle();

private:
    void run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tallymeter::detail

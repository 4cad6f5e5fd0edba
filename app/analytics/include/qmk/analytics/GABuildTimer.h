// Times a stretch of work and records it with the analytics manager when it
// goes out of scope.
#pragma once

#include <chrono>
#include <string>

namespace qmk::common {

class GABuildTimer {
public:
    // With start true the clock runs from construction; otherwise from start().
    GABuildTimer(std::string category, std::string name, bool start);
    // Records the elapsed whole milliseconds when the clock was started.
    ~GABuildTimer();

    GABuildTimer(const GABuildTimer&) = delete;
    GABuildTimer& operator=(const GABuildTimer&) = delete;

    void start();

private:
    std::string category_;
    std::string name_;
    bool started_ = false;
    std::chrono::steady_clock::time_point begin_;
};

} // namespace qmk::common

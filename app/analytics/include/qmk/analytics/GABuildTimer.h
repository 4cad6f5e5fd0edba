// Times a stretch of work and records it with the analytics manager when it
// goes out of scope.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace qmk::common {

class GABuildTimer {
public:
    // The time source of every timer: the steady clock unless a test installs
    // one of its own.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual std::chrono::microseconds now() const = 0;
    };
    // Installs a clock (not owned) for the timers made afterwards; null
    // restores the steady clock.
    static void setClock(const Clock* clock);

    // With start true the clock runs from construction; otherwise from start().
    GABuildTimer(std::string category, std::string name, bool start);
    // Records the elapsed whole milliseconds (the microseconds divided by
    // 1000, the rest dropped); 0 for a timer never started.
    ~GABuildTimer();

    GABuildTimer(const GABuildTimer&) = delete;
    GABuildTimer& operator=(const GABuildTimer&) = delete;

    void start();

private:
    std::string category_;
    std::string name_;
    std::chrono::microseconds startTime_{0};
    std::int64_t elapsed_ = 0;
    bool running_ = false;
    const Clock* clock_;
};

} // namespace qmk::common

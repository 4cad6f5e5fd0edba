// The system clock and the clock a test moves.
#include <tallymeter/Clock.h>

#include <chrono>
#include <vector>

namespace tallymeter {

// Gives the time as seconds in a double, read from the system or from a value that set changes and
// then announces to the registered listeners.
double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::shared_ptr<Clock> SystemClock::shared() {
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

ManualClock::ManualClock(double start)
    : now_(start) {}

std::uint64_t ManualClock::addListener(std::function<void()> listener) {
    std::lock_guard lock(listenersMutex_);
    const std::uint64_t id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void ManualClock::removeListener(std::uint64_t id) {
    std::lock_guard lock(listenersMutex_);
    listeners_.erase(id);
}

void ManualClock::set(double seconds) {
    // Stored before the listeners run, so one that reads the clock sees the new time; they run on
    // this thread with listenersMutex_ held.
    now_.store(seconds);
    std::lock_guard lock(listenersMutex_);
    for (auto& [id, listener] : listeners_)
        listener();
}

} // namespace tallymeter

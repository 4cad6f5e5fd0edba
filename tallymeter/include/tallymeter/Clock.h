// The time source of the library: the system clock, or a clock a test moves.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace tallymeter {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since 1970 with their fraction.
    virtual double now() const = 0;
    // True when the clock moves with real time; a clock that does not only
    // moves when told, and then calls its listeners.
    virtual bool followsRealTime() const { return true; }
    // Registers a call made after every jump of a clock that does not follow
    // real time; returns an identifier for removeListener.
    virtual std::uint64_t addListener(std::function<void()>) { return 0; }
    virtual void removeListener(std::uint64_t) {}
};

class SystemClock final : public Clock {
public:
    double now() const override;
    static std::shared_ptr<Clock> shared();
};

// A clock that stands still until set or advanced.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start);
    double now() const override { return now_.load(); }
    bool followsRealTime() const override { return false; }
    std::uint64_t addListener(std::function<void()> listener) override;
    void removeListener(std::uint64_t id) override;

    void set(double seconds);
    void advance(double seconds) { set(now() + seconds); }

private:
    std::atomic<double> now_;
    std::mutex listenersMutex_;
    std::map<std::uint64_t, std::function<void()>> listeners_;
    std::uint64_t nextId_ = 1;
};

} // namespace tallymeter

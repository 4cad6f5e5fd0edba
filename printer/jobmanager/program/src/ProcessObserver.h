// Watches whether the main application runs: it does while its instance
// lock in the private runtime folder is held (asked, never taken). The
// program's one-second timer calls processObservingTimer; each tick that
// finds the main application gone tells the delegate.
#pragma once

#include <string>

class ProcessObserver;

class ProcessObserverProtocol {
public:
    virtual void processObserverMQTDidFinished(ProcessObserver& observer) = 0;

protected:
    ~ProcessObserverProtocol() = default;
};

class ProcessObserver {
public:
    // The polling period, in seconds.
    static constexpr double MQTObserveTimeInterval = 1.0;

    ProcessObserver() = default;
    // The main application's lock file at a path of the caller's (tests).
    explicit ProcessObserver(std::string mainLockPath);

    void startObservingWithDelegate(ProcessObserverProtocol* delegate);
    void stopObserving() { observing_ = false; }
    bool isObserving() const { return observing_; }
    // The timer's action; false once observing stopped (the timer ends).
    bool processObservingTimer();
    bool isMQTRunning() const;

    // The application's instance lock in the private runtime folder
    // (qmk::base::kApplicationLockName); empty without that folder.
    static std::string mainApplicationLockPath();

private:
    std::string mainLockPath_;
    bool observing_ = false;
    ProcessObserverProtocol* delegate_ = nullptr;
};

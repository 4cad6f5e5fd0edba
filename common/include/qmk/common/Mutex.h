// A plain non-recursive mutex and a scoped lock over it that tolerates a null
// mutex and never locks twice through the same lock object.
#pragma once

#include <mutex>

namespace qmk::common {

class Mutex {
public:
    void lock() { mutex_.lock(); }
    bool tryLock() { return mutex_.try_lock(); }
    void unlock() { mutex_.unlock(); }
    // For waiting on a condition variable together with this mutex.
    std::mutex& native() { return mutex_; }

private:
    std::mutex mutex_;
};

class MutexLock {
public:
    MutexLock(Mutex& mutex, bool lockNow);
    MutexLock(Mutex* mutex, bool lockNow);
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;
    ~MutexLock();

    void lock();
    void unlock();
    // True at once when this lock holds the mutex already; false for a null mutex.
    bool tryLock();
    // Whether this lock holds that mutex now.
    bool holds(const Mutex& mutex) const { return locked_ && mutex_ == &mutex; }

private:
    Mutex* mutex_;
    bool locked_ = false;
};

} // namespace qmk::common

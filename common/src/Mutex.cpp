// MutexLock: the scoped lock over Mutex.
#include "qmk/common/Mutex.h"

namespace qmk::common {

MutexLock::MutexLock(Mutex& mutex, bool lockNow)
    : MutexLock(&mutex, lockNow) {}

MutexLock::MutexLock(Mutex* mutex, bool lockNow)
    : mutex_(mutex) {
    if (lockNow) {
        lock();
    }
}

MutexLock::~MutexLock() {
    unlock();
}

void MutexLock::lock() {
    if (!locked_ && mutex_ != nullptr) {
        mutex_->lock();
        locked_ = true;
    }
}

void MutexLock::unlock() {
    if (locked_) {
        mutex_->unlock();
        locked_ = false;
    }
}

bool MutexLock::tryLock() {
    if (locked_) {
        return true;
    }
    if (mutex_ == nullptr) {
        return false;
    }
    locked_ = mutex_->tryLock();
    return locked_;
}

} // namespace qmk::common

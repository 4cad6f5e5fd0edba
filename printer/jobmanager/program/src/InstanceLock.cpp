// The instance lock over the foundation's named lock.
#include "InstanceLock.h"

namespace dp {

InstanceLock::~InstanceLock() {
    release();
}

void InstanceLock::release() {
    lock_.reset();
}

InstanceLock::Result InstanceLock::take(const std::string& path) {
    // A lock already held is kept, and the path of this call is not looked at.
    if (lock_) {
        return Result::Taken;
    }
    auto lock = std::make_unique<qmk::base::NamedLock>(path);
    switch (lock->tryLock()) {
    case qmk::base::NamedLock::Attempt::Taken:
        // The new lock object is kept only when it was taken; in the other cases it is destroyed
        // on return, and a later call starts afresh.
        lock_ = std::move(lock);
        return Result::Taken;
    case qmk::base::NamedLock::Attempt::Held:
        return Result::Held;
    case qmk::base::NamedLock::Attempt::Failed:
        return Result::Failed;
    }
    return Result::Failed;
}

bool InstanceLock::isHeld(const std::string& path) {
    return qmk::base::NamedLock::isHeld(path);
}

} // namespace dp

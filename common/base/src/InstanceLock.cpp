// The instance lock over the named lock.
#include "qmk/base/InstanceLock.h"

namespace qmk::base {

InstanceLock::~InstanceLock() {
    release();
}

void InstanceLock::release() {
    // Destroying the named lock unlocks and closes its file. With nothing held this does nothing,
    // so the destructor may run after an earlier release.
    lock_.reset();
}

InstanceLock::Result InstanceLock::take(const std::string& path) {
    if (lock_) {
        return Result::Taken;
    }
    auto lock = std::make_unique<NamedLock>(path);
    switch (lock->tryLock()) {
    case NamedLock::Attempt::Taken:
        // Kept only when taken; on the other answers the local lock closes its file as the
        // function returns.
        lock_ = std::move(lock);
        return Result::Taken;
    case NamedLock::Attempt::Held:
        return Result::Held;
    case NamedLock::Attempt::Failed:
        return Result::Failed;
    }
    return Result::Failed;
}

bool InstanceLock::isHeld(const std::string& path) {
    return NamedLock::isHeld(path);
}

} // namespace qmk::base

// The application's instance lock: "Marquetta.lock" in the private runtime
// folder, held from the start of the run, before any store is read, until
// the process ends. The print job manager asks after it to know whether the
// application still runs; a killed application's lock is free at once.
#pragma once

#include "qmk/base/InstanceLock.h"

#include <string>

namespace qmk::model {

class ApplicationLock {
public:
    ApplicationLock() = default;
    ApplicationLock(const ApplicationLock&) = delete;
    ApplicationLock& operator=(const ApplicationLock&) = delete;

    // Takes the lock; harmless while it is held. Throws std::runtime_error
    // with a message for the user when there is no usable private runtime
    // folder, when another run holds the lock, or when it cannot be taken.
    void acquire();
    void release() { lock_.release(); }
    bool isAcquired() const { return lock_.isTaken(); }
    // The lock file, empty before acquire found the runtime folder.
    const std::string& path() const { return path_; }

private:
    base::InstanceLock lock_;
    std::string path_;
};

} // namespace qmk::model

// The lock that guards a file shared with another process (the print job
// manager): an exclusive lock on a lock file beside it. The lock belongs to
// the object, so it also excludes another NamedLock of the same process.
#pragma once

#include "dp/Export.h"

#include <string>

namespace dp {

class DP_EXPORT NamedLock {
public:
    // Opens the lock file, creating it when missing; the lock is not taken.
    // When it cannot be opened every lock fails.
    explicit NamedLock(const std::string& path);
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;
    ~NamedLock();

    // Takes the lock, waiting at most the time-out; 0 tries once.
    bool lock(unsigned int timeoutMilliseconds);
    // Releases the lock when this object holds it.
    void unlock();
    // unlock, then closes the lock file; harmless twice.
    void close();

private:
    int fd_ = -1;
    bool locked_ = false;
};

} // namespace dp

namespace dp::utility {

class DP_EXPORT Lock {
public:
    // path + ".lock".
    static std::string determineLockName(const std::string& path);
    // folder/fileName + ".lock".
    static std::string determineLockName(const std::string& folder, const std::string& fileName);
};

} // namespace dp::utility

// One instance per user: a lock file in the private runtime folder held with
// the named lock (NamedLock.h), an open-file-description write lock over the
// whole file. The kernel lets go of it with its holder, so a killed holder's
// lock is free at once; the file itself stays and is simply locked again.
// Whether some other program holds a lock is asked with the lock's probe,
// which never takes it. The application and the print job manager each hold
// one for their whole run; the manager asks after the application's.
#pragma once

#include "qmk/base/NamedLock.h"

#include <memory>
#include <string>

namespace qmk::base {

// The application's instance lock file, in the private runtime folder.
inline constexpr const char* kApplicationLockName = "Marquetta.lock";

class InstanceLock {
public:
    enum class Result { Taken, Held, Failed };

    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // Lets go of the lock (the file stays).
    ~InstanceLock();

    // Takes the lock of the file at path (made 0600 when missing, a link
    // refused): Held when another open file holds it.
    Result take(const std::string& path);
    bool isTaken() const { return lock_ != nullptr; }
    // Lets go of the lock now.
    void release();

    // Whether some open file holds the lock of the file at path; false when
    // the file is missing or cannot be read.
    static bool isHeld(const std::string& path);

private:
    std::unique_ptr<NamedLock> lock_;
};

} // namespace qmk::base

// One instance per user: a lock file in the private runtime folder held with
// an open-file-description write lock over the whole file. The kernel lets
// go of it with its holder, so a killed holder's lock is free at once; the
// file itself stays and is simply locked again. Whether some other program
// holds a lock is asked with F_OFD_GETLK, which never takes it.
#pragma once

#include <string>

namespace dp {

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
    bool isTaken() const { return fd_ >= 0; }
    // Lets go of the lock now.
    void release();

    // Whether some open file holds the lock of the file at path; false when
    // the file is missing or cannot be read.
    static bool isHeld(const std::string& path);

private:
    int fd_ = -1;
};

} // namespace dp

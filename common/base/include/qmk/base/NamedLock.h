// Named locks: an exclusive open-file-description lock (fcntl F_OFD_SETLK)
// over the whole of a lock file. The lock belongs to the open file, so it
// excludes other processes and another NamedLock of the same process alike,
// and the kernel lets go of it with its holder: a killed holder's lock is
// free at once, and the file that stays is simply locked again. Whether some
// other open file holds a lock is asked with F_OFD_GETLK, which never takes
// it.
//
// A lock file is never reached through a link: neither the file itself nor
// the folder it sits in may be one (a lock folder replaced by a link is
// refused), so a lock cannot be pointed at a file of someone else's choosing.
#pragma once

#include <string>

namespace qmk::base {

class NamedLock {
public:
    enum class Attempt { Taken, Held, Failed };

    // Opens the lock file, creating it (0600) when missing; the lock is not
    // taken. When it cannot be opened every lock fails.
    explicit NamedLock(const std::string& path);
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;
    ~NamedLock();

    // Takes the lock, waiting at most the time-out; 0 tries once.
    bool lock(unsigned int timeoutMilliseconds);
    // One try: Held when another open file holds the lock, Failed when the
    // file is not open or the lock cannot be asked for at all.
    Attempt tryLock();
    // Releases the lock when this object holds it.
    void unlock();
    // unlock, then closes the lock file; harmless twice.
    void close();

    bool isOpen() const { return fd_ >= 0; }
    bool isLocked() const { return locked_; }

    // Whether some open file holds the lock of the file at path, this
    // process's other NamedLock objects included; false when the file is
    // missing or cannot be opened. The file is never created.
    static bool isHeld(const std::string& path);

private:
    int fd_ = -1;
    bool locked_ = false;
};

} // namespace qmk::base

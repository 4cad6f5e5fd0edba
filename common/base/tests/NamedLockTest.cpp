// Named locks: contention between processes and between threads, a killed
// holder, the probe, and lock files reached through links.
#include "BaseTestFolder.h"

#include "qmk/base/NamedLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <thread>

namespace {

using qmk::base::NamedLock;
namespace fs = std::filesystem;

// A child process that takes the lock and tells the parent through a pipe;
// it then waits for the pipe back to close, or to be killed.
class LockHolder {
public:
    // When a pipe can't be made this returns with the fields at their defaults, so taken() is
    // false and release(), kill() and the destructor find nothing to close or wait for.
    explicit LockHolder(const std::string& lockPath) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // Made after the fork, so the lock is the child's own and no descriptor of it is
            // shared with the parent.
            NamedLock lock(lockPath);
            const char ok = lock.lock(0) ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            // The parent never writes here: the read returns at end of file, once the last write
            // end is closed. That is why the child closed its own copy of release[1] first. _exit
            // then skips destructors and exit handlers, so the lock goes with the process and no
            // test code runs twice.
            char byte;
            (void)!::read(release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char ok = 0;
        // The read blocks until the child has tried the lock, so taken() is settled when the
        // constructor returns. A failed fork, a child that ended without writing (0 bytes) and an
        // 'n' all count as not taken.
        taken_ = pid_ > 0 && ::read(ready[0], &ok, 1) == 1 && ok == 'y';
        ::close(ready[0]);
    }
    // A copy would close the same descriptor and wait for the same child a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { release(); }

    bool taken() const { return taken_; }
    // Closing the pipe ends the child's read, and reap() returns only after the child has exited,
    // so a test can look at the lock straight away. The -1 left in release_ lets the destructor
    // call this again after a test has.
    void release() {
        if (release_ >= 0) {
            ::close(release_);
            release_ = -1;
        }
        reap();
    }
    // The pipe stays open, so the child ends by the signal and not by its own exit; the destructor
    // closes the pipe later.
    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
        }
        reap();
    }

private:
    void reap() {
        if (pid_ > 0) {
            ::waitpid(pid_, nullptr, 0);
            // Once waited for, the process id may be given to another process, so it is forgotten
            // to keep a later kill() or reap() from reaching that one.
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    int release_ = -1;
    bool taken_ = false;
};

class NamedLocks : public BaseTestFolder {};

TEST_F(NamedLocks, AnotherProcessHoldingTheLockKeepsItUntilItLetsGo) {
    const std::string lockPath = path("job.lock");
    LockHolder holder(lockPath);
    ASSERT_TRUE(holder.taken());
    NamedLock lock(lockPath);
    ASSERT_TRUE(lock.isOpen());
    EXPECT_EQ(lock.tryLock(), NamedLock::Attempt::Held);
    EXPECT_FALSE(lock.lock(0));
    EXPECT_TRUE(NamedLock::isHeld(lockPath));

    holder.release();
    EXPECT_FALSE(NamedLock::isHeld(lockPath));
    EXPECT_TRUE(lock.lock(0));
    EXPECT_TRUE(lock.isLocked());
    // The probe sees this process's hold too, and never takes the lock.
    EXPECT_TRUE(NamedLock::isHeld(lockPath));
    lock.unlock();
    EXPECT_FALSE(NamedLock::isHeld(lockPath));
}

TEST_F(NamedLocks, AHolderThatWasKilledLeavesTheLockFree) {
    const std::string lockPath = path("job.lock");
    LockHolder holder(lockPath);
    ASSERT_TRUE(holder.taken());
    EXPECT_TRUE(NamedLock::isHeld(lockPath));
    holder.kill();
    EXPECT_FALSE(NamedLock::isHeld(lockPath));
    NamedLock lock(lockPath);
    EXPECT_EQ(lock.tryLock(), NamedLock::Attempt::Taken);
}

TEST_F(NamedLocks, TwoThreadsWithLocksOfTheSameFileExcludeEachOther) {
    const std::string lockPath = path("job.lock");
    std::promise<void> taken;
    std::promise<void> letGo;
    std::thread holder([&] {
        NamedLock lock(lockPath);
        // EXPECT and not ASSERT: an early return would skip set_value, and the main thread would
        // wait for `taken` for ever.
        EXPECT_TRUE(lock.lock(0));
        taken.set_value();
        letGo.get_future().wait();
        lock.unlock();
    });
    taken.get_future().wait();
    NamedLock lock(lockPath);
    EXPECT_FALSE(lock.lock(0));
    EXPECT_EQ(lock.tryLock(), NamedLock::Attempt::Held);
    // Waiting, it takes the lock once the other thread lets go.
    letGo.set_value();
    // letGo only wakes the holder, which may not have unlocked yet, so this call is given time to
    // wait where the earlier one with 0 was expected to fail.
    EXPECT_TRUE(lock.lock(60000));
    holder.join();
}

TEST_F(NamedLocks, LockFilesAreNeverReachedThroughALink) {
    fs::create_directories(path("real"));
    fs::create_directory_symlink(path("real"), path("locks"));
    writeText("real/target", "someone's file");
    fs::create_symlink(path("real/target"), path("real/linked.lock"));
    ::mkfifo(path("real/fifo.lock").c_str(), 0600);
    fs::create_directories(path("real/folder.lock"));

    // In turn: a new file in a folder reached through a link, a link as the file itself, a FIFO, a
    // folder, a file whose folder is missing, and a path with no file name. Each is expected to
    // fail as Failed, not Held, and the probe to say nobody holds it.
    for (const char* name : {"locks/new.lock", "real/linked.lock", "real/fifo.lock",
                             "real/folder.lock", "missing/x.lock", "real/"}) {
        SCOPED_TRACE(name);
        NamedLock lock(path(name));
        EXPECT_FALSE(lock.isOpen());
        EXPECT_FALSE(lock.lock(0));
        EXPECT_EQ(lock.tryLock(), NamedLock::Attempt::Failed);
        EXPECT_FALSE(NamedLock::isHeld(path(name)));
    }
    // Nothing was made through the link to the folder.
    EXPECT_FALSE(fs::exists(path("real/new.lock")));
    // The probe is asked about a file that isn't there, and the check after it shows that asking
    // didn't make one.
    EXPECT_FALSE(NamedLock::isHeld(path("real/new.lock")));
    EXPECT_FALSE(fs::exists(path("real/new.lock")));

    // The real folder takes locks, made private to the user.
    NamedLock lock(path("real/new.lock"));
    EXPECT_TRUE(lock.lock(0));
    struct stat info {};
    ASSERT_EQ(::stat(path("real/new.lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

} // namespace

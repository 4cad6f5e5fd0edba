// Named locks against another process and within one.
#include "dp/testsupport/TestFolder.h"

#include "dp/NamedLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {

using dp::NamedLock;
using dp::utility::Lock;

// The fixture plays one process against another: a forked child takes a lock and keeps it while
// the test tries the same path in the parent. Two pipes order the steps: the child reports on one
// whether it got the lock, then waits on the other until the parent closes it. Tests that need no
// second process leave child_ at -1.
class NamedLockTest : public TestFolder {
protected:
    // A child process that holds the lock until the parent closes the pipe.
    void holdInChild(const std::string& lockPath) {
        int ready[2];
        int release[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(release), 0);
        child_ = ::fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            NamedLock lock(lockPath);
            const char ok = lock.lock(0) ? 'y' : 'n';
            (void)!::write(ready[1], &ok, 1);
            // Nothing is ever written to this pipe, so the read ends at end of file, when the
            // parent closes its write end. The child's own copy of that end had to be closed
            // above, or the read would wait for ever.
            char byte;
            (void)!::read(release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        // Stored before the checks below, so TearDown can still let the child go when one of them
        // fails.
        release_ = release[1];
        char ok = 0;
        // Waits until the child has tried the lock, so a test never races its start.
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        ::close(ready[0]);
        ASSERT_EQ(ok, 'y');
    }
    void releaseChild() {
        // Makes a second call, such as the one from TearDown, do nothing. The pipe is closed
        // before waitpid, since the child exits only after that.
        if (child_ > 0) {
            ::close(release_);
            int status = 0;
            ::waitpid(child_, &status, 0);
            child_ = -1;
        }
    }
    void TearDown() override {
        releaseChild();
        TestFolder::TearDown();
    }

    pid_t child_ = -1;
    int release_ = -1;
};

TEST_F(NamedLockTest, TimeOutZeroFailsAtOnceAgainstAnotherProcess) {
    const std::string lockPath = Lock::determineLockName(path("print.job"));
    holdInChild(lockPath);
    NamedLock lock(lockPath);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(lock.lock(0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

    releaseChild();
    EXPECT_TRUE(lock.lock(0));
}

TEST_F(NamedLockTest, WaitsTheWholeTimeOutBeforeGivingUp) {
    const std::string lockPath = Lock::determineLockName(path("print.job"));
    holdInChild(lockPath);
    NamedLock lock(lockPath);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(lock.lock(1500));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST_F(NamedLockTest, ExcludesAnotherLockOfTheSameProcess) {
    const std::string lockPath = path("job.lock");
    NamedLock first(lockPath);
    NamedLock second(lockPath);
    second.unlock(); // without lock: nothing
    ASSERT_TRUE(first.lock(0));
    EXPECT_FALSE(second.lock(0));
    first.unlock();
    EXPECT_TRUE(second.lock(0));
    second.close();
    second.close();
    // The first lock was released above, so the refusal comes from close() itself; the next line
    // shows that closing also gave up the lock.
    EXPECT_FALSE(second.lock(0));
    EXPECT_TRUE(first.lock(0));
}

TEST_F(NamedLockTest, UnopenableLockFileFailsEveryLock) {
    NamedLock lock(path("missing/folder/x.lock"));
    EXPECT_FALSE(lock.lock(0));
}

TEST(LockName, AppendsLockToTheGuardedFile) {
    EXPECT_EQ(Lock::determineLockName("a/print.job"), "a/print.job.lock");
    EXPECT_EQ(Lock::determineLockName("/srv/a", "print.job"), "/srv/a/print.job.lock");
}

} // namespace

// The main loop: wake-up descriptor, draining, and waiting callers.
#include "qmk/platform/MainLoop.h"

#include "qmk/common/ApplicationDataPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <poll.h>
#include <stdexcept>

using qmk::platform::MainLoop;
using namespace std::chrono_literals;

namespace {

// A zero timeout asks for the present state without waiting.
bool readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) == 1;
}

} // namespace

TEST(MainLoop, WakeDescriptorIsReadableWhileCallsWait) {
    auto& loop = MainLoop::instance();
    // The loop is shared by the whole program, so whatever earlier tests left queued is drained
    // before anything is counted.
    loop.runPending();
    EXPECT_FALSE(readable(loop.wakeFd()));
    int ran = 0;
    std::thread poster([&] { loop.post([&] { ++ran; }); });
    // After the join the call is certainly queued. It runs in runPending on this thread, so ran
    // needs no atomic.
    poster.join();
    EXPECT_TRUE(readable(loop.wakeFd()));
    EXPECT_EQ(loop.runPending(), 1u);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(readable(loop.wakeFd()));
}

TEST(MainLoop, CallsPostedWhileDrainingWaitForTheNextPass) {
    auto& loop = MainLoop::instance();
    loop.runPending();
    int ran = 0;
    // The function refers to the variable again, while post queues a copy of it. A queued copy
    // therefore posts whatever the variable holds when the copy runs.
    std::function<void()> again = [&] {
        ++ran;
        loop.post(again);
    };
    loop.post(again);
    EXPECT_EQ(loop.runPending(), 1u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(readable(loop.wakeFd()));
    EXPECT_EQ(loop.pendingCount(), 1u);
    // The queued copy posts this last version once more, which stops.
    again = [&] { ++ran; };
    // The first pass runs the old copy, which makes ran 2 and posts the new version; the second
    // pass runs that one, giving 3 and an empty queue.
    loop.runPending();
    loop.runPending();
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST(MainLoop, FailingCallLeavesTheLaterCallsQueued) {
    auto& loop = MainLoop::instance();
    loop.runPending();
    bool later = false;
    loop.post([] { throw std::runtime_error("boom"); });
    loop.post([&] { later = true; });
    // The throwing call has already left the queue, so the next pass begins with the later call
    // instead of failing again.
    EXPECT_THROW(loop.runPending(), std::runtime_error);
    EXPECT_FALSE(later);
    // The failed pass had read the counter, so the descriptor is readable here because runPending
    // signalled again before rethrowing.
    EXPECT_TRUE(readable(loop.wakeFd()));
    loop.runPending();
    EXPECT_TRUE(later);
}

TEST(MainLoop, RunUntilServesCallsFromOtherThreads) {
    auto& loop = MainLoop::instance();
    std::atomic<bool> done{false};
    std::thread worker([&] { loop.post([&] { done = true; }); });
    // Five seconds is just the limit; the wait ends soon after the posted call has run on this
    // thread.
    EXPECT_TRUE(loop.runUntil([&] { return done.load(); }, 5s));
    worker.join();
    EXPECT_TRUE(MainLoop::isMainThread());
    // Starts as true, so the check also fails if the thread never stores its answer.
    bool elsewhere = true;
    std::thread([&] { elsewhere = MainLoop::isMainThread(); }).join();
    EXPECT_FALSE(elsewhere);
}

TEST(ApplicationDataPath, ResourceFolderComesFromTheEnvironmentOrTheProgramsPrefix) {
    ::setenv("MQT_RESOURCE_DIR", "/opt/res", 1);
    EXPECT_EQ(qmk::ApplicationDataPath::getXMLResourceDirPath(), "/opt/res");
    ::unsetenv("MQT_RESOURCE_DIR");
    const std::string folder = qmk::ApplicationDataPath::getXMLResourceDirPath();
    EXPECT_NE(folder.find("/share/marquetta"), std::string::npos);
}

TEST(ApplicationDataPath, DataAndPreferencesFoldersAreTheXdgOnesOrTheHomeDefaults) {
    // Copied before setenv can invalidate what getenv returned. All three variables must be set,
    // as a std::string cannot be built from null.
    const std::string home = std::getenv("HOME");
    const std::string data = std::getenv("XDG_DATA_HOME");
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    ::setenv("XDG_DATA_HOME", "/srv/data/", 1);
    ::setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    // The slash at the end of the data folder must not be doubled in the result.
    EXPECT_EQ(qmk::ApplicationDataPath::getUserDataFolderPath(), "/srv/data/marquetta");
    EXPECT_EQ(qmk::ApplicationDataPath::getPreferencesFolderPath(), "/srv/config/marquetta");
    // A relative or empty folder is not taken, as the printer library's rule has it.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(qmk::ApplicationDataPath::getUserDataFolderPath(), home + "/.local/share/marquetta");
    EXPECT_EQ(qmk::ApplicationDataPath::getPreferencesFolderPath(), home + "/.config/marquetta");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

// The manual send clock of the tests: its time moves only while every
// thread that takes part waits and none of them can go on.
#include "dp/jobmanager/SendClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace dp;
using namespace std::chrono_literals;

// The clock wakes the waiter whose wake holds when it looks; if that wake no
// longer holds when its waiter looks again (here the clock's look took what
// the waiter waited for), the waiter looks in the clock's place and the time
// moves on to its deadline, instead of every thread waiting for ever.
TEST(ManualSendClock, MovesOnWhenTheWaiterItWokeCanNoLongerGoOn) {
    ManualSendClock clock;
    std::atomic<bool> event{false};
    std::atomic<bool> done{false};
    std::thread waiter = clock.spawn([&] {
        clock.waitFor(5s, [&] { return event.exchange(false); });
        done = true;
    });
    clock.sleepFor(1s); // the time moves only once the waiter waits too
    event = true;
    clock.waitUntil(SendClock::TimePoint::max(), [&] { return done.load(); });
    waiter.join();
    EXPECT_EQ(clock.elapsed(), 5s);
}

} // namespace

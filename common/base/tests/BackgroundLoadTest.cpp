// A value made on a thread of its own: made once, handed to every thread
// that asks at once, a failure handed to each, an unasked one waited for.
#include "qmk/base/BackgroundLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using qmk::base::BackgroundLoad;

// Holds the make until the test lets it go, so that the askers are all
// waiting before the value exists.
class Gate {
public:
    void open() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void pass() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

TEST(BackgroundLoadTest, ThreadsAskingAtOnceAllGetTheOneValueMadeOnce) {
    Gate gate;
    std::atomic<int> makes{0};
    BackgroundLoad<std::vector<std::string>> load([&] {
        gate.pass();
        ++makes;
        return std::vector<std::string>(1000, "made");
    });
    std::vector<const std::vector<std::string>*> seen(6, nullptr);
    std::vector<std::thread> askers;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        askers.emplace_back([&load, &seen, i] { seen[i] = &load.get(); });
    }
    gate.open();
    for (auto& asker : askers) {
        asker.join();
    }
    EXPECT_EQ(makes.load(), 1);
    for (const auto* value : seen) {
        ASSERT_EQ(value, &load.get());
        EXPECT_EQ(value->size(), 1000u);
        EXPECT_EQ(value->back(), "made");
    }
}

TEST(BackgroundLoadTest, WhatTheMakeThrewIsThrownToEveryAsker) {
    BackgroundLoad<int> load([]() -> int { throw std::runtime_error("unreadable"); });
    for (int i = 0; i < 2; ++i) {
        try {
            load.get();
            ADD_FAILURE() << "no failure handed over";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "unreadable");
        }
    }
}

TEST(BackgroundLoadTest, AnUnaskedLoadIsWaitedForWhenDestroyed) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    Gate gate;
    std::thread opener;
    {
        BackgroundLoad<int> load([&gate, finished] {
            gate.pass();
            finished->store(true);
            return 1;
        });
        opener = std::thread([&gate] { gate.open(); });
    }
    EXPECT_TRUE(finished->load());
    opener.join();
}

} // namespace

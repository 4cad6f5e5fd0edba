// fontconfig's load beside the start: waited for by any number of threads,
// and forgotten once it has ended.
#include "qmk/platform/qt/FontConfigurationLoad.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace qmk::platform {
namespace {

class FontConfigurationLoadTest : public ::testing::Test {
protected:
    // The configuration the loads made, freed as Qt's font database frees
    // it when the application ends.
    static void TearDownTestSuite() { FcFini(); }
};

TEST_F(FontConfigurationLoadTest, ThreadsWaitingAtOnceAllReturnWithTheConfigurationLoaded) {
    FontConfigurationLoad load;
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) {
        waiters.emplace_back([&load, i] {
            if (i % 2 == 0) {
                awaitFontConfiguration();
            } else {
                load.wait();
            }
        });
    }
    for (auto& waiter : waiters) {
        waiter.join();
    }
    load.wait();
    EXPECT_NE(FcConfigGetCurrent(), nullptr);
}

TEST_F(FontConfigurationLoadTest, AnEndedLoadIsNoLongerWaitedForAndANewOneIs) {
    auto unwaited = std::make_unique<FontConfigurationLoad>();
    unwaited.reset();
    // The first load is gone: waiting must not reach it.
    awaitFontConfiguration();
    auto second = std::make_unique<FontConfigurationLoad>();
    awaitFontConfiguration();
    second.reset();
    awaitFontConfiguration();
}

// A load that ends when the test opens its gate.
struct GatedLoad {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::function<void()> load() {
        return [opened = opened] { opened.wait(); };
    }
};

TEST_F(FontConfigurationLoadTest, WorkGivenWhileLoadingRunsOnceInTheMakersWaitBeforeItWaits) {
    GatedLoad gated;
    FontConfigurationLoad load(gated.load());
    int runs = 0;
    std::thread::id ranOn;
    // The work opens the gate: the wait returns only if it ran before
    // waiting for the load.
    ASSERT_TRUE(whileFontConfigurationLoads([&] {
        ++runs;
        ranOn = std::this_thread::get_id();
        gated.gate.set_value();
    }));
    EXPECT_FALSE(whileFontConfigurationLoads([&] { ++runs; })) << "one work at a time";
    awaitFontConfiguration();
    awaitFontConfiguration();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(load.whileLoading([&] { ++runs; })) << "the load has ended";
}

TEST_F(FontConfigurationLoadTest, WorkIsNeverRunByOtherThreadsNorAfterTheLoadHasEnded) {
    GatedLoad gated;
    auto load = std::make_unique<FontConfigurationLoad>(gated.load());
    auto runs = std::make_shared<int>(0);
    ASSERT_TRUE(load->whileLoading([runs] { ++*runs; }));
    std::thread other([] { awaitFontConfiguration(); });
    gated.gate.set_value();
    other.join();
    EXPECT_EQ(*runs, 0) << "run on a thread other than the maker's";
    // The load ended before the maker waited: nothing is left to fill.
    load->wait();
    EXPECT_EQ(*runs, 0);

    // Work left when the load goes is dropped, never run.
    GatedLoad second;
    load = std::make_unique<FontConfigurationLoad>(second.load());
    ASSERT_TRUE(whileFontConfigurationLoads([runs] { ++*runs; }));
    second.gate.set_value();
    load.reset();
    EXPECT_EQ(*runs, 0);
    EXPECT_EQ(runs.use_count(), 1) << "the dropped work still holds its captures";
    EXPECT_FALSE(whileFontConfigurationLoads([runs] { ++*runs; })) << "no load is running";
}

TEST_F(FontConfigurationLoadTest, WhatRunsAfterTheLoadIsWaitedForByTheLoadsEndAlone) {
    GatedLoad then;
    std::thread::id loadedOn;
    std::thread::id thenOn;
    std::atomic<bool> thenEnded{false};
    auto load = std::make_unique<FontConfigurationLoad>(
        [&] {
            FontConfigurationLoad::loadFontconfig();
            loadedOn = std::this_thread::get_id();
        },
        [&, opened = then.opened] {
            thenOn = std::this_thread::get_id();
            opened.wait();
            thenEnded = true;
        });
    // Both return while what runs after the load stands at its gate: a wait
    // that waited for it would not return.
    awaitFontConfiguration();
    std::thread other([] { awaitFontConfiguration(); });
    other.join();
    load->wait();
    EXPECT_NE(FcConfigGetCurrent(), nullptr);
    EXPECT_FALSE(thenEnded);
    then.gate.set_value();
    load.reset();
    EXPECT_TRUE(thenEnded) << "the load's end waits for what runs after it";
    EXPECT_EQ(thenOn, loadedOn) << "on the load's own thread";
    EXPECT_NE(thenOn, std::this_thread::get_id());
}

TEST_F(FontConfigurationLoadTest, WhatIsHeldForLetThenRunRunsOnceLetAndIsDroppedWhenNeverLet) {
    std::promise<std::thread::id> ranOn;
    std::future<std::thread::id> ran = ranOn.get_future();
    std::atomic<int> runs{0};
    auto load =
        std::make_unique<FontConfigurationLoad>([] {},
                                                [&] {
                                                    ++runs;
                                                    ranOn.set_value(std::this_thread::get_id());
                                                },
                                                FontConfigurationLoad::Then::WhenLetRun);
    load->wait();
    EXPECT_EQ(runs, 0) << "run before it was let run";
    load->letThenRun();
    load->letThenRun();
    EXPECT_NE(ran.get(), std::this_thread::get_id()) << "on the load's own thread";
    load.reset();
    EXPECT_EQ(runs, 1);

    // Never let run (the application it waits for was never made): the
    // destructor drops it and returns.
    auto dropped = std::make_shared<int>(0);
    load = std::make_unique<FontConfigurationLoad>([] {}, [dropped] { ++*dropped; },
                                                   FontConfigurationLoad::Then::WhenLetRun);
    load->wait();
    load.reset();
    EXPECT_EQ(*dropped, 0);
    EXPECT_EQ(dropped.use_count(), 1) << "the dropped work still holds its captures";
}

} // namespace
} // namespace qmk::platform

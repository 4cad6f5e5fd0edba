// fontconfig's load beside the start: waited for by any number of threads,
// and forgotten once it has ended.
#include "qmk/platform/qt/FontConfigurationLoad.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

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

} // namespace
} // namespace qmk::platform

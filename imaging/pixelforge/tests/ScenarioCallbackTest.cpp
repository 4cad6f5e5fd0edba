#include "Scenario.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

TEST(ScenarioCallbacks, CanBeReplacedWhileAnotherThreadRunsTheScenario) {
    ipl::Scenario scenario;
    ASSERT_EQ(
        scenario.appendOperation(ipl::IplOperation(ipl::IplBitConvertParam{ipl::kIplDepth16})),
        ipl::kIplSuccess);
    std::atomic<bool> stop{false};
    std::atomic<long> calls{0};
    std::thread setter([&] {
        for (int i = 0; i < 2000; ++i) {
            // Each callback owns a heap string, so a callback destroyed while
            // it is being called would be caught by the address sanitizer.
            const std::string tag(64, char('a' + i % 26));
            scenario.setCallbackFunction(
                [tag, &calls](ipl::IplOperationType) { calls += tag.size() > 0; },
                [tag, &calls](ipl::IplOperationType) { calls += tag.size() > 0; });
        }
        stop = true;
    });
    const ipl::IplImage in = pf_test::makeImage({1, 2, 3, 4, 5, 6}, 2, 1, ipl::kIplRGB8);
    int runs = 0;
    // At least one run, also when the setter is done before this thread starts.
    do {
        ipl::IplImage out;
        ASSERT_EQ(scenario.execute(in, &out, {}), ipl::kIplSuccess);
        ++runs;
    } while (!stop);
    setter.join();
    EXPECT_GT(runs, 0);
}

} // namespace

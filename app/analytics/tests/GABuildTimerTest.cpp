// The build timer records one timing with its category and name when it is
// destroyed: the whole milliseconds since it was started, 0 when it never was.
#include "qmk/analytics/GABuildTimer.h"

#include "qmk/analytics/GAManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace qmk::common {
namespace {

// Takes the manager's place and keeps the timings in order of arrival, which is the order in which
// the timers are destroyed.
struct TimingRecorder : GAManager {
    std::vector<std::tuple<std::string, std::string, std::int64_t>> timings;
    void recordTimingInfo(const std::string& c, const std::string& n, std::int64_t ms) override {
        timings.emplace_back(c, n, ms);
    }
};

struct TestClock : GABuildTimer::Clock {
    // Time stands still unless a test adds to it, so the expected durations are exact.
    std::chrono::microseconds time{1'000'000};
    std::chrono::microseconds now() const override { return time; }
};

class GABuildTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GAManager::setInstance(&ga);
        GABuildTimer::setClock(&clock);
    }
    void TearDown() override {
        // The clock and the manager are installed through static setters, so both are taken out
        // before the fixture's members are destroyed; a later test would otherwise reach dead
        // objects.
        GABuildTimer::setClock(nullptr);
        GAManager::setInstance(nullptr);
    }
    TimingRecorder ga;
    TestClock clock;
};

TEST_F(GABuildTimerTest, RecordsWholeMillisecondsOfTheTestClock) {
    {
        // The inner scope ends the timer's life, and its destructor does the recording. 1999
        // microseconds must give 1, so the fraction is cut off and not rounded; 999 below gives 0.
        GABuildTimer timer(TIMING_CATEROGY_FILELOAD, TIMING_NAME_FILELOAD, true);
        clock.time += std::chrono::microseconds(1999);
    }
    {
        GABuildTimer timer(TIMING_CATEROGY_IMAGEPROCTIME, TIMING_NAME_HRP, true);
        clock.time += std::chrono::microseconds(999);
    }
    ASSERT_EQ(ga.timings.size(), 2u);
    EXPECT_EQ(ga.timings[0], std::make_tuple("FileLoad", "FileLoad", 1));
    EXPECT_EQ(ga.timings[1], std::make_tuple("ImageProcTime", "HRP", 0));
}

TEST_F(GABuildTimerTest, ATimerNeverStartedRecordsZeroAndALateStartCountsFromThere) {
    {
        // The clock moves 50 ms during this timer's life, yet 0 is expected because start never
        // ran.
        GABuildTimer idle(TIMING_CATEROGY_IMAGEPROCTIME, TIMING_NAME_HRP, false);
        clock.time += std::chrono::milliseconds(50);
    }
    {
        GABuildTimer late(TIMING_CATEROGY_DPL, TIMING_NAME_FINDPRINTER, false);
        clock.time += std::chrono::milliseconds(50);
        // Counting begins here: the 50 ms before are left out and the 7 ms after are recorded.
        late.start();
        clock.time += std::chrono::milliseconds(7);
    }
    ASSERT_EQ(ga.timings.size(), 2u);
    EXPECT_EQ(ga.timings[0], std::make_tuple("ImageProcTime", "HRP", 0));
    EXPECT_EQ(ga.timings[1], std::make_tuple("DPL", "FindPrinter", 7));
}

// Stands outside the fixture because that would install the test clock. Real time passes here, so
// the test can check no more than one record with a duration that is not negative.
TEST(GABuildTimer, MeasuresOnTheSteadyClockWithoutATestClock) {
    TimingRecorder ga;
    GAManager::setInstance(&ga);
    { GABuildTimer timer(TIMING_CATEROGY_FILELOAD, TIMING_NAME_FILELOAD, true); }
    GAManager::setInstance(nullptr);
    ASSERT_EQ(ga.timings.size(), 1u);
    EXPECT_GE(std::get<2>(ga.timings[0]), 0);
}

} // namespace
} // namespace qmk::common

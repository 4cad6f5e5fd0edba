// The build timer records one timing with its category and name when it is
// destroyed after being started, and nothing when it never was.
#include "qmk/analytics/GABuildTimer.h"

#include "qmk/analytics/GAManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace qmk::common {
namespace {

struct RecordingGAManager : GAManager {
    std::vector<std::tuple<std::string, std::string, std::int64_t>> timings;
    void recordTimingInfo(const std::string& c, const std::string& n, std::int64_t ms) override {
        timings.emplace_back(c, n, ms);
    }
};

TEST(GABuildTimer, RecordsOneTimingOnlyWhenStarted) {
    RecordingGAManager ga;
    GAManager::setInstance(&ga);
    { GABuildTimer timer(TIMING_CATEROGY_FILELOAD, TIMING_NAME_FILELOAD, true); }
    { GABuildTimer idle("ImageProcTime", "HRP", false); }
    {
        GABuildTimer late("ImageProcTime", "HRP", false);
        late.start();
    }
    GAManager::setInstance(nullptr);

    ASSERT_EQ(ga.timings.size(), 2u);
    EXPECT_EQ(std::get<0>(ga.timings[0]), "FileLoad");
    EXPECT_EQ(std::get<1>(ga.timings[0]), "FileLoad");
    EXPECT_GE(std::get<2>(ga.timings[0]), 0);
    EXPECT_EQ(std::get<0>(ga.timings[1]), "ImageProcTime");
    EXPECT_EQ(std::get<1>(ga.timings[1]), "HRP");
}

} // namespace
} // namespace qmk::common

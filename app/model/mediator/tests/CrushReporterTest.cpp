// The crash marker in a fresh data folder per test: made at launch, found
// after a crash and reported once, removed at a normal end; a marker that
// cannot be made stops nothing.
#include "qmk/mediator/CrushReporter.h"

#include "qmk/analytics/GAManager.h"
#include "qmk/userdata/UserDataPath.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// Records every event instead of sending it.
class RecordingAnalytics : public common::GAManager {
public:
    // Runs CrushReporter on a marker file in a temporary data folder and records its analytics
    // events here instead of sending them. The reporter's constructor looks for the marker and
    // tries to make it, and its destructor removes it, so the inner blocks in the tests decide
    // when a run ends normally. The recorder is installed as the process-wide GAManager for the
    // length of each test.
    std::vector<std::tuple<std::string, std::string, std::int64_t>> events;
    void recordEventInfo(const std::string& action, const std::string& label,
                         std::int64_t value) override {
        events.emplace_back(action, label, value);
    }
};

class CrushReporterTest : public ::testing::Test {
protected:
    // The environment is changed before UserDataPath is reset, so that the next path lookup sees
    // the new folder.
    void SetUp() override {
        folder_ = qmk::testing::makeTestFolder();
        // Copied into a string at once, because the pointer from getenv may no longer hold after
        // the setenv below.
        savedData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        UserDataPath::resetForTesting();
        common::GAManager::setInstance(&analytics_);
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it, so the global pointer is
        // cleared first.
        common::GAManager::setInstance(nullptr);
        ::setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        UserDataPath::resetForTesting();
        // A test that stopped early may have left the folder without write access, which would
        // block the removal. The error code takes the case where the folder was never made.
        std::error_code ignored;
        fs::permissions(marker().parent_path(), fs::perms::owner_all, ignored);
        fs::remove_all(folder_);
    }

    fs::path marker() const { return folder_ / "data" / "marquetta" / ".alive"; }

    fs::path folder_;
    std::string savedData_;
    RecordingAnalytics analytics_;
};

TEST_F(CrushReporterTest, AFirstRunMakesTheMarkerReportsNothingAndRemovesItAtTheEnd) {
    {
        CrushReporter reporter;
        EXPECT_EQ(reporter.alivingFilePath(), marker().string());
        EXPECT_FALSE(reporter.isCrashed());
        EXPECT_TRUE(fs::is_regular_file(marker()));
        EXPECT_EQ(fs::file_size(marker()), 0u);
        reporter.reportIfNeeds();
        EXPECT_TRUE(analytics_.events.empty());
    }
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(CrushReporterTest, AMarkerLeftByACrashIsReportedOnceAndKeptUntilTheEnd) {
    fs::create_directories(marker().parent_path());
    // One byte tells this marker from one made at launch, which is empty. A size of 1 later shows
    // that the file was not made anew.
    std::ofstream(marker()).put('x');
    {
        CrushReporter reporter;
        EXPECT_TRUE(reporter.isCrashed());
        // The crash is still known after the first report, yet the repeated calls must add no
        // second event.
        for (int i = 0; i < 3; ++i) {
            reporter.reportIfNeeds();
        }
        ASSERT_EQ(analytics_.events.size(), 1u);
        EXPECT_EQ(analytics_.events[0],
                  std::make_tuple(std::string("Fatal"), std::string("Crush"), std::int64_t{-1}));
        // The file is left as it was.
        EXPECT_EQ(fs::file_size(marker()), 1u);
    }
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(CrushReporterTest, AMarkerThatCannotBeMadeLetsTheRunGoOn) {
    // A folder without write access (which binds only users other than
    // root), and a file standing where the folder should be.
    fs::create_directories(marker().parent_path());
    fs::permissions(marker().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Asks for the access really granted instead of trusting the mode bits. If writing is possible
    // all the same, this half is skipped.
    if (::access(marker().parent_path().c_str(), W_OK) != 0) {
        CrushReporter reporter;
        EXPECT_FALSE(reporter.isCrashed());
        EXPECT_FALSE(fs::exists(marker()));
        EXPECT_FALSE(reporter.createAlivingFile());
        reporter.reportIfNeeds();
    }
    fs::permissions(marker().parent_path(), fs::perms::owner_all);
    fs::remove_all(marker().parent_path());
    // Now a plain file has the folder's name, so neither the folder nor the marker in it can be
    // made, whoever runs the test.
    std::ofstream(marker().parent_path()).put('x');
    {
        CrushReporter reporter;
        EXPECT_FALSE(reporter.isCrashed());
        EXPECT_FALSE(reporter.createAlivingFile());
        reporter.reportIfNeeds();
        // Removing a marker that was never made must not fail, nor take away the file in the
        // folder's place, as the last check shows.
        reporter.removeAlivingFile();
    }
    EXPECT_TRUE(analytics_.events.empty());
    EXPECT_TRUE(fs::is_regular_file(marker().parent_path()));
}

} // namespace
} // namespace qmk::model

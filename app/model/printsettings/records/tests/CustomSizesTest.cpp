// Identifiers and proposed names of custom sizes with the clock held, and the
// custom paper store under fresh per-user folders.
#include "qmk/common/CustomPaperReaderWriter.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/printsettings/CustomPaperSizeIDGenerator.h"
#include "qmk/printsettings/CustomPaperSizeNameGenerator.h"
#include "qmk/printsettings/CustomPaperUserData.h"
#include "qmk/printsettings/GWCustomFrameSizeIDGenerator.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// A clock that moves only when a test changes its time field, so identifiers built from the time
// can be compared with fixed texts.
class HeldClockForSizes : public common::IClock {
public:
    std::time_t time = 1706693415; // 2024-01-31 09:30:15 UTC
    std::time_t now() const override { return time; }
    // Local time is UTC here too, so the expected identifiers do not depend on the machine's time
    // zone.
    bool toLocalTime(std::time_t t, std::tm& out) const override {
        return ::gmtime_r(&t, &out) != nullptr;
    }
    bool toUniversalTime(std::time_t t, std::tm& out) const override {
        return ::gmtime_r(&t, &out) != nullptr;
    }
};

// Gives each test its own data folder and the held clock, then restores the services and the data
// path and removes the folder. Tests move time through clock_.
class CustomSizes : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep parallel runs apart.
        root_ = fs::path(cache ? cache : ".") / "printsettings-records" /
                (std::string(info->name()) + "." + std::to_string(::getpid()));
        // Leftovers from an earlier run with the same process id would upset the tests that expect
        // no file yet.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // getenv may return null, which a std::string must not be built from, so an unset variable
        // is saved as an empty text.
        savedData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        // Follows the change of the variable, since a path worked out before it would belong to
        // the old folder.
        UserDataPath::resetForTesting();
        services_ = common::platformServices();
        // Only the clock is exchanged, in a copy; services_ keeps the original set for TearDown.
        auto services = services_;
        services.clock = clock_;
        common::installPlatformServices(services);
    }
    void TearDown() override {
        common::installPlatformServices(services_);
        ::setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        UserDataPath::resetForTesting();
        fs::remove_all(root_);
    }

    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code error;
        // With the error_code, a folder that cannot be opened gives an empty list instead of an
        // exception.
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified, so sorting is what lets a test refer to names by
        // position.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;
    std::shared_ptr<HeldClockForSizes> clock_ = std::make_shared<HeldClockForSizes>();

private:
    std::string savedData_;
    common::PlatformServices services_;
};

TEST_F(CustomSizes, OneGeneratorCountsRepeatsWithinAMinute) {
    CustomPaperSizeIDGenerator ids;
    // The seconds are dropped: 09:30:15 gives 0930.
    EXPECT_EQ(ids.generateID(), "MQT_202401310930");
    // Now 09:30:35, still the same minute, so the generator must add a count to stay unique: _1,
    // then _2.
    clock_->time += 20;
    EXPECT_EQ(ids.generateID(), "MQT_202401310930_1");
    EXPECT_EQ(ids.generateID(), "MQT_202401310930_2");
    // Now 09:31:35; the new minute makes the text unique again and the suffix goes away.
    clock_->time += 60;
    EXPECT_EQ(ids.generateID(), "MQT_202401310931");

    // Each generator keeps its own count.
    CustomPaperSizeIDGenerator paper;
    GWCustomFrameSizeIDGenerator frame;
    EXPECT_EQ(paper.generateID(), "MQT_202401310931");
    EXPECT_EQ(frame.generateID(), "MQT_202401310931");
}

TEST_F(CustomSizes, NamesAreTheLengthsTextsWithASuffixWhereTaken) {
    Length100mm width(21000);
    Length100mm height(29700);
    const std::string base = width.getText() + "x" + height.getText();
    // Without a test function the plain base is expected.
    EXPECT_EQ(CustomPaperSizeNameGenerator().generate(width, height), base);
    EXPECT_EQ(CustomPaperSizeNameGenerator([](const std::string&) {
                  return true;
              }).generate(width, height),
              base);
    // The function returns true for a name that is free. This one rejects only the base, so the
    // first suffix is taken.
    EXPECT_EQ(CustomPaperSizeNameGenerator([&](const std::string& n) {
                  return n != base;
              }).generate(width, height),
              base + "_001");
    // With the base, _001 and _002 taken, the search must pass two suffixes and stop at _003.
    const std::vector<std::string> taken = {base, base + "_001", base + "_002"};
    EXPECT_EQ(CustomPaperSizeNameGenerator([&](const std::string& n) {
                  return std::find(taken.begin(), taken.end(), n) == taken.end();
              }).generate(width, height),
              base + "_003");
}

TEST_F(CustomSizes, TheStoreReadsNothingFromNoFileAndCreatesItsFolder) {
    std::vector<CustomPaperInfo> papers{{"x", "X", 1, 2}};
    // A limit of 0 is refused. The entry put in beforehand shows that a refused read leaves the
    // list alone.
    EXPECT_FALSE(CustomPaperUserData::read(&papers, 0));
    EXPECT_EQ(papers.size(), 1u);
    EXPECT_FALSE(CustomPaperUserData::read(nullptr, 50));
    // A file that does not exist counts as an empty store, not as a failure: the read succeeds and
    // clears the list.
    EXPECT_TRUE(CustomPaperUserData::read(&papers, 50));
    EXPECT_TRUE(papers.empty());

    EXPECT_EQ(CustomPaperUserData::getCustomPaperFilePath(),
              UserDataPath::getUserDataDirPath() + "/custom_paper.xml");
    // Neither the reads nor the path lookup may have created the folder, or the write below would
    // not prove that it does.
    ASSERT_FALSE(fs::exists(UserDataPath::getUserDataDirPath()));
    const std::vector<CustomPaperInfo> mine{{"MQT_1", "Mine", 10000, 20000},
                                            {"MQT_2", "Yours", 30000, 40000}};
    ASSERT_TRUE(CustomPaperUserData::write(mine));
    ASSERT_TRUE(CustomPaperUserData::read(&papers, 50));
    EXPECT_EQ(papers, mine);
    // The second argument caps the result: two stored papers read with a limit of 1 give one.
    ASSERT_TRUE(CustomPaperUserData::read(&papers, 1));
    EXPECT_EQ(papers.size(), 1u);
}

TEST_F(CustomSizes, AnUnreadableFileSurvivesBesideTheNextWrite) {
    const std::string path = CustomPaperUserData::getCustomPaperFilePath();
    fs::create_directories(fs::path(path).parent_path());
    // Neither element is closed, so this is not well-formed XML.
    const std::string damaged = "<custom_papersizes format=\"1\"><custom_papersize id=\"a\">";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the read.
    std::ofstream(path) << damaged;

    std::vector<CustomPaperInfo> papers{{"x", "X", 1, 2}};
    // Unlike a missing file, a damaged one makes the read fail and leaves the list untouched.
    EXPECT_FALSE(CustomPaperUserData::read(&papers, 50));
    EXPECT_EQ(papers.size(), 1u);
    ASSERT_TRUE(CustomPaperUserData::write({{"MQT_3", "New", 10000, 10000}}));

    const auto names = namesIn(fs::path(path).parent_path().string());
    ASSERT_EQ(names.size(), 2u);
    // The plain name sorts first because it is a prefix of the other.
    EXPECT_EQ(names[0], "custom_paper.xml");
    // rfind from position 0 tests for a prefix; whatever follows the dash is left open.
    EXPECT_EQ(names[1].rfind("custom_paper.xml.unreadable-", 0), 0u) << names[1];
    std::ifstream kept(fs::path(path).parent_path() / names[1]);
    const std::string text((std::istreambuf_iterator<char>(kept)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(text, damaged);
    ASSERT_TRUE(CustomPaperUserData::read(&papers, 50));
    ASSERT_EQ(papers.size(), 1u);
    // The store holds only the new paper; nothing is taken over from the damaged text.
    EXPECT_EQ(papers[0].id(), "MQT_3");
}

} // namespace
} // namespace qmk::model

// The manager as a process: its argument check, one manager per user with
// its instance lock and socket, the readiness marker, the take-over after a
// killed manager, the end with a message when the spool folder cannot be
// reset, and quitting once the main application is gone.
#include "JobManagerProgram.h"
#include "ManagerProcess.h"
#include "UndeletableFolder.h"
#include "qmk/base/InstanceLock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pjmtest::ManagerProcess;

class ProgramStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "pjm-program-tests" / info->name();
        fs::remove_all(home_);
        fs::create_directories(home_ / "cache" / "marquetta" / "tmp");
        fs::create_directories(home_ / "run" / "marquetta");
        for (const auto& folder :
             {home_, home_ / "cache", home_ / "cache" / "marquetta",
              home_ / "cache" / "marquetta" / "tmp", home_ / "run", home_ / "run" / "marquetta"}) {
            fs::permissions(folder, fs::perms::owner_all);
        }
        spool_ = (home_ / "cache" / "marquetta" / "tmp" / "VuriraZovov").string();
        runtime_ = home_ / "run" / "marquetta";
        // The main application runs (its instance lock is held) unless a
        // test lets go of it: until then no manager quits by itself.
        ASSERT_EQ(application_.take((runtime_ / qmk::base::kApplicationLockName).string()),
                  qmk::base::InstanceLock::Result::Taken);
    }
    void TearDown() override { fs::remove_all(home_); }

    fs::path lockPath() const { return runtime_ / dp::kJobManagerLockName; }
    bool ready() const { return fs::exists(fs::path(spool_) / "empty"); }
    // Waits for the marker; the spool folder may not exist yet.
    bool waitReady() const {
        return dptest::waitForChange([this] { return ready(); },
                                     {spool_, fs::path(spool_).parent_path()}, 30s);
    }
    // A job folder left by an earlier run, with a file the reset must delete.
    void leaveOldJob() {
        fs::create_directories(fs::path(spool_) / "old");
        std::ofstream(fs::path(spool_) / "old" / "print.job") << "old";
    }

    fs::path home_;
    std::string spool_;
    fs::path runtime_;
    qmk::base::InstanceLock application_;
};

TEST_F(ProgramStartTest, AnyArgumentButTheSpoolFolderEndsTheProgramWithNothingTouched) {
    leaveOldJob();
    const fs::path other = home_ / "other";
    fs::create_directories(other / "keep");
    const std::vector<std::vector<std::string>> cases = {
        {}, {spool_, spool_}, {other.string()}, {spool_ + "/old"}, {""},
    };
    for (const auto& arguments : cases) {
        ManagerProcess manager;
        ASSERT_TRUE(manager.start(arguments, home_));
        EXPECT_EQ(manager.waitExit(20s), 2) << arguments.size();
    }
    EXPECT_TRUE(fs::exists(other / "keep"));
    EXPECT_TRUE(fs::exists(fs::path(spool_) / "old" / "print.job"));
    EXPECT_FALSE(fs::exists(lockPath()));
}

TEST_F(ProgramStartTest, ATildeIsTheHomeFolder) {
    // The spool folder written from the home folder on: HOME is the test's folder.
    const fs::path home = fs::path(std::getenv("HOME"));
    const fs::path relative = fs::relative(spool_, home);
    ASSERT_FALSE(relative.empty());
    ASSERT_NE(relative.string().rfind("..", 0), 0u) << "the test folder lies in the home folder";
    ManagerProcess manager;
    ASSERT_TRUE(manager.start({"~/" + relative.string()}, home_));
    EXPECT_TRUE(waitReady());
}

TEST_F(ProgramStartTest, EmptiesALeftoverSpoolFolderTakesItsLockAndWritesTheMarkerLast) {
    leaveOldJob();
    ManagerProcess manager;
    ASSERT_TRUE(manager.start({spool_ + "/"}, home_));
    ASSERT_TRUE(waitReady());
    EXPECT_FALSE(fs::exists(fs::path(spool_) / "old"));
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockPath().string()));
    EXPECT_TRUE(manager.running());
}

// A spool folder that cannot be reset (here its folder lets nothing in it be
// moved, as a folder another account owns) ends the manager with a message:
// the leftover job stays where it was and no marker says the folder is ready.
TEST_F(ProgramStartTest, ASpoolFolderThatCannotBeResetEndsTheManagerWithAMessage) {
    leaveOldJob();
    const fs::path errors = home_ / "errors.txt";
    {
        pjmtest::UndeletableFolder undeletable(fs::path(spool_).parent_path().string());
        if (!undeletable.made()) {
            GTEST_SKIP() << "the file system cannot make a folder undeletable";
        }
        ManagerProcess manager;
        ASSERT_TRUE(manager.start({spool_}, home_, errors));
        EXPECT_EQ(manager.waitExit(30s), 1);
    }
    std::ifstream stream(errors);
    const std::string text((std::istreambuf_iterator<char>(stream)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("The spool folder cannot be emptied; no job is sent."), std::string::npos)
        << text;
    EXPECT_NE(text.find(spool_), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(fs::path(spool_) / "old" / "print.job"));
    EXPECT_FALSE(ready());
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockPath().string()));
}

TEST_F(ProgramStartTest, TwoStartsAtOnceLeaveOneManager) {
    ManagerProcess first;
    ManagerProcess second;
    ASSERT_TRUE(first.start({spool_}, home_));
    ASSERT_TRUE(second.start({spool_}, home_));
    // One of them hands over to the other and ends.
    ASSERT_TRUE(dptest::waitForChange([&] { return !first.running() || !second.running(); }, {},
                                      30s, {first.pid(), second.pid()}));
    ManagerProcess& stays = first.running() ? first : second;
    ManagerProcess& ended = first.running() ? second : first;
    EXPECT_EQ(ended.waitExit(1s), 0);
    EXPECT_TRUE(waitReady());
    EXPECT_TRUE(stays.running());

    // A start while it runs leaves the spool folder and its marker alone.
    const fs::path job = fs::path(spool_) / ".keep";
    std::ofstream(job) << "x";
    ManagerProcess third;
    ASSERT_TRUE(third.start({spool_}, home_));
    EXPECT_EQ(third.waitExit(30s), 0);
    EXPECT_TRUE(fs::exists(job));
    EXPECT_TRUE(ready());
    EXPECT_TRUE(stays.running());
}

TEST_F(ProgramStartTest, AKilledManagerIsFollowedByANewOneAtOnce) {
    ManagerProcess first;
    ASSERT_TRUE(first.start({spool_}, home_));
    ASSERT_TRUE(waitReady());
    first.kill(SIGKILL);
    ASSERT_EQ(first.waitExit(10s), -1);
    EXPECT_TRUE(fs::exists(runtime_ / dp::kJobManagerSocketName)); // left behind
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockPath().string()));

    fs::remove(fs::path(spool_) / "empty");
    ManagerProcess second;
    ASSERT_TRUE(second.start({spool_}, home_));
    ASSERT_TRUE(waitReady());
    EXPECT_TRUE(second.running());
    // Its socket answers: a further start hands over to it.
    ManagerProcess third;
    ASSERT_TRUE(third.start({spool_}, home_));
    EXPECT_EQ(third.waitExit(30s), 0);
    EXPECT_TRUE(second.running());
}

TEST_F(ProgramStartTest, QuitsOnceTheMainApplicationIsGoneAndNoJobIsListed) {
    ManagerProcess manager;
    ASSERT_TRUE(manager.start({spool_}, home_));
    ASSERT_TRUE(waitReady());
    // Its checks come once a second; three of them pass and it stays.
    EXPECT_FALSE(manager.waitExit(3s));
    application_.release();
    EXPECT_EQ(manager.waitExit(30s), 0);
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockPath().string()));
}

} // namespace

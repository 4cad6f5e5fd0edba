// The start-up check program as a process in folders of the test's own: it
// holds the instance lock for its run and refuses a second run before any
// store is touched, quits as the application does, and the real print job
// manager stays while it runs and quits once it has been killed.
#include "HomeProcess.h"
#include "ManagerProcess.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/PrivateFolders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using qmk::testing::readWholeFile;

// The check program with the test's folder as its user's folders; it prints
// "started " once it runs.
class CheckProcess : public qmk::testing::HomeProcess {
public:
    CheckProcess(const fs::path& home, const std::string& name)
        : HomeProcess(MQT_STARTUP_CHECK_PROGRAM, home, name) {}

    // True once it printed that it runs; false when it ended first.
    bool waitStarted() {
        return waitOutput([](const std::string& out) { return out.rfind("started ", 0) == 0; },
                          30s);
    }
};

class StartupCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "startup-check" / info->name();
        fs::remove_all(home_);
        for (const char* name : {"", "run", "cache", "cache/marquetta", "cache/marquetta/tmp"}) {
            qmk::base::makeFolders((home_ / name).string(), 0700);
        }
    }
    void TearDown() override { fs::remove_all(home_); }

    fs::path lockFile() const {
        return home_ / "run" / "marquetta" / qmk::base::kApplicationLockName;
    }
    fs::path storeFile() const { return home_ / "config" / "marquetta" / "Preferences.xml"; }
    fs::path marker() const { return home_ / "data" / "marquetta" / ".alive"; }

    fs::path home_;
};

TEST_F(StartupCheckTest, HoldsTheLockWhileItRunsRefusesASecondRunAndQuitsAsTheApplication) {
    CheckProcess first(home_, "first");
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitStarted()) << first.errors();
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_TRUE(fs::exists(marker()));
    EXPECT_FALSE(fs::exists(storeFile())) << "the stores are saved when it quits";

    CheckProcess second(home_, "second");
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.waitExit(30s), 1);
    EXPECT_NE(second.errors().find("already running"), std::string::npos) << second.errors();
    EXPECT_TRUE(fs::exists(marker()));

    first.kill(SIGTERM);
    EXPECT_EQ(first.waitExit(30s), 0) << first.errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_NE(readWholeFile(storeFile()).find("<PreferencesVersion>1.6.0</PreferencesVersion>"),
              std::string::npos);
}

TEST_F(StartupCheckTest, TheJobManagerStaysWhileItRunsAndQuitsOnceItHasBeenKilled) {
    CheckProcess application(home_, "application");
    ASSERT_TRUE(application.start());
    ASSERT_TRUE(application.waitStarted()) << application.errors();

    const fs::path spool = home_ / "cache" / "marquetta" / "tmp" / "VuriraZovov";
    pjmtest::ManagerProcess manager;
    ASSERT_TRUE(manager.start({spool.string()}, home_));
    ASSERT_TRUE(dptest::waitForChange([&] { return fs::exists(spool / "empty"); },
                                      {spool, spool.parent_path()}, 30s));
    // Its checks come once a second; three of them pass and it stays.
    EXPECT_FALSE(manager.waitExit(3s));

    application.kill(SIGKILL);
    ASSERT_EQ(application.waitExit(10s), -1);
    EXPECT_EQ(manager.waitExit(30s), 0);
}

} // namespace

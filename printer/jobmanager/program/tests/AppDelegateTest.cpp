// The quit rules and the start-up's failure path, with the main
// application's instance lock held by the test.
#include "AppDelegate.h"
#include "LeftoverJob.h"
#include "qmk/base/InstanceLock.h"

#include "dp/jobmanager/SendJobList.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedCache_ = std::getenv("XDG_CACHE_HOME");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(savedCache_) / "pjm-delegate-tests" / info->name();
        fs::remove_all(home_);
        fs::create_directories(home_);
        fs::permissions(home_, fs::perms::owner_all);
        ::setenv("XDG_CACHE_HOME", home_.c_str(), 1);
        mainLock_ = (home_ / qmk::base::kApplicationLockName).string();
        delegate_ = std::make_unique<AppDelegate>(model_,
                                                  AppDelegate::Hooks{[this] { ++closed_; },
                                                                     [this] { ++shown_; },
                                                                     [this] { ++terminated_; }},
                                                  mainLock_);
    }
    void TearDown() override {
        delegate_.reset();
        dp::SendJobList::deleteInstance();
        qmk::platform::MainLoop::instance().runPending();
        ::setenv("XDG_CACHE_HOME", savedCache_.c_str(), 1);
        fs::remove_all(home_);
    }

    std::string savedCache_;
    fs::path home_;
    std::string mainLock_;
    PrintJobModel model_;
    std::unique_ptr<AppDelegate> delegate_;
    int closed_ = 0;
    int shown_ = 0;
    int terminated_ = 0;
};

TEST_F(AppDelegateTest, QuitsOnlyWithTheMainApplicationGoneAndNoRowListed) {
    qmk::base::InstanceLock application;
    ASSERT_EQ(application.take(mainLock_), qmk::base::InstanceLock::Result::Taken);
    ASSERT_TRUE(delegate_->applicationDidFinishLaunching(dp::SendJobList::spoolFolderPath()));
    ProcessObserver* observer = delegate_->processObserver();
    ASSERT_NE(observer, nullptr);
    EXPECT_TRUE(observer->isObserving());

    // The user's quit while the main application runs: refused, and the
    // checks go on.
    delegate_->requestTerminate();
    EXPECT_TRUE(observer->processObservingTimer());
    EXPECT_EQ(terminated_, 0);

    // Gone, but a row is listed: refused at every check.
    application.release();
    dp::SendJobList::JobMap jobs;
    jobs[home_.string() + "/job"] =
        dp::SendJobInfo("job", dp::SendJobTaskStatus::SUSPENDED, "SN1", 1, 0, "LX", "127.0.0.1",
                        "127.0.0.1", "20240102030405", false, 1, dp::OrderInfo("c", 1, 1));
    model_.updatePrintJobInfos(jobs);
    EXPECT_TRUE(observer->processObservingTimer());
    EXPECT_EQ(terminated_, 0);

    // A canceled job is no row: the next check quits and the checks stop.
    jobs.begin()->second.setStatus(dp::SendJobTaskStatus::CANCELED);
    model_.updatePrintJobInfos(jobs);
    EXPECT_FALSE(observer->processObservingTimer());
    EXPECT_EQ(terminated_, 1);
    EXPECT_FALSE(observer->isObserving());
    EXPECT_EQ(closed_, 0);

    delegate_->applicationShouldHandleReopen();
    EXPECT_EQ(shown_, 1);
}

// The jobs an earlier manager accepted and did not print are rows until the
// user deletes them: the manager stays for them, and quits at the next check
// after the last one goes.
TEST_F(AppDelegateTest, RowsOfJobsNotPrintedHoldTheManagerUntilTheUserDeletesThem) {
    const fs::path spool = dp::SendJobList::spoolFolderPath();
    ASSERT_TRUE(pjmtest::leaveJob(spool / "left", "left", dp::PrintJobInfo::SendStatus::START));
    ASSERT_TRUE(delegate_->applicationDidFinishLaunching(spool.string()));
    ASSERT_EQ(model_.printJobs().size(), 1u);
    EXPECT_EQ(model_.printJobs()[0].status, PrintJob::NotPrinted);
    ProcessObserver* observer = delegate_->processObserver();
    ASSERT_NE(observer, nullptr);
    EXPECT_TRUE(observer->processObservingTimer()); // the main application is gone
    EXPECT_EQ(terminated_, 0);

    EXPECT_TRUE(model_.cancelPrintJobAtIndex(0));
    EXPECT_TRUE(model_.printJobs().empty());
    EXPECT_FALSE(observer->processObservingTimer());
    EXPECT_EQ(terminated_, 1);
}

TEST_F(AppDelegateTest, AFailedSetUpClosesTheWindowAndTerminates) {
    EXPECT_FALSE(delegate_->applicationDidFinishLaunching((home_ / "elsewhere").string()));
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(terminated_, 1);
    EXPECT_EQ(delegate_->processObserver(), nullptr);
    EXPECT_FALSE(model_.hasEngine());
    EXPECT_FALSE(fs::exists(home_ / "elsewhere"));
}

} // namespace

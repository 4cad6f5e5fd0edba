// Starting the print job manager on the spool folder, and the numbering of
// generated job names within one second.
#include "PrintOperationFixture.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/print/PrintOperationController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace dp;
using namespace dp::print;
namespace fs = std::filesystem;

class ManagerLaunch : public printop::PrintFolders {
protected:
    PrinterManager& noPrinters() {
        static auto store = std::make_shared<printer_entry::EntryPrinterManager>();
        static PrinterManager printers(store, nullptr);
        return printers;
    }
};

TEST_F(ManagerLaunch, StartsTheManagerOnceAndFindsItReady) {
    EXPECT_FALSE(PrintJobManagerLauncher::isRunning());
    std::filesystem::create_directories(spool);
    settingtest::writeText(spool + "/empty", ""); // a stale marker of a manager gone
    auto clock = std::make_shared<printop::JumpingClock>();
    // The stale marker is removed first, so the wait is for the new one.
    {
        PrintOperationController controller(noPrinters());
        ASSERT_EQ(controller.initialize({}), 0u);
        EXPECT_EQ(controller.spoolDirectory(), spool);
    }
    ASSERT_EQ(managerStarts().size(), 1u);
    EXPECT_TRUE(PrintJobManagerLauncher::isRunning());
    EXPECT_TRUE(markerExists());

    // Running: the marker stays, nothing starts and nothing waits.
    PrintOperationController again(noPrinters(), clock);
    ASSERT_EQ(again.initialize({}), 0u);
    EXPECT_EQ(clock->sleeps, 0);
    EXPECT_TRUE(markerExists());
    EXPECT_EQ(managerStarts().size(), 1u);
}

TEST_F(ManagerLaunch, TwoPrintsStartingTogetherStartOneManager) {
    std::atomic<int> ready{0};
    std::vector<std::thread> prints;
    std::vector<Result> results(2, 1);
    for (int i = 0; i < 2; ++i) {
        prints.emplace_back([&, i] {
            PrintOperationController controller(noPrinters());
            ++ready;
            while (ready < 2) {
                std::this_thread::yield();
            }
            results[i] = controller.initialize({});
            // Each print sees the manager ready when it goes on.
            if (results[i] == 0 && !markerExists()) {
                results[i] = 99;
            }
        });
    }
    for (std::thread& print : prints) {
        print.join();
    }
    EXPECT_EQ(results, (std::vector<Result>{0, 0}));
    EXPECT_EQ(managerStarts().size(), 1u);
}

TEST_F(ManagerLaunch, AManagerThatNeverGetsReadyFailsAfterThirtySeconds) {
    env.set("MQT_FAKE_JOB_MANAGER_SILENT", "1");
    auto clock = std::make_shared<printop::JumpingClock>();
    PrintOperationController controller(noPrinters(), clock);
    EXPECT_EQ(controller.initialize({}), 100005u);
    // Polled once a second; the time is tested before the marker.
    EXPECT_EQ(clock->elapsed, std::chrono::milliseconds(31000));
    EXPECT_EQ(clock->sleeps, 31);
    EXPECT_FALSE(markerExists());
    // The manager did start (and is stopped by the fixture).
    EXPECT_TRUE(dptest::waitForChange([&] { return managerStarts().size() == 1; }, {path("")},
                                      std::chrono::seconds(20)));
}

// The steady clock, whose first wait for a file tells the test that the
// readiness wait has begun watching.
class WatchBeginsClock : public dp::print::LaunchClock {
public:
    TimePoint now() override { return steady_->now(); }
    void sleepFor(std::chrono::milliseconds duration) override { steady_->sleepFor(duration); }
    void waitForFile(const std::string& path, std::chrono::milliseconds atMost) override {
        std::call_once(once_, [this] { began_.set_value(); });
        steady_->waitForFile(path, atMost);
    }
    std::future<void> began() { return began_.get_future(); }

private:
    std::shared_ptr<dp::print::LaunchClock> steady_ = dp::print::LaunchClock::steady();
    std::promise<void> began_;
    std::once_flag once_;
};

// The wait sees the marker as it is written, not at the next poll: with a
// poll longer than the time-out only a watch can find it in time. The
// manager makes the spool folder afresh, so the folder may be missing, or
// moved aside and made again, while the wait runs.
TEST_F(ManagerLaunch, TheWaitSeesTheMarkerWhenItIsWrittenNotAtThePoll) {
    enum class Folder { There, Missing, MadeAfresh };
    for (const Folder folder : {Folder::There, Folder::Missing, Folder::MadeAfresh}) {
        SCOPED_TRACE(static_cast<int>(folder));
        fs::remove_all(spool);
        fs::create_directories(fs::path(spool).parent_path());
        if (folder != Folder::Missing) {
            fs::create_directories(spool);
        }
        auto clock = std::make_shared<WatchBeginsClock>();
        PrintOperationController controller(noPrinters(), clock);
        std::thread manager([&, began = clock->began()] {
            // Written once the wait watches (a wait that never watches is
            // over by the time the bound ends).
            began.wait_for(std::chrono::seconds(10));
            if (folder == Folder::MadeAfresh) {
                fs::rename(spool, spool + ".trash");
            }
            fs::create_directories(spool);
            settingtest::writeText(spool + "/empty", "");
        });
        const int result = controller.waitForProccessReady(spool, 15000, 5000);
        manager.join();
        EXPECT_EQ(result, 0);
        fs::remove_all(spool + ".trash");
    }
}

TEST_F(ManagerLaunch, NoProgramNoStart) {
    env.set(PrintJobManagerLauncher::kProgramVariable, path("missing/QZMQTPJM"));
    PrintOperationController controller(noPrinters());
    EXPECT_EQ(controller.initialize({}), 100005u);
    env.set(PrintJobManagerLauncher::kProgramVariable, "relative/QZMQTPJM");
    EXPECT_EQ(PrintJobManagerLauncher::programPath(), "");
    EXPECT_EQ(controller.initialize({}), 100005u);
    EXPECT_TRUE(managerStarts().empty());
}

TEST_F(ManagerLaunch, JobIndexCountsTheFoldersOfTheSameSecond) {
    PrintOperationController controller(noPrinters());
    ASSERT_EQ(controller.initialize({}), 0u);
    const std::string stamp = "20261217093000";
    EXPECT_EQ(controller.printJobIndex(stamp), 1);

    const auto addJob = [&](int n, const std::string& jobStamp) {
        const std::string folder = spool + "/JOB" + std::to_string(n);
        std::filesystem::create_directories(folder);
        PrintJobFileManager files(folder);
        ASSERT_TRUE(files.writePrintJobInfo(
            PrintJobInfo(PrintJobInfo::SendStatus::WAIT, discovery::PrinterPortType::IPv4, "SN",
                         "P", "", "", "127.0.0.1", "", "J", 1, "JOB" + std::to_string(n), jobStamp,
                         OrderInfo("C", 1, 1), 1)));
    };
    for (int n = 0; n < 3; ++n) {
        addJob(n, stamp);
    }
    addJob(3, "20261217093001");
    settingtest::writeText(spool + "/JOB4/print.job", "not xml");
    EXPECT_EQ(controller.printJobIndex(stamp), 4);
    for (int n = 5; n < 1001; ++n) {
        addJob(n, stamp);
    }
    // 999 of the same stamp: the count wraps.
    EXPECT_EQ(controller.printJobIndex(stamp), 1);
}

// What the started program writes goes to its log in the private log folder
// under the cache folder; a log past the bound is kept aside once and a new
// one begun.
TEST_F(ManagerLaunch, TheProgramsOutputGoesToItsBoundedLogInThePrivateLogFolder) {
    const std::string log = PrintJobManagerLauncher::logFilePath();
    ASSERT_EQ(log, path("cache") + "/marquetta/Logs/QZMQTPJM.log");
    const auto wroteLine = [&](const std::string& line) {
        return dptest::waitForChange(
            [&] {
                std::ifstream in(log);
                const std::string text((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
                return text.find(line + "\n") != std::string::npos;
            },
            {fs::path(log).parent_path()}, std::chrono::seconds(20));
    };
    ASSERT_TRUE(PrintJobManagerLauncher::launch("/bin/echo", "first run"));
    ASSERT_TRUE(wroteLine("first run"));
    for (const std::string& folder :
         {path("cache") + "/marquetta", path("cache") + "/marquetta/Logs"}) {
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    EXPECT_EQ(fs::status(log).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Below the bound the next run appends.
    ASSERT_TRUE(PrintJobManagerLauncher::launch("/bin/echo", "second run"));
    ASSERT_TRUE(wroteLine("second run"));
    EXPECT_TRUE(wroteLine("first run"));
    EXPECT_FALSE(fs::exists(log + ".1"));

    // Past it the old log is kept aside and the new run starts afresh.
    {
        std::ofstream grow(log, std::ios::app);
        grow << std::string(PrintJobManagerLauncher::kLogSizeBound, 'x');
    }
    const auto grown = fs::file_size(log);
    ASSERT_TRUE(PrintJobManagerLauncher::launch("/bin/echo", "third run"));
    ASSERT_TRUE(wroteLine("third run"));
    EXPECT_LT(fs::file_size(log), 100u);
    EXPECT_EQ(fs::file_size(log + ".1"), grown);
}

} // namespace

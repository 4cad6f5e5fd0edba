// The sender threads on a watched spool folder: one thread per printer, the
// 4000 ms pause between two jobs to one printer on the send clock, jobs to
// two printers at once, and the user's cancel, suspend and resume.
#include "SendSupport.h"

#include "dp/jobmanager/SendJobThread.h"

#include <map>
#include <set>

namespace {

using namespace dp;
using namespace dp::test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using SendStatus = PrintJobInfo::SendStatus;
using Status = SendJobTaskStatus;

class SendJobThreadTest : public SendFixture {
protected:
    void SetUp() override {
        SendFixture::SetUp();
        SendJobThread::resetLastSendTimes();
        spool_ = SendJobList::spoolFolderPath();
        ASSERT_TRUE(list_->setJobDirectoryPath(spool_));
        manager_ = std::make_unique<SendJobThreadManager>();
        manager_->setJobListCallback(
            [this](const SendJobList::JobMap& jobs, void*) {
                jobs_ = jobs;
                for (const auto& [folder, info] : jobs) {
                    auto& seen = statuses_[folder];
                    if (seen.empty() || seen.back().second != info.status()) {
                        seen.emplace_back(elapsedSeconds(), info.status());
                    }
                }
            },
            nullptr);
        list_->setJobListChangedCallback(
            [this](const SendJobList::JobMap& jobs) { manager_->jobListChanged(jobs); });
    }
    void TearDown() override {
        // The send clock goes on without the test thread while the threads end.
        clock_->leaveThread();
        list_->setJobListChangedCallback(nullptr);
        manager_.reset(); // drops the list, then the threads
        emulators_.clear();
        SendFixture::TearDown();
    }

    void startPrinter(const char* address) {
        std::string error;
        auto profile = printeremu::Profile::load("lx-k1", &error); // it queues jobs itself
        ASSERT_TRUE(profile) << error;
        auto emulator = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), address);
        ASSERT_TRUE(emulator->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(emulator->port()).c_str(), 1);
        emulators_.push_back(std::move(emulator));
    }

    // A complete job folder for the printer at the address.
    std::string writeJob(const std::string& name, const std::string& address,
                         SendStatus status = SendStatus::START, std::size_t files = 2) {
        const std::string folder = spool_ + "/" + name;
        fs::create_directories(folder);
        PrintJobFileManager manager(folder);
        const auto data = jobFiles(name, files);
        for (std::size_t i = 0; i < data.size(); ++i) {
            EXPECT_TRUE(manager.writePrintJobData(static_cast<std::uint32_t>(i),
                                                  i + 1 == data.size(), data[i]));
        }
        EXPECT_TRUE(manager.writePrintJobInfo(PrintJobInfo(
            status, discovery::PrinterPortType::IPv4, "SN-" + address, "LX-K1", "", "", address, "",
            "job " + name, 1, name, "20240102030405", OrderInfo("c-" + name, 1, 1), 1)));
        return folder;
    }
    static void setStatus(const std::string& folder, SendStatus status) {
        PrintJobFileManager manager(folder);
        PrintJobInfo info;
        ASSERT_TRUE(manager.readPrintJobInfo() && manager.getPrintJobInfo(info));
        info.setSendStatus(status);
        ASSERT_TRUE(manager.writePrintJobInfo(info));
    }

    // Serves the main loop in steps of 10 ms on the send clock until the
    // check holds, at most 30 s of real time (the watcher's reports come in
    // real time while the send clock stands still or jumps).
    bool pump(const std::function<bool()>& check) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (!check()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            qmk::platform::MainLoop::instance().runPending();
            clock_->sleepFor(10ms);
        }
        qmk::platform::MainLoop::instance().runPending(); // the changes up to now
        return true;
    }
    std::string dump() const {
        std::string text;
        for (const auto& [folder, seen] : statuses_) {
            text += folder.substr(folder.rfind('/') + 1) + ":";
            for (const auto& [time, status] : seen) {
                text += " " + std::to_string(time) + "=" + std::to_string(static_cast<int>(status));
            }
            text += "\n";
        }
        return text;
    }
    // When the job was first seen with the status; -1 when never.
    double seen(const std::string& folder, Status status) const {
        const auto found = statuses_.find(folder);
        if (found != statuses_.end()) {
            for (const auto& [time, s] : found->second) {
                if (s == status) {
                    return time;
                }
            }
        }
        return -1;
    }

    std::string spool_;
    std::unique_ptr<SendJobThreadManager> manager_;
    std::vector<std::unique_ptr<printeremu::PrinterEmulator>> emulators_;
    SendJobList::JobMap jobs_;
    std::map<std::string, std::vector<std::pair<double, Status>>> statuses_;
};

TEST_F(SendJobThreadTest, PausesBetweenJobsToOnePrinterAndSendsToTwoPrintersAtOnce) {
    startPrinter("127.0.0.1");
    startPrinter("127.0.0.2");
    const std::string a1 = writeJob("a1", "127.0.0.1");
    const std::string a2 = writeJob("a2", "127.0.0.1");
    const std::string b1 = writeJob("b1", "127.0.0.2");
    // The two jobs to one printer go one after the other in the order the
    // watcher lists them, which need not be the order they were written.
    std::map<std::string, double> gone;
    ASSERT_TRUE(pump([&] {
        for (const std::string& folder : {a1, a2, b1}) {
            if (gone.count(folder) == 0 && !fs::exists(folder)) {
                gone[folder] = elapsedSeconds();
            }
        }
        return gone.size() == 3;
    }));
    ASSERT_GE(seen(a1, Status::SENDING), 0);
    ASSERT_GE(seen(a2, Status::SENDING), 0);
    ASSERT_GE(seen(b1, Status::SENDING), 0);
    const bool a1First = seen(a1, Status::SENDING) < seen(a2, Status::SENDING);
    const std::string& first = a1First ? a1 : a2;
    const std::string& second = a1First ? a2 : a1;
    // The second job to one printer waits 4000 ms after the first ended;
    // the other printer's job does not wait for either.
    EXPECT_GE(seen(second, Status::SENDING) - gone[first], 3.9);
    // (The watcher lists the jobs in real time while the send clock runs on,
    // 10 ms a turn of the loop, so each job's start is measured from its own
    // listing, and "at once" is well short of the pause: a loaded machine
    // takes many turns to start a thread.)
    EXPECT_LT(seen(b1, Status::SENDING) - seen(b1, Status::WAITING), 3.0);
    EXPECT_LT(seen(first, Status::SENDING) - seen(first, Status::WAITING), 3.0);
    EXPECT_TRUE(emulators_[0]->waitFor([](const auto& r) { return r.jobs.size() == 2; }, 5000ms));
    EXPECT_TRUE(emulators_[1]->waitFor([](const auto& r) { return r.jobs.size() == 1; }, 5000ms));

    // More than 4 s after the last one ended, a new job starts at once.
    clock_->sleepFor(5s);
    const std::string a3 = writeJob("a3", "127.0.0.1");
    double listed = -1;
    ASSERT_TRUE(pump([&] {
        if (listed < 0 && jobs_.count(a3) != 0) {
            listed = elapsedSeconds();
        }
        return !fs::exists(a3);
    }));
    EXPECT_LT(seen(a3, Status::SENDING) - listed, 3.0);
    // Printers without jobs lose their threads at the next change (one that
    // comes while a thread still ends its last job leaves it for the next).
    EXPECT_TRUE(pump([&] {
        manager_->jobListChanged({});
        return manager_->threadCount() == 0;
    }));
}

TEST_F(SendJobThreadTest, CancelsSuspendsAndResumesQueuedJobs) {
    startPrinter("127.0.0.1");
    // The first job waits for its producer (WAIT) and holds the printer's thread.
    const std::string first = writeJob("c1", "127.0.0.1", SendStatus::WAIT);
    ASSERT_TRUE(pump([&] { return jobs_.count(first) != 0; }));
    const std::string canceled = writeJob("c2", "127.0.0.1");
    const std::string later = writeJob("c3", "127.0.0.1");
    const std::string last = writeJob("c4", "127.0.0.1");
    ASSERT_TRUE(pump([&] { return jobs_.size() == 4; }));
    const std::string printer = "SN-127.0.0.1";

    ExecutableJobFunctionState state = SendJobThreadManager::getExecutableJobFunctionState(later);
    EXPECT_TRUE(state.canSuspend && state.canCancel && !state.canResume);
    EXPECT_FALSE(SendJobThreadManager::getExecutableJobFunctionState(spool_ + "/none").canCancel);

    // Cancelling a waiting job deletes its data files at once.
    ASSERT_TRUE(manager_->cancelJob(printer, canceled));
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(canceled)) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"print.job", "print.job.lock"}));
    EXPECT_FALSE(manager_->cancelJob(printer, canceled));
    EXPECT_FALSE(manager_->cancelJob("SN-unknown", later));

    // A suspended job goes behind the jobs that wait when it is resumed.
    ASSERT_TRUE(manager_->suspendJob(printer, later));
    ASSERT_TRUE(
        pump([&] { return jobs_.count(later) && jobs_[later].status() == Status::SUSPENDED; }));
    state = SendJobThreadManager::getExecutableJobFunctionState(later);
    EXPECT_TRUE(!state.canSuspend && state.canCancel && state.canResume);
    ASSERT_TRUE(manager_->resumeJob(printer, later));
    EXPECT_FALSE(manager_->resumeJob(printer, later));

    setStatus(first, SendStatus::START);
    ASSERT_TRUE(pump([&] { return !fs::exists(first) && !fs::exists(later) && !fs::exists(last); }))
        << dump();
    EXPECT_LT(seen(first, Status::SENDING), seen(last, Status::SENDING));
    EXPECT_LT(seen(last, Status::SENDING), seen(later, Status::SENDING));
    EXPECT_EQ(seen(canceled, Status::SENDING), -1);
    EXPECT_TRUE(emulators_[0]->waitFor([](const auto& r) { return r.jobs.size() == 3; }, 5000ms));
}

TEST_F(SendJobThreadTest, AFailedJobKeepsItsPrinterThreadUntilItIsDeleted) {
    // Nothing listens at this address: the send fails.
    const std::string failed = writeJob("f1", "127.0.0.3");
    ASSERT_TRUE(pump([&] {
        return jobs_.count(failed) != 0 && (jobs_[failed].status() == Status::ERROR ||
                                            jobs_[failed].status() == Status::PRINTER_BUSY);
    }));
    clock_->sleepFor(10s);
    manager_->jobListChanged(jobs_);
    EXPECT_EQ(manager_->threadCount(), 1u);
    ASSERT_TRUE(manager_->cancelJob("SN-127.0.0.3", failed));
    // The list drops the job once its file says CANCEL; the thread goes with it.
    EXPECT_TRUE(pump([&] { return jobs_.count(failed) == 0 && manager_->threadCount() == 0; }))
        << dump() << "listed " << jobs_.count(failed) << ", threads " << manager_->threadCount();
}

} // namespace

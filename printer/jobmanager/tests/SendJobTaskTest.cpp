// The send job task from "print.job" to the printer emulator, over the
// network and the virtual USB bus: copies, the waits and their time-outs on
// the send clock, cancel, suspend, the statuses written back, and links that
// break.
#include "SendSupport.h"

#include "UsbSupport.h"
#include "dp/jobmanager/SendJobOperation.h"
#include "dp/jobmanager/SendJobTask.h"
#include "printeremu/LinkProtocol.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <set>

namespace {

using namespace dp;
using namespace dp::test;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using SendStatus = PrintJobInfo::SendStatus;
using Status = SendJobTaskStatus;
using printeremu::JobState;
using printeremu::Record;

// The manual clock, but each wake that holds is asked once more before its
// waiter goes on: as when the manual clock's own look, from the thread that
// waits last, sees whether its time may move before the waiter looks. A
// wake that only looks answers the same twice.
class AskingClock : public ManualSendClock {
public:
    bool waitUntil(TimePoint deadline, const Wake& wake) override {
        if (!wake) {
            return ManualSendClock::waitUntil(deadline, wake);
        }
        return ManualSendClock::waitUntil(deadline, [&wake] { return wake() && wake(); });
    }
};

class SendJobTaskTest : public SendFixture {
protected:
    void SetUp() override {
        SendFixture::SetUp();
        spool_ = home_ / "spool";
        fs::create_directories(spool_);
    }
    void TearDown() override {
        emulator_.reset();
        bus_.reset();
        SendFixture::TearDown();
    }

    void startNetwork(const char* profile = "lx-q4") {
        emulator_ = startEmulator(profile);
        ASSERT_TRUE(emulator_);
    }
    void startUsb() {
        bus_ = std::make_unique<printeremu::test::UsbBusFolder>();
        location_ = printeremu::test::location(20, {1, 3});
        emulator_ = printeremu::test::attachEmulator("lx-q4", *bus_, location_);
        ASSERT_TRUE(emulator_);
    }

    static PrintJobInfo
    networkJob(const std::string& description, std::uint32_t copies,
               SendStatus status = SendStatus::START,
               discovery::PrinterPortType port = discovery::PrinterPortType::IPv4,
               const std::string& address = "127.0.0.1", const std::string& scope = "") {
        return PrintJobInfo(status, port, "TZQ4000001", "LX-Q4 series", "", "", address, scope,
                            "job " + description, copies, description, "20240102030405",
                            OrderInfo("c-" + description, 1, 1), 1);
    }
    static PrintJobInfo usbJob(const std::string& description, std::uint32_t copies,
                               std::uint32_t location) {
        return PrintJobInfo(SendStatus::START, discovery::PrinterPortType::Usb, "TZQ4000001",
                            "LX-Q4 series", std::to_string(location), "USB001", "", "",
                            "job " + description, copies, description, "20240102030405",
                            OrderInfo("c-" + description, 1, 1), 1);
    }

    // A job folder with its "print.job", the first `written` data files
    // (the last of all with "E") and its list entry.
    std::string writeJob(const std::string& name, const PrintJobInfo& info,
                         const std::vector<std::vector<std::uint8_t>>& files, std::size_t written) {
        const std::string folder = (spool_ / name).string();
        fs::create_directories(folder);
        PrintJobFileManager manager(folder);
        EXPECT_TRUE(manager.writePrintJobInfo(info));
        for (std::size_t i = 0; i < written && i < files.size(); ++i) {
            writeData(folder, files, i);
        }
        list_->updateSendJobInfo(
            folder,
            SendJobInfo(info.jobName(), SendJobTask::convertFromSendStatus(info.sendStatus()),
                        info.printerId(), static_cast<std::uint16_t>(info.copies()), 0,
                        info.printerName(), info.ipAddress(), info.ipAddress(), info.timeStamp(),
                        info.portType() == discovery::PrinterPortType::Usb, 1, info.orderInfo()));
        return folder;
    }
    static void writeData(const std::string& folder,
                          const std::vector<std::vector<std::uint8_t>>& files, std::size_t i) {
        EXPECT_TRUE(PrintJobFileManager(folder).writePrintJobData(static_cast<std::uint32_t>(i),
                                                                  i + 1 == files.size(), files[i]));
    }

    // Runs the task on a thread of its own while the clock goes on.
    SJ_RESULT run(SendJobTask& task) {
        std::atomic<bool> done{false};
        SJ_RESULT result = SJ_SUCCESS;
        std::thread runner = clock_->spawn([&] {
            result = task.run();
            done = true;
        });
        runUntil([&] { return done.load(); });
        runner.join();
        return result;
    }
    // Starts the run; finish() lets the clock go on until it ends.
    void begin(SendJobTask& task) {
        done_ = false;
        runner_ = clock_->spawn([this, &task] {
            result_ = task.run();
            done_ = true;
        });
    }
    SJ_RESULT finish() {
        runUntil([this] { return done_.load(); });
        runner_.join();
        return result_;
    }
    bool waitForRecord(const std::function<bool(const Record&)>& check) {
        return emulator_->waitFor(check, 10000ms);
    }

    static Status status(const std::string& folder) {
        SendJobInfo info;
        EXPECT_TRUE(SendJobList::getJobInfo(folder, info));
        return info.status();
    }
    static SendStatus fileStatus(const std::string& folder) {
        PrintJobFileManager manager(folder);
        SendStatus status = SendStatus::WAIT;
        EXPECT_TRUE(manager.readPrintJobInfo() && manager.getSendStatus(status));
        return status;
    }
    static std::set<std::string> names(const std::string& folder) {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }
    static void touch(const std::string& folder, std::time_t when) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    }

    fs::path spool_;
    std::unique_ptr<printeremu::test::UsbBusFolder> bus_;
    std::uint32_t location_ = 0;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
    std::thread runner_;
    std::atomic<bool> done_{false};
    SJ_RESULT result_ = SJ_SUCCESS;
};

TEST_F(SendJobTaskTest, SendsEveryDataFileOncePerCopyAndDeletesTheFolder) {
    startNetwork();
    std::vector<std::uint16_t> steps;
    const auto files = jobFiles("three", 4);
    const std::string folder = writeJob("three", networkJob("three", 3), files, files.size());
    list_->setJobListChangedCallback([&](const SendJobList::JobMap& jobs) {
        const auto found = jobs.find(folder);
        if (found != jobs.end() && (steps.empty() || steps.back() != found->second.steps())) {
            steps.push_back(found->second.steps());
        }
    });
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_EQ(run(task), SJ_SUCCESS);
    EXPECT_FALSE(fs::exists(folder));
    qmk::platform::MainLoop::instance().runPending();
    EXPECT_EQ(steps, (std::vector<std::uint16_t>{1, 2, 3}));
    ASSERT_TRUE(waitForRecord([](const Record& r) {
        return r.jobs.size() == 3 && r.jobs[2].state == JobState::Completed;
    }));
    const Record record = emulator_->record();
    for (const auto& job : record.jobs) {
        EXPECT_EQ(job.bytes, joined(files));
        EXPECT_EQ(job.description, "three");
    }

    // No copies: nothing is sent, the folder goes.
    const std::string none = writeJob("none", networkJob("none", 0), jobFiles("none", 1), 1);
    SendJobTask empty(none);
    ASSERT_EQ(empty.initialize(), SJ_SUCCESS);
    EXPECT_EQ(run(empty), SJ_SUCCESS);
    EXPECT_FALSE(fs::exists(none));
    EXPECT_EQ(emulator_->record().jobs.size(), 3u);
}

// A printer without a job queue: the task polls until it lists the job
// before the end file goes and until it no longer does; the printer here
// takes and finishes the job at once, so neither poll has a pass to wait.
TEST_F(SendJobTaskTest, WithoutAJobQueueTheSendEndsWhenThePrinterHasFinishedTheJob) {
    startNetwork();
    emulator_->setJobQueue(false);
    const auto files = jobFiles("polled", 3);
    const std::string folder = writeJob("polled", networkJob("polled", 1), files, files.size());
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_EQ(run(task), SJ_SUCCESS);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_LT(elapsedSeconds(), SendJobTask::kPollInterval)
        << "a poll waited a pass for what the printer had already said";
    const Record record = emulator_->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    EXPECT_EQ(record.jobs[0].state, JobState::Completed);
    EXPECT_EQ(record.jobs[0].bytes, joined(files));
}

TEST_F(SendJobTaskTest, ConnectsToALinkLocalAddressThroughItsScope) {
    struct Case {
        const char* address;
        const char* expected;
    };
    for (const Case& c : {Case{"fe80::1", "fe80::1%2"}, Case{"2001:db8::1", "2001:db8::1"}}) {
        const std::string folder =
            writeJob(std::string("v6-") + c.expected,
                     networkJob("v6", 1, SendStatus::START, discovery::PrinterPortType::IPv6,
                                c.address, "2"),
                     {}, 0);
        SendJobTask task(folder);
        ASSERT_EQ(task.initialize(), SJ_SUCCESS);
        ASSERT_EQ(task.createSendJobOperation(), SJ_SUCCESS);
        ASSERT_TRUE(task.operation());
        EXPECT_EQ(task.operation()->address(), c.expected);
    }
}

TEST_F(SendJobTaskTest, AJobLeftWaitingUnchangedFor7200SecondsIsSuspended) {
    const std::string folder = writeJob("wait", networkJob("wait", 1, SendStatus::WAIT), {}, 0);
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_EQ(run(task), SJ_SUSPENDED);
    EXPECT_EQ(status(folder), Status::SUSPENDED);
    EXPECT_EQ(fileStatus(folder), SendStatus::WAIT);
    EXPECT_GT(elapsedSeconds(), 7200);
    EXPECT_LT(elapsedSeconds(), 7210);

    // Resumed, it waits again; a folder that changes meanwhile restarts the wait.
    ASSERT_TRUE(task.resume());
    EXPECT_EQ(status(folder), Status::WAITING);
    EXPECT_EQ(fileStatus(folder), SendStatus::WAIT);
    const double before = elapsedSeconds();
    begin(task);
    clock_->sleepFor(3600s);
    touch(folder, 978307200);
    EXPECT_EQ(finish(), SJ_SUSPENDED);
    EXPECT_GT(elapsedSeconds() - before, 14400);
}

TEST_F(SendJobTaskTest, DataFilesThatStopWithoutTheEndFileTimeOutIncomplete) {
    startNetwork();
    const auto files = jobFiles("stops", 10);
    const std::string folder = writeJob("stops", networkJob("stops", 1), files, 8);
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_EQ(run(task), SJ_TIMEOUT);
    EXPECT_EQ(fileStatus(folder), SendStatus::ERROR);
    EXPECT_EQ(status(folder), Status::ERROR_INCOMPLETE);
    EXPECT_EQ(names(folder).size(), 8u + 2u); // print.job, its lock and the files
    ASSERT_TRUE(waitForRecord([&](const Record& r) {
        return r.jobs.size() == 1 && r.jobs[0].bytes == joined(files, 0, 8);
    }));
}

// A data file written while the task waits for it ends the wait at once,
// also when the clock asks the task's wake before the task does.
TEST_F(SendJobTaskTest, ADataFileWrittenWhileTheTaskWaitsForItEndsTheWaitAtOnce) {
    startNetwork();
    for (const bool askingClock : {false, true}) {
        SCOPED_TRACE(askingClock ? "a clock asking first" : "the manual clock");
        if (askingClock) {
            clock_ = std::make_shared<AskingClock>();
            SendClock::setInstance(clock_);
        }
        const std::string name = askingClock ? "asked" : "woken";
        const auto files = jobFiles(name, 4);
        const std::string folder = writeJob(name, networkJob(name, 1), files, 2);
        SendJobTask task(folder);
        ASSERT_EQ(task.initialize(), SJ_SUCCESS);
        const std::size_t before = emulator_->record().jobs.size();
        begin(task);
        ASSERT_TRUE(waitForRecord([&](const Record& r) {
            return r.jobs.size() == before + 1 && r.jobs[before].bytes == joined(files, 0, 2);
        }));
        // The time moves only once the task waits for the next file; while
        // this thread then waits off the clock the time stands still, and
        // only the folder's change can end the task's wait.
        clock_->sleepFor(1s);
        writeData(folder, files, 2);
        EXPECT_TRUE(waitForRecord([&](const Record& r) {
            return r.jobs.size() == before + 1 && r.jobs[before].bytes == joined(files, 0, 3);
        })) << "the file was not seen before the end of the task's pass";
        writeData(folder, files, 3);
        EXPECT_EQ(finish(), SJ_SUCCESS);
        EXPECT_FALSE(fs::exists(folder));
        ASSERT_TRUE(waitForRecord([&](const Record& r) {
            return r.jobs.size() == before + 1 && r.jobs[before].state == JobState::Completed;
        }));
        EXPECT_EQ(emulator_->record().jobs[before].bytes, joined(files));
    }
}

TEST_F(SendJobTaskTest, APrinterCancelingWhileAFileWaitsLeavesOnlyTheJobFile) {
    startNetwork();
    const auto files = jobFiles("canceled", 6);
    const std::string folder = writeJob("canceled", networkJob("canceled", 1), files, 3);
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    begin(task);
    ASSERT_TRUE(waitForRecord([&](const Record& r) {
        return r.jobs.size() == 1 && r.jobs[0].bytes == joined(files, 0, 3);
    }));
    emulator_->setState("canceling");
    EXPECT_EQ(finish(), SJ_CANCELED);
    EXPECT_EQ(status(folder), Status::CANCELED);
    EXPECT_EQ(fileStatus(folder), SendStatus::CANCEL);
    for (const std::string& name : names(folder)) {
        EXPECT_TRUE(name == "print.job" || name == "print.job.lock") << name;
    }
    EXPECT_EQ(emulator_->record().commandsNamed("CancelJob").size(), 1u);
}

TEST_F(SendJobTaskTest, ACancelInPrintJobWhileWaitingForTheEndEndsTheSendAsACancel) {
    startNetwork();
    emulator_->setJobQueue(false);          // the task polls for the job's end
    emulator_->setWithholdCompletion(true); // which does not come
    const auto files = jobFiles("late", 3);
    const std::string folder = writeJob("late", networkJob("late", 1), files, files.size());
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    // Once every byte is in, the task polls for the end: the job is
    // cancelled in "print.job" then. The clock runs meanwhile (the task
    // needs it to see the job start).
    bool allIn = false;
    bool written = false;
    std::thread canceler([&] {
        allIn = waitForRecord([&](const Record& r) {
            return r.jobs.size() == 1 && r.jobs[0].bytes == joined(files);
        });
        written = allIn && PrintJobFileManager(folder).writePrintJobInfo(
                               networkJob("late", 1, SendStatus::CANCEL));
    });
    begin(task);
    const SJ_RESULT result = finish();
    canceler.join();
    ASSERT_TRUE(allIn);
    ASSERT_TRUE(written);
    EXPECT_EQ(result, SJ_CANCELED);
    ASSERT_TRUE(fs::exists(folder));
    EXPECT_EQ(status(folder), Status::CANCELED);
    EXPECT_EQ(fileStatus(folder), SendStatus::CANCEL);
    for (const std::string& name : names(folder)) {
        EXPECT_TRUE(name == "print.job" || name == "print.job.lock") << name;
    }
    EXPECT_EQ(emulator_->record().commandsNamed("CancelJob").size(), 1u);
}

TEST_F(SendJobTaskTest, ADroppedDataLinkFailsTheJobAndKeepsItsFiles) {
    startNetwork();
    const auto files = jobFiles("dropped", 5);
    emulator_->dropJobAfter(joined(files, 0, 3).size() + 1);
    const std::string folder = writeJob("dropped", networkJob("dropped", 1), files, files.size());
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_EQ(run(task), SJ_SEND_FAILED);
    EXPECT_EQ(fileStatus(folder), SendStatus::ERROR);
    EXPECT_EQ(status(folder), Status::ERROR);
    EXPECT_EQ(names(folder).size(), files.size() + 2);
    ASSERT_TRUE(waitForRecord([](const Record& r) {
        return r.jobs.size() == 1 && r.jobs[0].state == JobState::Aborted;
    }));
    // A failed job can only be canceled, not resumed.
    EXPECT_FALSE(task.resume());
    EXPECT_EQ(emulator_->record().jobs.size(), 1u);
}

TEST_F(SendJobTaskTest, ABusyPrinterAfterPartOfTheJobHasItCancelledBeforeTheJobIsSentAgain) {
    startNetwork();
    const auto files = jobFiles("busy", 5);
    const std::string folder = writeJob("busy", networkJob("busy", 1), files, 3);
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    begin(task);
    ASSERT_TRUE(waitForRecord([&](const Record& r) {
        return r.jobs.size() == 1 && r.jobs[0].bytes == joined(files, 0, 3);
    }));
    // On the job's link: the status worker's question that the moving
    // clock may send first must not take the refusal.
    emulator_->refuseSends(1, printeremu::PrinterEmulator::Refusal::Busy,
                           printeremu::link::kJobChannel);
    writeData(folder, files, 3);
    writeData(folder, files, 4);
    EXPECT_EQ(finish(), SJ_PRINTER_BUSY);
    EXPECT_EQ(status(folder), Status::PRINTER_BUSY);
    ASSERT_TRUE(waitForRecord([](const Record& r) {
        return r.jobs.size() == 1 && r.jobs[0].state == JobState::Cancelled;
    }));

    ASSERT_TRUE(task.resume());
    EXPECT_EQ(status(folder), Status::WAITING);
    EXPECT_EQ(run(task), SJ_SUCCESS);
    EXPECT_FALSE(fs::exists(folder));
    ASSERT_TRUE(waitForRecord([](const Record& r) {
        return r.jobs.size() == 2 && r.jobs[1].state == JobState::Completed;
    }));
    EXPECT_EQ(emulator_->record().jobs[1].bytes, joined(files));
}

TEST_F(SendJobTaskTest, SendsACopiedJobOverUsbAndReFindsAPrinterThatMoved) {
    startUsb();
    const auto files = jobFiles("usb", 3);
    // The job names a location id where no printer is now.
    const std::string folder =
        writeJob("usb", usbJob("usb", 2, location_ + 1), files, files.size());
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_EQ(run(task), SJ_PRINTER_BUSY);
    EXPECT_EQ(status(folder), Status::PRINTER_BUSY);

    ASSERT_TRUE(task.resume());
    EXPECT_EQ(run(task), SJ_SUCCESS);
    EXPECT_FALSE(fs::exists(folder));
    ASSERT_TRUE(waitForRecord([](const Record& r) {
        return r.jobs.size() == 2 && r.jobs[1].state == JobState::Completed;
    }));
    for (const auto& job : emulator_->record().jobs) {
        EXPECT_EQ(job.bytes, joined(files));
        EXPECT_EQ(job.channel, printeremu::kUsbChannel);
    }
}

TEST_F(SendJobTaskTest, SuspendIsRefusedWhileSendingAndCancelEndsTheWaitForStart) {
    const std::string folder = writeJob("states", networkJob("states", 1, SendStatus::WAIT), {}, 0);
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_TRUE(task.requestSuspend());
    EXPECT_EQ(run(task), SJ_SUSPENDED);
    EXPECT_EQ(status(folder), Status::SUSPENDED);
    EXPECT_LT(elapsedSeconds(), 1);

    ASSERT_TRUE(task.resume());
    begin(task);
    clock_->sleepFor(12s);
    task.cancel();
    EXPECT_EQ(finish(), SJ_CANCELED);
    EXPECT_EQ(status(folder), Status::CANCELED);
    EXPECT_EQ(fileStatus(folder), SendStatus::CANCEL);
    EXPECT_LT(elapsedSeconds(), 13);
    // A canceled job stays canceled.
    EXPECT_FALSE(task.requestSuspend());
    EXPECT_FALSE(task.resume());
}

TEST_F(SendJobTaskTest, StatusTablesAllowOnlyTheirChanges) {
    EXPECT_TRUE(SendJobTask::canStatusChange(Status::WAITING, Status::SUSPENDING));
    EXPECT_FALSE(SendJobTask::canStatusChange(Status::SENDING, Status::SUSPENDING));
    EXPECT_FALSE(SendJobTask::canStatusChange(Status::ERROR, Status::WAITING));
    EXPECT_TRUE(SendJobTask::canStatusChange(Status::PRINTER_BUSY, Status::WAITING));
    EXPECT_FALSE(SendJobTask::canStatusChange(Status::CANCELED, Status::CANCELING));
    EXPECT_TRUE(SendJobTask::canStatusChange(Status::CANCELED, Status::CANCELED));
    EXPECT_TRUE(SendJobTask::canStatusChange(SendStatus::ERROR, SendStatus::START));
    EXPECT_FALSE(SendJobTask::canStatusChange(SendStatus::CANCEL, SendStatus::START));
    EXPECT_EQ(SendJobTask::convertFromSendStatus(SendStatus::START), Status::WAITING);
    EXPECT_EQ(SendJobTask::convertFromSendStatus(SendStatus::CANCEL), Status::CANCELING);

    // A job whose file says ERROR when the run begins fails again at once.
    const std::string folder = writeJob("error", networkJob("error", 1, SendStatus::ERROR), {}, 0);
    SendJobTask task(folder);
    ASSERT_EQ(task.initialize(), SJ_SUCCESS);
    EXPECT_EQ(status(folder), Status::ERROR);
    EXPECT_EQ(run(task), SJ_STATUS_REFUSED);
    EXPECT_EQ(status(folder), Status::ERROR);
    EXPECT_EQ(fileStatus(folder), SendStatus::ERROR);
}

} // namespace

// The manager as a process on the spool folder, sending to emulators: a job
// folder the job file writer filled with a command builder stream reaches
// the printer byte for byte in order, over the network and over the virtual
// USB bus; a leftover spool folder's jobs are never sent, and those a killed
// manager had not got onto the printer are listed as not printed after the
// restart; and with the main application gone the manager sends what is
// queued and then quits.
#include "JobManagerProgram.h"
#include "ManagerProcess.h"
#include "PrintJobModel.h"
#include "UsbSupport.h"
#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobmanager/SendJobList.h"
#include "dp/rasterprint/ClassFactor.h"
#include "dp/rasterprint/Command.h"
#include "dp/rasterprint/test/PrintJobSupport.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pjmtest::ManagerProcess;
using SendStatus = dp::PrintJobInfo::SendStatus;

// What the print pipeline writes for a one-page print: the command stream
// of the builder, over a raster of a few lines.
std::vector<std::uint8_t> builderStream(const char* description) {
    using namespace dp::print;
    auto command = ClassFactor::createCommandInstance(COMMAND_TYPE_RAVO_SGRASTER);
    test::Spool spool;
    EXPECT_TRUE(command && command->Initialize(&spool, test::Spool::write) == 0u);
    ComdmpInfoJob job = test::makeJob();
    std::strcpy(job.jobDescription, description);
    const ComdmpInfoDoc doc = test::makeDoc(0, 0, 0, DumpSize{16, 4});
    EXPECT_EQ(command->StartJob(job), 0u);
    EXPECT_EQ(command->StartDoc(doc), 0u);
    EXPECT_EQ(command->StartPage(), 0u);
    EXPECT_EQ(command->StartRaster(DumpPoint{0, 0}), 0u);
    std::vector<std::uint8_t> bytes(2048);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    for (int row = 0; row < 4; ++row) {
        RasterLine line{};
        for (auto& plane : line.planes) {
            plane = {512, bytes.data() + 512 * row};
        }
        EXPECT_EQ(command->TransferRaster(line, row == 3), 0u);
    }
    EXPECT_EQ(command->EndRaster(), 0u);
    EXPECT_EQ(command->EndPage(), 0u);
    EXPECT_EQ(command->EndDoc(), 0u);
    EXPECT_EQ(command->EndJob(), 0u);
    return spool.bytes;
}

class SpoolToEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "pjm-spool-tests" / info->name();
        fs::remove_all(home_);
        for (const auto& folder :
             {home_ / "cache" / "marquetta" / "tmp", home_ / "run" / "marquetta"}) {
            fs::create_directories(folder);
        }
        for (const auto& folder :
             {home_, home_ / "cache", home_ / "cache" / "marquetta",
              home_ / "cache" / "marquetta" / "tmp", home_ / "run", home_ / "run" / "marquetta"}) {
            fs::permissions(folder, fs::perms::owner_all);
        }
        spool_ = home_ / "cache" / "marquetta" / "tmp" / "VuriraZovov";
        ASSERT_EQ(application_.take(
                      (home_ / "run" / "marquetta" / qmk::base::kApplicationLockName).string()),
                  qmk::base::InstanceLock::Result::Taken);
    }
    void TearDown() override {
        manager_.reset();
        emulator_.reset();
        bus_.reset();
        fs::remove_all(home_);
    }

    void startManager() {
        manager_ = std::make_unique<ManagerProcess>();
        ASSERT_TRUE(manager_->start({spool_.string()}, home_));
        ASSERT_TRUE(dptest::waitForChange([&] { return fs::exists(spool_ / "empty"); },
                                          {spool_, spool_.parent_path()}, 30s));
    }
    void startNetworkPrinter() {
        std::string error;
        auto profile = printeremu::Profile::load("lx-k1", &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(emulator_->port()).c_str(), 1);
    }
    void startUsbPrinter() {
        bus_ = std::make_unique<printeremu::test::UsbBusFolder>();
        location_ = printeremu::test::location(20, {1, 3});
        emulator_ = printeremu::test::attachEmulator("lx-q4", *bus_, location_);
        ASSERT_TRUE(emulator_);
    }

    // Writes the job as the print pipeline does: "print.job" saying WAIT,
    // the stream in data files of 700 bytes (the last one marked), then START.
    // Not whole: the first data file only, as while the pipeline still writes.
    fs::path spoolJob(const std::string& name, const std::vector<std::uint8_t>& stream,
                      const fs::path& spool, bool usb = false, bool whole = true) {
        const fs::path folder = spool / name;
        fs::create_directories(folder);
        dp::PrintJobFileManager files(folder.string());
        const std::string description =
            "6f1c2a9e-0d41-4f7b-9a55-" + std::string(12 - name.size(), '0') + name;
        dp::PrintJobInfo info(
            SendStatus::WAIT,
            usb ? dp::discovery::PrinterPortType::Usb : dp::discovery::PrinterPortType::IPv4,
            usb ? "TZQ4000001" : "SN-K1", usb ? "LX-Q4 series" : "LX-K1",
            usb ? std::to_string(location_) : "", usb ? "USB001" : "", usb ? "" : "127.0.0.1", "",
            "job " + name, 1, description, "20240102030405", dp::OrderInfo("c-" + name, 1, 1), 1);
        EXPECT_TRUE(files.writePrintJobInfo(info));
        const std::size_t piece = 700;
        for (std::size_t at = 0, index = 0; at < stream.size() && (whole || index == 0);
             at += piece, ++index) {
            const std::size_t end = std::min(stream.size(), at + piece);
            EXPECT_TRUE(files.writePrintJobData(
                static_cast<std::uint32_t>(index), end == stream.size(),
                std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(at),
                                          stream.begin() + static_cast<std::ptrdiff_t>(end))));
        }
        info.setSendStatus(SendStatus::START);
        EXPECT_TRUE(files.writePrintJobInfo(info));
        return folder;
    }
    bool recorded(std::size_t jobs) {
        return emulator_->waitFor(
            [jobs](const auto& record) {
                std::size_t completed = 0;
                for (const auto& job : record.jobs) {
                    completed += job.state == printeremu::JobState::Completed ? 1 : 0;
                }
                return completed >= jobs;
            },
            60000ms);
    }

    fs::path home_;
    fs::path spool_;
    qmk::base::InstanceLock application_;
    std::unique_ptr<ManagerProcess> manager_;
    std::unique_ptr<printeremu::test::UsbBusFolder> bus_;
    std::uint32_t location_ = 0;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
};

TEST_F(SpoolToEmulatorTest, SendsASpooledJobOverTheNetworkAndNoneOfALeftoverFolder) {
    startNetworkPrinter();
    // A complete job left by an earlier run: the reset deletes it unsent.
    const auto old = builderStream("6f1c2a9e-0d41-4f7b-9a55-000000000old");
    spoolJob("old", old, spool_);
    startManager();
    EXPECT_FALSE(fs::exists(spool_ / "old"));

    const auto stream = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000n1");
    ASSERT_GT(stream.size(), 1400u); // three data files at least
    const fs::path folder = spoolJob("n1", stream, spool_);
    ASSERT_TRUE(recorded(1));
    EXPECT_TRUE(dptest::waitForChange([&] { return !fs::exists(folder); }, {spool_}, 30s));
    const auto record = emulator_->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    EXPECT_EQ(record.jobs[0].bytes, stream);
}

TEST_F(SpoolToEmulatorTest, SendsASpooledJobOverTheVirtualUsbBus) {
    startUsbPrinter();
    startManager();
    const auto stream = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000u1");
    const fs::path folder = spoolJob("u1", stream, spool_, true);
    ASSERT_TRUE(recorded(1));
    EXPECT_TRUE(dptest::waitForChange([&] { return !fs::exists(folder); }, {spool_}, 30s));
    const auto record = emulator_->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    EXPECT_EQ(record.jobs[0].bytes, stream);
    EXPECT_EQ(record.jobs[0].channel, printeremu::kUsbChannel);
}

// A kill while the manager holds three jobs: k1 on the network printer
// whole (its completion withheld), k2 waiting behind it, u1 half sent over
// USB. The restart lists k2 and u1 as not printed (k1 the printer prints)
// and sends none of them again; a new job is sent as ever.
TEST_F(SpoolToEmulatorTest, JobsAKillInterruptsAreListedAsNotPrintedAfterTheRestartAndNotResent) {
    startUsbPrinter();
    std::unique_ptr<printeremu::PrinterEmulator> usb = std::move(emulator_);
    startNetworkPrinter();
    startManager();
    emulator_->setWithholdCompletion(true);
    const auto k1 = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000k1");
    const auto k2 = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000k2");
    const auto u1 = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000u1");
    spoolJob("k1", k1, spool_);
    ASSERT_TRUE(dptest::waitForChange(
        [&] { return fs::exists(spool_ / "k1" / dp::SendJobList::kOnPrinterMarkerName); },
        {spool_, spool_ / "k1"}, 60s));
    spoolJob("k2", k2, spool_);
    spoolJob("u1", u1, spool_, true, false);
    ASSERT_TRUE(usb->waitFor(
        [](const auto& record) { return !record.jobs.empty() && record.jobs[0].startSeen; },
        60000ms));
    manager_->kill(SIGKILL);
    ASSERT_EQ(manager_->waitExit(10s), -1);
    emulator_->setWithholdCompletion(false);
    // The network printer may take k2 before the kill: then it is on the
    // printer, not listed, and was sent once; either way it is never sent
    // again. The printer holds it whole once its marker is there, and it was
    // printed once its run ended, which takes "print.job" first and then the
    // folder.
    const fs::path k2Folder = spool_ / "k2";
    const bool k2OnPrinter = fs::exists(k2Folder / dp::SendJobList::kOnPrinterMarkerName) ||
                             !fs::exists(k2Folder / dp::PrintJobFileManager::kPrintJobFileName);
    const auto sentOf = [](const printeremu::Record& record, const std::string& name) {
        return std::count_if(record.jobs.begin(), record.jobs.end(), [&](const auto& job) {
            return job.description == "6f1c2a9e-0d41-4f7b-9a55-0000000000" + name;
        });
    };
    const auto k2SentBeforeTheRestart = sentOf(emulator_->record(), "k2");
    if (k2OnPrinter) {
        EXPECT_EQ(k2SentBeforeTheRestart, 1);
    }

    // The restart's model, in this process on the same folders.
    const std::string savedCache = std::getenv("XDG_CACHE_HOME");
    ::setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
    {
        PrintJobModel model;
        ASSERT_EQ(dp::SendJobList::spoolFolderPath(), spool_.string());
        ASSERT_TRUE(model.setup(spool_.string()));
        std::vector<std::string> rows;
        for (const PrintJob& job : model.printJobs()) {
            EXPECT_EQ(job.status, PrintJob::NotPrinted) << job.documentName;
            rows.push_back(job.documentName + " @ " + job.printerName);
        }
        const std::vector<std::string> expected =
            k2OnPrinter ? std::vector<std::string>{"job u1 @ LX-Q4 series"}
                        : std::vector<std::string>{"job k2 @ LX-K1", "job u1 @ LX-Q4 series"};
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(model.statusText(), "Documents waiting: 0");
        EXPECT_FALSE(fs::exists(spool_ / "k2"));
    }
    dp::SendJobList::deleteInstance();
    qmk::platform::MainLoop::instance().runPending();
    ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);

    fs::remove(spool_ / "empty"); // the marker of this process's reset
    startManager();
    const auto n1 = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000n1");
    spoolJob("n1", n1, spool_);
    ASSERT_TRUE(emulator_->waitFor(
        [&](const auto& record) {
            return std::any_of(record.jobs.begin(), record.jobs.end(), [](const auto& job) {
                return job.description == "6f1c2a9e-0d41-4f7b-9a55-0000000000n1" &&
                       job.state == printeremu::JobState::Completed;
            });
        },
        60000ms));
    const printeremu::Record record = emulator_->record();
    EXPECT_EQ(sentOf(record, "k1"), 1);
    EXPECT_EQ(sentOf(record, "k2"), k2SentBeforeTheRestart);
    EXPECT_EQ(sentOf(record, "n1"), 1);
    EXPECT_EQ(sentOf(usb->record(), "u1"), 1);
}

TEST_F(SpoolToEmulatorTest, WithTheApplicationGoneItSendsTheQueuedJobsAndQuitsAfterTheLast) {
    startNetworkPrinter();
    startManager();
    const auto first = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000q1");
    const auto second = builderStream("6f1c2a9e-0d41-4f7b-9a55-0000000000q2");
    const fs::path one = spoolJob("q1", first, spool_);
    const fs::path two = spoolJob("q2", second, spool_);
    // Both are listed (the marker goes with the first) before the application goes.
    ASSERT_TRUE(
        dptest::waitForChange([&] { return !fs::exists(spool_ / "empty"); }, {spool_}, 30000ms));
    application_.release();
    // The second waits out the 4 s pause behind the first; the manager stays.
    std::chrono::steady_clock::time_point lastGone;
    ASSERT_TRUE(dptest::waitForChange(
        [&] {
            if (!fs::exists(one) && !fs::exists(two)) {
                lastGone = std::chrono::steady_clock::now();
                return true;
            }
            return false;
        },
        {spool_}, 90s));
    EXPECT_TRUE(recorded(2));
    const auto exit = manager_->waitExit(30s);
    ASSERT_EQ(exit, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - lastGone, 10s);
    EXPECT_EQ(emulator_->record().jobs.size(), 2u);
}

} // namespace

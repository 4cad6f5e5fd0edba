/*
 * Adds real printing to the started application: a separate job manager process, the colour module
 * and the print renders. SetUp prepares the runtime folder before the start, because the
 * application's lock and the manager meet there, and swaps the renders once the window is open. A
 * test then imports a photo, prints, and lets waitForCompletedJobs compare what the emulator
 * recorded. TearDown ends the application before it waits for the manager, and restores the
 * environment only after that.
 */
#include "qmk/presentationapptest/PrintingApplicationTest.h"

#include "dp/print/PrintJobManagerLauncher.h"
#include "dp/testsupport/FileSystemWait.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qmk::presentationtest {

using namespace std::chrono_literals;

void PrintingApplicationTest::SetUp() {
    ApplicationPresentationTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so the failure has to be
    // checked here before going on.
    if (HasFatalFailure()) {
        return;
    }
    setEnvironment(dp::print::PrintJobManagerLauncher::kProgramVariable, DP_JOB_MANAGER_PROGRAM);
    // The job manager keeps running while the application's instance lock is
    // held in its runtime folder: both look in the harness's runtime folder,
    // or the manager takes the application for gone and quits whenever its
    // list is empty, also before a job being spooled reaches it.
    const auto runtime = std::filesystem::path(harness.folder()) / "run";
    ASSERT_TRUE(base::makeFolders(runtime.string(), 0700));
    // Must precede startApplication, which takes the lock. Being set through setEnvironment, it is
    // put back by the base TearDown.
    setEnvironment("XDG_RUNTIME_DIR", runtime.string());
    model::ImageProcessorBase::initialize();
    ASSERT_NE(model::ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
    beforeApplicationStarts();
    ASSERT_TRUE(startApplication());
    // Checked at once, because a lock in another folder would otherwise show only later, as a
    // print whose job never arrives.
    ASSERT_TRUE(
        base::InstanceLock::isHeld(base::privateRuntimeFolder() + "/" + base::kApplicationLockName))
        << "the job manager would not see the application's lock";
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    model = window->getModel();
    ASSERT_NE(model, nullptr);
    // The services are copied after the start and only printRenders is exchanged, so the others
    // stay as installed. TearDown installs this copy again.
    savedServices_ = common::platformServices();
    auto services = savedServices_;
    // Called with the window open and model set, so an override may use both.
    services.printRenders = makePrintRenders();
    common::installPlatformServices(services);
}

void PrintingApplicationTest::TearDown() {
    common::installPlatformServices(savedServices_);
    // These shared pointers would keep the window and the document alive beyond the application's
    // exit, so they are released first.
    model.reset();
    window.reset();
    exitApplication();
    const std::filesystem::path lock = dp::print::PrintJobManagerLauncher::instanceLockPath();
    // The manager can quit only once the application's lock is free, hence after exitApplication.
    // The wait must also precede the base TearDown, which restores XDG_RUNTIME_DIR and so changes
    // where the manager is looked for. EXPECT rather than ASSERT lets that TearDown run even when
    // 30 seconds were not enough.
    EXPECT_TRUE(
        dptest::waitForChange([] { return !dp::print::PrintJobManagerLauncher::isRunning(); },
                              {lock.parent_path()}, 30s));
    ApplicationPresentationTest::TearDown();
}

std::shared_ptr<common::IPrintRenderFactory> PrintingApplicationTest::makePrintRenders() {
    return std::make_shared<platform::QtPrintRenderFactory>();
}

void PrintingApplicationTest::importPhotoToFirstSlot(const std::string& path) {
    ASSERT_NE(model, nullptr);
    const auto& document = *model->getMediator();
    // The import goes to whichever slot is current, so slot 0 is selected first.
    door::layoutUpdateService(document)->setCurrentImageSlotInfoAtIndex(0);
    ASSERT_EQ(door::imageSlotAddService(document)->importImageFileToCurrentSlot(
                  model::ImportFileData(std::vector<std::string>{path}, nullptr)),
              MQTResult::Success);
    // Runs what the import left waiting on the main loop before isBusy is asked; otherwise the
    // wait could end before that work has begun.
    platform::MainLoop::instance().runPending();
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
}

bool PrintingApplicationTest::waitForCompletedJobs(std::size_t count) {
    const bool done = emulator()->waitWhileHeard(
        [&](const printeremu::Record& record) {
            // The count is compared first, so the last job is read only when the list has the
            // expected length; count must be at least 1. The match is exact: waiting for 2 does
            // not succeed while the printer holds 3.
            return record.jobs.size() == count && record.jobs.back().stream.checked &&
                   record.jobs.back().state == printeremu::JobState::Completed;
        },
        90s);
    if (!done) {
        // What the printer heard and what the job manager did, for a wait
        // that ran out.
        const printeremu::Record record = emulator()->record();
        std::string jobs;
        for (const auto& job : record.jobs) {
            jobs += " [" + job.service + " state " + std::to_string(static_cast<int>(job.state)) +
                    (job.stream.checked ? " checked" : "") + "]";
        }
        std::string log;
        if (const char* cache = std::getenv("XDG_CACHE_HOME")) {
            std::ifstream in(std::filesystem::path(cache) / "marquetta" / "Logs" /
                             dp::print::PrintJobManagerLauncher::kLogName);
            std::deque<std::string> tail;
            for (std::string line; std::getline(in, line);) {
                tail.push_back(line);
                // Keeps the last 60 lines: of a log of 200 lines, 141 to 200 remain. If the file
                // cannot be opened, the loop does not run and the log part stays empty.
                if (tail.size() > 60) {
                    tail.pop_front();
                }
            }
            for (const auto& line : tail) {
                log += line + "\n";
            }
        }
        std::string heard;
        for (const auto& entry : record.commands) {
            heard += " " + std::to_string(entry.connection) + ":" + entry.command.operation;
        }
        for (const auto& answer : record.responses) {
            // Only refused or undelivered answers are listed, to keep the message readable.
            if (answer.ng || !answer.delivered) {
                heard += " [" + answer.operation + (answer.ng ? " NG " + answer.detail : "") +
                         (answer.delivered ? "" : " held back") + "]";
            }
        }
        std::string spool;
        if (const char* cache = std::getenv("XDG_CACHE_HOME")) {
            std::error_code ec;
            const auto folder = std::filesystem::path(cache) / "marquetta" / "tmp";
            // The error_code forms end the loop when the folder is missing or unreadable, where
            // the plain ones would throw and lose the report.
            for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
                spool += " " + std::filesystem::relative(it->path(), folder).string();
            }
        }
        // ADD_FAILURE does not end the test; the caller has to act on the returned false.
        ADD_FAILURE() << "waiting for " << count << " completed jobs: the printer holds "
                      << record.jobs.size() << " jobs" << jobs << ", " << record.commands.size()
                      << " commands (" << heard << " ); the spool holds" << spool
                      << "; the job manager's log ends:\n"
                      << log;
    }
    return done;
}

// Googletest finds this function through the namespace of its argument, so it must stay in the
// namespace of UnprintableCase. Failures then show the case's name instead of its bytes.
void PrintTo(const UnprintableCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<UnprintableCase> unprintableCases() {
    // The texts are string literals, so copies of a case stay valid after the vector is gone.
    return {{"Stopped", PrinterFault::Stopped, MQTResult::PrinterStopped,
             "IDS_MESSAGE_WARNING_PRINTER_STOPPED"},
            {"NothingListening", PrinterFault::NothingListening, MQTResult::PrinterCommunication,
             "IDS_MESSAGE_WARNING_PRINTER_COMN"}};
}

void PrintingApplicationTest::breakPrinter(PrinterFault fault) {
    // A stopped printer still answers and keeps its record. With NothingListening the emulator is
    // destroyed and emulator() is null, so waitForCompletedJobs must not be called afterwards.
    switch (fault) {
    case PrinterFault::Stopped:
        emulator()->setState("stopped");
        break;
    case PrinterFault::NothingListening:
        stopEmulator();
        break;
    }
}

} // namespace qmk::presentationtest

// The printer status window over a registration model whose printer
// registry the test plays: it registers once loaded and closes at the end;
// stop and the close box cancel it, and no completion follows.
#include "PrinterDialogOwner.h"

#include "qmk/platform/AtomicFile.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/printerhistory/PrinterStatusWindowPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using presentationtest::PresentationTest;
using presentationtest::WindowRun;

// Only the serial number differs between the printers, and the tests use it to tell which one is
// being read or was added.
dp::discovery::PrinterInfo statusPrinter(const std::string& serial) {
    return dp::discovery::PrinterInfo("LX-Q4 series", "LX-Q4 series", serial, "127.0.0.1", "", 0, 0,
                                      1, dp::discovery::PrinterPortType::IPv4, 0, 0, {});
}

// Reads each printer in steps of three; with hold set it stays at the first
// step until the registration is cancelled. With a store path it stores each
// printer there as the registry does, failing where the disk refuses it.
class PlayedRegistry : public model::IAddPrinter {
public:
    // An empty store path means that nothing is written to disk and adding a printer succeeds.
    explicit PlayedRegistry(bool hold, std::string store = {})
        : hold_(hold)
        , store_(std::move(store)) {}

    std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const dp::discovery::PrinterInfo& printer, CancelQuery cancel,
                                ProgressReport progress) override {
        // The first step is reported before the hold, so a test can wait for the value 1 and know
        // that the registration is inside this call.
        progress(1, 3);
        if (hold_) {
            // The mutex and condition are local and nobody signals them; they serve as a 5 ms
            // sleep between two questions to cancel. Once cancel has set stop, one last sleep
            // passes before the loop ends.
            std::mutex mutex;
            std::condition_variable never;
            std::unique_lock<std::mutex> lock(mutex);
            for (bool stop = false; !stop;) {
                cancel(&stop);
                never.wait_for(lock, 5ms);
            }
            // Set before returning, so a test that sees the flag knows that the cancel arrived
            // here. The null result carries no printer to add.
            cancelled = true;
            return nullptr;
        }
        progress(3, 3);
        return std::make_shared<const dp::printer_entry::AdditionalPrinterInfo>(
            "", printer, "", std::vector<std::string>{}, "", "", "");
    }
    dp::Result addPrinter(
        const std::shared_ptr<const dp::printer_entry::AdditionalPrinterInfo>& info) override {
        std::lock_guard<std::mutex> lock(mutex_);
        // The store is written first and the serial number noted only if that worked, so added()
        // lists stored printers only. 15 is the length of the text without its terminating zero.
        if (!store_.empty() && !platform::AtomicFile::write(store_, "<EntryPrinter/>", 15)) {
            return dp::ResultFailure;
        }
        added_.push_back(info->getPrinterInfo()->serialNo());
        return 0;
    }
    dp::Result updatePrinter(uint32_t, CancelQuery) override { return 0; }

    // Returns a copy made under the lock, so the caller can compare it while the registry may
    // still be in use.
    std::vector<std::string> added() {
        std::lock_guard<std::mutex> lock(mutex_);
        return added_;
    }
    std::atomic<bool> cancelled{false};

private:
    bool hold_;
    std::string store_;
    std::mutex mutex_;
    std::vector<std::string> added_;
};

class PrinterStatusWindow : public PresentationTest {
protected:
    std::shared_ptr<PrinterStatusWindowPresentationModel>
    run(std::shared_ptr<model::IAddPrinter> registry,
        const std::function<void(PrinterStatusWindowPresentationModel&, WindowRun&)>& script) {
        const auto window = PrinterStatusWindowPresentationModel::create(owner.get());
        // Targets and registry have to be set before the owner shows the window, since the
        // registration starts from the window itself and not from a call in the tests.
        window->setTargetPrinters({statusPrinter("A"), statusPrinter("B")});
        window->setIAddPrinter(std::move(registry));
        harness.onWindow("PrinterStatusWindowPresentationModel", [&](WindowRun& r) {
            script(*r.as<PrinterStatusWindowPresentationModel>(), r);
        });
        owner->setStatusWindow(window);
        // The window has been closed and released by the owner; the tests read its final state
        // through the returned pointer.
        EXPECT_EQ(owner->getStatusWindow(), nullptr);
        return window;
    }
    static bool waitFor(const std::function<bool()>& condition) {
        return platform::MainLoop::instance().runUntil(condition, 60s);
    }
    std::shared_ptr<PrinterDialogOwner> owner = PrinterDialogOwner::create();
};

TEST_F(PrinterStatusWindow, RegistersEveryTargetPrinterAndClosesItself) {
    const auto registry = std::make_shared<PlayedRegistry>(false);
    const auto window = run(registry, [&](auto& w, WindowRun&) {
        // Already true when the script begins, so the registration is under way without the script
        // having started it.
        EXPECT_TRUE(w.getIsGettingDetails());
        ASSERT_TRUE(waitFor([&] { return !w.isWindowOpen(); }));
    });
    EXPECT_FALSE(window->isCanceled());
    EXPECT_FALSE(window->getIsGettingDetails());
    EXPECT_EQ(registry->added(), (std::vector<std::string>{"A", "B"}));
    ASSERT_NE(window->getTargetPrinterInfo(), nullptr);
    // The last printer handled stays visible after the end, here B, and the maximum stays at the 3
    // that the registry reported.
    EXPECT_EQ(window->getTargetPrinterInfo()->getSerialNo(), "B");
    EXPECT_EQ(window->getMaxProgressValue(), 3);
}

// Printers found but not stored (a folder where the store's list goes) are
// not registered in silence: the disk's refusal is told, naming the file and
// why, and the window closes as done.
TEST_F(PrinterStatusWindow, PrintersTheRegistryCannotStoreAreToldNamingTheFile) {
    // The process id in the folder name keeps test runs that share one cache folder from meeting
    // each other's files.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string folder = std::string(cache ? cache : ".") +
                               "/marquetta-tests/PrinterStatusWindow."
                               "PrintersTheRegistryCannotStoreAreToldNamingTheFile." +
                               std::to_string(::getpid());
    const std::string list = folder + "/EntryPrinter.xml";
    // Creates a directory at the path where the list file should go. Writing the file then fails
    // with a reason known in advance, whatever rights the user has.
    std::filesystem::create_directories(list);
    // The text takes the file as its first argument and the reason as its second, which makes both
    // visible in the message compared below.
    harness.setString("IDS_MESSAGE_ERR_DISK_WRITE_FILE", "%1$@: %2$@");
    // The answer is prepared before the window runs, because the message box comes up while run is
    // still busy.
    harness.answerMessageBox(common::MessageBoxResult::OK);
    const auto registry = std::make_shared<PlayedRegistry>(false, list);
    const auto window = run(registry, [&](auto& w, WindowRun&) {
        ASSERT_TRUE(waitFor([&] { return !w.isWindowOpen(); }));
    });
    EXPECT_FALSE(window->isCanceled());
    EXPECT_TRUE(registry->added().empty());
    // Both printers fail to be stored, but the user is told once and not once per printer.
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes().back().text,
              "IDS_MESSAGE_ERR_DISK_WRITE\n\n" + list + ": Is a directory");
}

TEST_F(PrinterStatusWindow, StopAndTheCloseBoxCancelTheRegistrationWithoutCompletion) {
    for (const bool closeBox : {false, true}) {
        const auto registry = std::make_shared<PlayedRegistry>(true);
        const auto window = run(registry, [&](auto& w, WindowRun& r) {
            // Value 1 comes from the registry's first step for A, after which it holds. Stopping
            // earlier could miss the case of a registration in progress.
            ASSERT_TRUE(waitFor([&] { return w.getCurrentProgressValue() == 1; }));
            ASSERT_NE(w.getTargetPrinterInfo(), nullptr);
            EXPECT_EQ(w.getTargetPrinterInfo()->getSerialNo(), "A");
            if (closeBox) {
                EXPECT_TRUE(r.pressCloseButton());
            } else {
                w.stopGetPrinterDetails();
            }
        });
        EXPECT_TRUE(window->isCanceled()) << closeBox;
        EXPECT_FALSE(window->getIsGettingDetails());
        // The registry runs on until it polls cancel again, so its flag may be raised after the
        // window has already closed.
        ASSERT_TRUE(waitFor([&] { return registry->cancelled.load(); }));
        // Gives the main loop time to deliver a completion that was still on its way; without it
        // the checks below could pass too early.
        platform::MainLoop::instance().runFor(50ms);
        EXPECT_TRUE(registry->added().empty());
        // Shown once and taken away once: no late completion closed it again.
        const auto ownerCalls = harness.callNames();
        EXPECT_EQ(std::count(ownerCalls.begin(), ownerCalls.end(),
                             "PrinterDialogOwnerPresentationModel.StatusWindowChanged"),
                  2)
            << closeBox;
        // The recorded calls are cleared so that the second pass counts its own two changes and
        // not four.
        harness.clearCalls();
    }
}

} // namespace
} // namespace qmk::view_model

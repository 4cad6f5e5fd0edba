// The printer registry over the process-wide printer store: the emulator's
// roll printer registered through it (three records of it, told apart by
// their serial numbers), listed, made current and removed.
#include "qmk/analytics/GAManager.h"
#include "qmk/common/FunctionalTask.h"
#include "qmk/printsettings/PrinterInfoManager.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// The process-wide store keeps the folder it was first made in: one folder
// per test process, removed when the process ends.
class RegistryStoreFolder : public ::testing::Environment {
public:
    // The folder is worked out on the first call and kept, so later changes to the environment do
    // not move it. With a cache folder of /tmp/c and process 42 it is
    // /tmp/c/printsettings-registry-42; without the variable it lies under the working folder. The
    // process number keeps test processes that run side by side out of each other's store.
    static const std::string& path() {
        static const std::string folder = [] {
            const char* cache = std::getenv("XDG_CACHE_HOME");
            return (fs::path(cache ? cache : ".") /
                    ("printsettings-registry-" + std::to_string(::getpid())))
                .string();
        }();
        return folder;
    }
    // Runs once after the last test, not after each one, because the store goes on using this
    // folder between tests. Removing a folder that was never made is no error.
    void TearDown() override { fs::remove_all(path()); }
};

// The initializer runs before main, which puts the folder's cleanup in place before any test
// starts. GoogleTest takes ownership of the object, so it must not be deleted here; the variable
// exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const registryStoreFolder =
    ::testing::AddGlobalTestEnvironment(new RegistryStoreFolder);

// Records what would be reported, in call order, so tests can compare both the values and their
// sequence.
struct RegistryAnalytics : common::GAManager {
    std::vector<std::tuple<std::string, std::string, std::string>> params;
    std::vector<std::string> sent;
    void setParamString(const std::string& e, const std::string& k, const std::string& v) override {
        params.emplace_back(e, k, v);
    }
    void recordParameterInfo(const std::string& e) override { sent.push_back(e); }
};

// Gives each test a running emulator and an empty printer list, although the store behind the list
// is shared by the whole process. The registry objects are made by the tests themselves.
class PrinterRegistry : public TestFolder {
protected:
    void SetUp() override {
        // The base setup goes first, so the data folder set on the next line is the one that
        // stands for the test.
        TestFolder::SetUp();
        ::setenv("XDG_DATA_HOME", RegistryStoreFolder::path().c_str(), 1);
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        // Must stop the setup on failure, because the profile is moved out of the result just
        // below.
        ASSERT_TRUE(profile) << error;
        printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        // The port is read only after the emulator has started, and is passed on through the
        // environment.
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1), 0);
        // The instance is a plain pointer to a member of this fixture, so it has to be taken back
        // before the fixture is destroyed, which the teardown does first.
        common::GAManager::setInstance(&analytics_);
    }
    void TearDown() override {
        common::GAManager::setInstance(nullptr);
        auto& manager = dp::print::PrinterManager::instance();
        // The list moves up after each removal, so taking position 0 until the count is zero
        // empties it. A printer left behind would shift the positions that the next test counts
        // on.
        while (manager.numOfPrinters() > 0) {
            manager.removePrinter(0);
        }
        // The emulator goes after the printers have been removed, and resetting is harmless if the
        // setup stopped before making it.
        printer_.reset();
        ::unsetenv("MQT_PRINTER_PORT");
        TestFolder::TearDown();
    }

    // The emulator's roll printer under another serial number.
    static dp::discovery::PrinterInfo rollPrinterAs(const std::string& serialNo) {
        const auto p = emulatortest::emulatorRollPrinter();
        return dp::discovery::PrinterInfo(p.deviceName(), p.printerName(), serialNo, p.portName(),
                                          p.friendlyName(), p.driverVersion(), p.isWlan(),
                                          p.isV4addr(), p.portType(), p.locationId(), p.nicIndex(),
                                          p.deviceIds());
    }

    // Registration takes two steps: the exchange with the printer makes a record, and adding that
    // record puts it in the list. The cancel query passed here leaves its flag untouched, so it
    // never asks for a cancel. A failed ASSERT ends only this helper, not the test that called it.
    void registerAs(PrinterInfoManager& registry, const std::string& serialNo) {
        const auto info = registry.createAdditionalPrinterInfo(
            rollPrinterAs(serialNo), [](bool*) {}, [](unsigned char, unsigned char) {});
        ASSERT_NE(info, nullptr) << serialNo;
        // The query is already gone when the exchange returns, before the printer is added.
        EXPECT_FALSE(registry.hasAddCancelCallback());
        ASSERT_EQ(registry.addPrinter(info), 0u) << serialNo;
    }

    // Keeps the order of the records, so comparing the result checks positions as well as which
    // printers are there.
    static std::vector<std::string> serialsOf(const std::vector<PrinterInfo>& records) {
        std::vector<std::string> serials;
        for (const auto& record : records) {
            serials.push_back(record.getSerialNo());
        }
        return serials;
    }

    RegistryAnalytics analytics_;
    std::unique_ptr<printeremu::PrinterEmulator> printer_;
};

TEST_F(PrinterRegistry, ListsRegisteredPrintersWithTheirPositionsAsIdentity) {
    PrinterInfoManager registry;
    EXPECT_TRUE(registry.printerInfos().empty());
    for (const char* serial : {"SN-A", "SN-B", "SN-C"}) {
        registerAs(registry, serial);
    }
    // The list is read through a second, temporary registry: the printers belong to the
    // process-wide store and not to the object that added them.
    const auto records = PrinterInfoManager().printerInfos();
    ASSERT_EQ(serialsOf(records), std::vector<std::string>({"SN-A", "SN-B", "SN-C"}));
    for (uint32_t i = 0; i < records.size(); ++i) {
        ASSERT_TRUE(records[i].getPrinterId());
        // Both numbers of the identity equal the position in the list, so SN-B has 1 for each.
        EXPECT_EQ(records[i].getPrinterId()->getId(), i);
        EXPECT_EQ(records[i].getPrinterId()->getIndex(), i);
        EXPECT_EQ(records[i].getPortType(), PortType::IPv4);
        EXPECT_EQ(records[i].getPortName(), "127.0.0.1");
    }
    // Adding leaves the library without a current printer.
    EXPECT_EQ(registry.currentPrinterIndex(), UINT32_MAX);
}

TEST_F(PrinterRegistry, RemovesTheLargestIndexFirstAndForgetsARemovedCurrentPrinter) {
    PrinterInfoManager registry;
    for (const char* serial : {"SN-A", "SN-B", "SN-C", "SN-D"}) {
        registerAs(registry, serial);
    }
    // Position 3 is SN-D, the last of the four, which the removal below takes out.
    ASSERT_TRUE(registry.setCurrentPrinterIndex(3));
    // 3 goes first: the current printer is gone; then 1, counted as before.
    registry.removePrinters({1, 3});
    // Removing 1 first would have moved SN-D to position 2 and left nothing at 3. From the largest
    // down, SN-D goes, then SN-B, and SN-A and SN-C remain.
    EXPECT_EQ(serialsOf(registry.printerInfos()), std::vector<std::string>({"SN-A", "SN-C"}));
    EXPECT_EQ(registry.currentPrinterIndex(), UINT32_MAX);

    // SN-E lands at position 2, behind the two that remained, and is made current.
    registerAs(registry, "SN-E");
    ASSERT_TRUE(registry.setCurrentPrinterIndex(2));
    // The positions come unsorted, so the registry has to order them itself; taken as given,
    // removing 0 first would leave no position 2.
    registry.removePrinters({0, 2, 1});
    EXPECT_TRUE(registry.printerInfos().empty());
    EXPECT_EQ(registry.currentPrinterIndex(), UINT32_MAX);
}

TEST_F(PrinterRegistry, TheCurrentPrinterIsCopiedWithAFreshIdentity) {
    PrinterInfoManager registry;
    PrinterInfo out;
    // The name is a marker: a failed copy must leave the caller's record as it was.
    out.setName("untouched");
    EXPECT_FALSE(registry.currentPrinter(&out));
    EXPECT_EQ(out.getName(), "untouched");
    EXPECT_FALSE(registry.setCurrentPrinterIndex(0)); // no printers

    registerAs(registry, "SN-A");
    registerAs(registry, "SN-B");
    // Two printers give the positions 0 and 1, so 2 is refused, and the refusal leaves no printer
    // current.
    EXPECT_FALSE(registry.setCurrentPrinterIndex(2));
    EXPECT_EQ(registry.currentPrinterIndex(), UINT32_MAX);
    ASSERT_TRUE(registry.setCurrentPrinterIndex(1));
    EXPECT_EQ(registry.currentPrinterIndex(), 1u);
    ASSERT_TRUE(registry.currentPrinter(&out));
    EXPECT_EQ(out.getSerialNo(), "SN-B");
    EXPECT_EQ(out.getName(), emulatortest::emulatorRollPrinter().printerName());
    ASSERT_TRUE(out.getPrinterId());
    // The copy came from position 1 but carries 0 in both numbers, so its identity can't be used
    // to find the printer in the list. Use the current index for that.
    EXPECT_EQ(out.getPrinterId()->getIndex(), 0u);
    EXPECT_EQ(out.getPrinterId()->getId(), 0u);
}

// Calls the library's cancel entry points from inside the progress callback, the one moment when
// the registration's query is sure to be held.
TEST_F(PrinterRegistry, TheCancelQueryIsAskedOnlyWhileItsRegistrationRuns) {
    PrinterInfoManager registry;
    bool cancel = false;
    std::vector<int> answers;
    const auto info = registry.createAdditionalPrinterInfo(
        rollPrinterAs("SN-A"), [&](bool* flag) { *flag = cancel; },
        [&](unsigned char, unsigned char) {
            // What the library hears when it asks while the exchange runs.
            cancel = false;
            // The registry travels as the callback's parameter. The entry point puts the question
            // to the held query and turns its flag into 0 or 1.
            answers.push_back(PrinterInfoManager::OnDPLAddCancel(&registry));
            cancel = true;
            answers.push_back(PrinterInfoManager::OnDPLAddCancel(&registry));
            answers.push_back(PrinterInfoManager::OnDPLUpdateCancel(&registry));
        });
    ASSERT_NE(info, nullptr);
    // The progress callback may run more than once; each run adds three answers, so one run is
    // enough for the three positions read below.
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0], 0);
    EXPECT_EQ(answers[1], 1);
    EXPECT_EQ(answers[2], 0); // no update runs
    EXPECT_FALSE(registry.hasAddCancelCallback());
    // The flag variable is still true here, yet the answer is 0: the query was dropped with the
    // end of its registration and is no longer asked.
    EXPECT_EQ(PrinterInfoManager::OnDPLAddCancel(&registry), 0);
    EXPECT_EQ(PrinterInfoManager::OnDPLAddCancel(nullptr), 0);
}

TEST_F(PrinterRegistry, ACancelledRegistrationReturnsNoRecordAndClearsItsCancelQuery) {
    // The printer is slow to answer, so the library waits for it and asks
    // the cancel query meanwhile; without the cancel the answer would come.
    printer_->setAnswerDelay(std::chrono::seconds(5));
    PrinterInfoManager registry;
    // Atomic, so the count holds whichever thread the library asks from.
    std::atomic<int> asked{0};
    const auto info = registry.createAdditionalPrinterInfo(
        rollPrinterAs("SN-A"),
        [&](bool* flag) {
            ++asked;
            *flag = true;
        },
        [](unsigned char, unsigned char) {});
    EXPECT_EQ(info, nullptr);
    // How often the library asks depends on timing, so only at least one call is required.
    EXPECT_GT(asked.load(), 0);
    EXPECT_FALSE(registry.hasAddCancelCallback());
    EXPECT_TRUE(registry.printerInfos().empty());

    // Once the printer answers again, the next registration goes through.
    printer_->setAnswerDelay(std::chrono::milliseconds(0));
    // A cancel must not outlast its registration: the same registry now adds a printer, and the
    // cancelled SN-A is not in the list.
    registerAs(registry, "SN-B");
    EXPECT_EQ(serialsOf(registry.printerInfos()), std::vector<std::string>({"SN-B"}));
}

TEST_F(PrinterRegistry, RegistrationReportsThePrinterAndItsConnection) {
    PrinterInfoManager registry;
    registerAs(registry, "SN-A");
    using Param = std::tuple<std::string, std::string, std::string>;
    const std::string name = emulatortest::emulatorRollPrinter().printerName();
    // The whole list is compared, so a complete registration must report exactly these two values,
    // the printer's name first, and send them once.
    EXPECT_EQ(analytics_.params,
              std::vector<Param>({{"DPL", "DPL_Printer", name}, {"DPL", "Connection", "NW"}}));
    EXPECT_EQ(analytics_.sent, std::vector<std::string>({"DPL"}));

    // The port kind is a plain number here so that the rows can hold values such as -1, which is
    // cast below and has to be reported as Unknown.
    struct Case {
        int32_t portType;
        const char* connection;
    };
    for (const Case& c :
         {Case{1, "NW"}, Case{2, "NW"}, Case{3, "USB"}, Case{0, "Unknown"}, Case{-1, "Unknown"}}) {
        // Each call adds two entries; without clearing, the second row would find four and fail
        // the count.
        analytics_.params.clear();
        PrinterInfoManager::sendGAInfoPrinter(dp::discovery::PrinterInfo(
            "LX-K1", "LX-K1 series", "SN", "port", "", 0, 0, 0,
            static_cast<dp::discovery::PrinterPortType>(c.portType), 0, 0, {}));
        ASSERT_EQ(analytics_.params.size(), 2u) << c.portType;
        // The reported name is the printer name, the second argument, and not the device name
        // "LX-K1".
        EXPECT_EQ(analytics_.params[0], Param("DPL", "DPL_Printer", "LX-K1 series"));
        EXPECT_EQ(analytics_.params[1], Param("DPL", "Connection", c.connection)) << c.portType;
    }
}

TEST_F(PrinterRegistry, OptionsCarryTheRetriesAndTheirCancelQueries) {
    PrinterInfoManager registry;
    for (const auto& option : {registry.optionForAdding(), registry.optionForUpdating()}) {
        // The option holds a plain pointer to the registry, so it may be used only while that
        // registry lives.
        EXPECT_EQ(option.cancelCallbackParam(), &registry);
        EXPECT_EQ(option.connectRetry().count(), 5u);
        EXPECT_EQ(option.connectRetry().interval(), 5u);
        EXPECT_EQ(option.usbRetry().count(), 5u);
        EXPECT_EQ(option.usbRetry().interval(), 5u);
        EXPECT_TRUE(option.optionalRetryList().empty());
        // No query held: never cancels.
        EXPECT_EQ(option.cancelCallbackFunc()(&registry), 0);
        EXPECT_EQ(option.cancelCallbackFunc()(nullptr), 0);
    }
    bool cancelAsked = false;
    common::ProgressInfo progress([&](common::ProgressInfo&) { return cancelAsked; });
    const auto withProgress = PrinterInfoManager::optionForUpdatingWithProgressInfo(progress);
    // Here the progress object, not the registry, is the callback's parameter, and it must outlive
    // the option in the same way.
    EXPECT_EQ(withProgress.cancelCallbackParam(), &progress);
    EXPECT_EQ(withProgress.cancelCallbackFunc()(&progress), 0);
    cancelAsked = true;
    // The answer follows the progress object's query at each call: the same option said 0 before
    // the variable changed and says 1 now.
    EXPECT_EQ(withProgress.cancelCallbackFunc()(&progress), 1);
    EXPECT_EQ(PrinterInfoManager::onProgressCallback(nullptr), 0);
}

TEST_F(PrinterRegistry, UpdatesARegisteredPrinterAndAsksWhetherItChanged) {
    PrinterInfoManager registry;
    registerAs(registry, "SN-A");
    bool asked = false;
    EXPECT_EQ(registry.updatePrinter(0, [&](bool*) { asked = true; }), 0u);
    // As with adding, the query is held only for the length of the update.
    EXPECT_FALSE(registry.hasUpdateCancelCallback());
    common::ProgressInfo progress([](common::ProgressInfo&) { return false; });
    // Starts as true, so the false expected below must have been written by the call.
    bool needUpdate = true;
    EXPECT_EQ(registry.needUpdatePrinter(0, progress, needUpdate), MQTResult(0));
    EXPECT_FALSE(needUpdate);
    // The update that takes a progress object succeeds even though the printer was just found to
    // need none.
    EXPECT_EQ(registry.updatePrinter(0, progress), MQTResult(0));
}

} // namespace
} // namespace qmk::model

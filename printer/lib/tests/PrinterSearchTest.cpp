// Printer search: the shared accessor's filter and cancel latch, and the
// discovery plug-in's SNMP search of the emulator's printer through snmpd on
// the loopback, each printer found queried over the emulator's command channel.
#include "discovery/Identity.h"
#include "discovery/SnmpAgent.h"
#include "dp/discovery/DiscoveryAccessorBase.h"
#include "dp/discovery/SearchPrinterManager.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

using namespace dp;
using namespace dp::discovery;
using ::discovery::SnmpAgent;
using ::discovery::SnmpObjects;

// One call of the caller's notify callback. The count is stored beside the list because the two
// can disagree: a batch whose printers all fail the filter arrives with count 2 and an empty list.
struct Batch {
    unsigned long count;
    std::vector<PrinterInfo> printers;
};

// What the caller's callbacks saw (the plug-in calls them on its threads).
struct Seen {
    // Guards batches while the callback appends. The tests read batches without it, once
    // searchPrinter has returned.
    std::mutex mutex;
    std::vector<Batch> batches;
    int cancelQuestions = 0;

    // The returned callback captures this, so the Seen object must outlive the search that uses
    // it. The list is copied into the batch, since the reference need not stay valid after the
    // call.
    SearchNotifyFunction notify() {
        return [this](unsigned long count, const std::vector<PrinterInfo>& list) {
            std::lock_guard<std::mutex> guard(mutex);
            batches.push_back({count, list});
        };
    }
};

// An engine that plays a fixed script of batches and cancel polls.
class ScriptedAccessor : public DiscoveryAccessorBase {
public:
    // Must be set before searchPrinter runs, because calling an empty std::function throws. Its
    // return value becomes the engine's result.
    std::function<Result(SearchNotifyFunction, SearchCancelFunction)> script;
    // The filter's single answer for every printer, whatever its data; false makes each batch lose
    // all its printers.
    bool target = true;

    // The callbacks that arrive here come from the base class and are not the test's own: they
    // apply the filter and the cancel latch before anything reaches the caller. The request itself
    // is ignored.
    Result searchPrinterCore(const SearchPrinterInfo&, SearchNotifyFunction notify,
                             SearchCancelFunction cancel) override {
        return script(std::move(notify), std::move(cancel));
    }
    bool isTargetPrinter(const PrinterInfo&) const override { return target; }
};

PrinterInfo somePrinter() {
    return PrinterInfo("LX-K1 series", "LX-K1 series", "S", "127.0.0.1", "", 0, 0, 1,
                       PrinterPortType::IPv4, 0, 0, {});
}

// The trailing 0, 0 and 5 are the retry count, the retry interval and the optional retry's
// timeout, in the order the retry pair test below checks.
SearchPrinterInfo request(SearchType type, const std::string& address = "127.0.0.1") {
    return SearchPrinterInfo(type, address, 1, 3000, 0, 0, 5);
}

TEST(SearchAccessor, ACancelIsLatchedAndLaterBatchesAreDropped) {
    ScriptedAccessor accessor;
    Seen seen;
    // Counts how often the caller's own callback is asked, which separates a latched answer from a
    // fresh one.
    int asked = 0;
    accessor.script = [&](SearchNotifyFunction notify, SearchCancelFunction cancel) {
        notify(0, {somePrinter()}); // a count of 0 never reaches the caller
        notify(1, {somePrinter()});
        // Poll 0 makes asked 1 and leaves the flag false; poll 1 makes asked 2 and sets it. Poll 2
        // must still report true, now from the latch.
        for (int i = 0; i < 3; ++i) {
            bool flag = false;
            cancel(&flag);
            EXPECT_EQ(flag, i >= 1);
        }
        EXPECT_EQ(accessor.raiseConnectionCancelCallback(), 1);
        notify(1, {somePrinter()});
        return ResultSearchCancelled;
    };
    // The callback writes the flag on every call, so a third call would put it back to false. That
    // makes a missing latch show up in the flag as well as in asked.
    const Result result = accessor.searchPrinter(request(SearchType::IPv4Address), seen.notify(),
                                                 [&](bool* flag) { *flag = ++asked == 2; });
    EXPECT_EQ(result, ResultSearchCancelled);
    EXPECT_EQ(asked, 2);
    // Of the three notify calls one arrives: the first has count 0 and the last comes after the
    // cancel.
    ASSERT_EQ(seen.batches.size(), 1u);
    EXPECT_EQ(seen.batches[0].count, 1u);
}

TEST(SearchAccessor, ABatchThatFailsTheFilterArrivesEmptyWithItsCount) {
    ScriptedAccessor accessor;
    accessor.target = false;
    Seen seen;
    accessor.script = [&](SearchNotifyFunction notify, SearchCancelFunction) {
        notify(2, {somePrinter(), somePrinter()});
        return ResultSearchFound;
    };
    // A null cancel callback is accepted, and the result stays ResultSearchFound even though the
    // filter removed every printer.
    EXPECT_EQ(accessor.searchPrinter(request(SearchType::Auto), seen.notify(), nullptr),
              ResultSearchFound);
    ASSERT_EQ(seen.batches.size(), 1u);
    EXPECT_EQ(seen.batches[0].count, 2u);
    EXPECT_TRUE(seen.batches[0].printers.empty());
}

TEST(SearchAccessor, TheRetryPairGoesWhereTheSearchTypeUsesIt) {
    // The request carries retry count 3 and interval 7. For Usb the 3 becomes the USB retry count
    // and the connection gets 5 and 5; for IPv4Address the USB count is 0 and the connection gets
    // 3 and 7.
    for (const SearchType type : {SearchType::Usb, SearchType::IPv4Address}) {
        ScriptedAccessor accessor;
        CommunicationOption seen;
        accessor.script = [&](SearchNotifyFunction, SearchCancelFunction) {
            // Copied while the search is running, so the checks see the option the engine would
            // have used.
            seen = accessor.option();
            return ResultSearchNotFound;
        };
        accessor.searchPrinter(SearchPrinterInfo(type, "", 1, 1000, 3, 7, 9), nullptr, nullptr);
        const bool usb = type == SearchType::Usb;
        EXPECT_EQ(seen.usbRetry().count(), usb ? 3u : 0u);
        EXPECT_EQ(seen.connectRetry().count(), usb ? 5u : 3u);
        EXPECT_EQ(seen.connectRetry().interval(), usb ? 5u : 7u);
        ASSERT_EQ(seen.optionalRetryList().size(), 1u);
        EXPECT_EQ(seen.optionalRetryList()[0].timeout(), 9u);
        // The cancel callback is installed even though the caller passed none. Its parameter is
        // the accessor itself, so the option must not be used after the accessor is gone.
        EXPECT_NE(seen.cancelCallbackFunc(), nullptr);
        EXPECT_EQ(seen.cancelCallbackParam(), &accessor);
    }
}

class SnmpSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the steps below
        // can rely on snmpd being there.
        if (!SnmpAgent::available()) {
            GTEST_SKIP() << "snmpd is not installed";
        }
        std::string error;
        const auto identity = ::discovery::readIdentity(::discovery::testIdentityPath(), &error);
        ASSERT_TRUE(identity) << error;
        auto objects = SnmpObjects::fromIdentity(*identity, &error);
        ASSERT_TRUE(objects) << error;
        // Held in a member so the agent lives through the whole test; its port is known only after
        // the start.
        agent_ = SnmpAgent::start(*objects, &error);
        ASSERT_TRUE(agent_) << error;
        ::setenv("MQT_SNMP_PORT", std::to_string(agent_->port()).c_str(), 1);
        auto profile = printeremu::Profile::load("lx-k1", &error);
        ASSERT_TRUE(profile) << error;
        profile_ = *profile;
    }
    // Removes the port so that later tests in the same process don't look for an agent that has
    // ended.
    void TearDown() override { ::unsetenv("MQT_SNMP_PORT"); }

    // Kept out of SetUp so that a test can alter the profile first. The emulator has to be started
    // before its port is read and published.
    void startPrinter(printeremu::Profile profile) {
        std::string error;
        printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
    }

    std::unique_ptr<SnmpAgent> agent_;
    printeremu::Profile profile_;
    std::unique_ptr<printeremu::PrinterEmulator> printer_;
};

TEST_F(SnmpSearch, AnAddressSearchDeliversTheEmulatorsPrinterAfterTheFilter) {
    startPrinter(profile_);
    Seen seen;
    // The cancel callback leaves its flag untouched, which counts as no cancel.
    const Result result = SearchPrinterManager::instance().searchPrinter(
        request(SearchType::IPv4Address), seen.notify(), [](bool*) {});
    EXPECT_EQ(result, ResultSearchFound);
    ASSERT_EQ(seen.batches.size(), 1u);
    ASSERT_EQ(seen.batches[0].printers.size(), 1u);
    const PrinterInfo& found = seen.batches[0].printers[0];
    EXPECT_EQ(found.deviceName(), profile_.identity.model);
    EXPECT_EQ(found.portName(), "127.0.0.1");
    EXPECT_EQ(found.portType(), PrinterPortType::IPv4);
    // The filter asked the device service, then the print service twice.
    const auto record = printer_->record();
    std::vector<std::string> asked;
    for (const auto& command : record.commands) {
        asked.push_back(command.command.service + "/" + command.command.operation);
    }
    // Comparing the whole ordered list also proves that the search sent no further command.
    EXPECT_EQ(asked, (std::vector<std::string>{"device/GetCapability", "print/GetCapability",
                                               "print/GetCapability"}));
}

TEST_F(SnmpSearch, APrinterWithoutTheMediaServiceIsFilteredOut) {
    auto profile = profile_;
    // The SNMP objects come from a separate identity, so the search still finds the printer; what
    // changes is the answer the filter gets over the command channel.
    profile.identity.services = {"print"};
    startPrinter(profile);
    Seen seen;
    EXPECT_EQ(SearchPrinterManager::instance().searchPrinter(request(SearchType::IPv4Address),
                                                             seen.notify(), nullptr),
              ResultSearchFound);
    ASSERT_EQ(seen.batches.size(), 1u);
    EXPECT_EQ(seen.batches[0].count, 1u);
    EXPECT_TRUE(seen.batches[0].printers.empty());
}

} // namespace

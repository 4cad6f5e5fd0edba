// The Bonjour printer search inside mqt_netns_run: printers published through
// the namespace's avahi-daemon, their device ids read from emulators on the
// loopback and on the veth pair's link-local addresses, every record passed
// through the supported-printer filter.
#include "discovery/Identity.h"
#include "discovery/dnssd/ServicePublisher.h"
#include "dp/discovery/SearchPrinterManager.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace dp::discovery;
using ::discovery::ServicePublisher;
using Clock = std::chrono::steady_clock;

// A link-local address is only meaningful together with its interface, because every interface
// uses the same fe80 prefix. The name goes into the text for binding, the index is for comparing
// with a record's NIC index.
struct LinkLocal {
    std::string address; // with "%" and the interface name
    unsigned int index;
};

// Lists the IPv6 link-local addresses of all interfaces, one entry per address. If the system call
// fails the list is empty.
std::vector<LinkLocal> linkLocalAddresses() {
    std::vector<LinkLocal> out;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return out;
    }
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        // An interface can be listed without an address, so the null test has to come before the
        // family is read. The cast below is valid only for AF_INET6.
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET6) {
            continue;
        }
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
        if (!IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr)) {
            continue;
        }
        char text[INET6_ADDRSTRLEN] = "";
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
        // For example fe80::1 on veth0 becomes "fe80::1%veth0". The name is copied into the string
        // here because the list that owns it is freed after the loop.
        out.push_back({std::string(text) + "%" + a->ifa_name, ::if_nametoindex(a->ifa_name)});
    }
    ::freeifaddrs(list);
    return out;
}

// What one search delivered, gathered over all calls of its callback, with the time it took.
struct Search {
    dp::Result result = 0;
    std::vector<PrinterInfo> records;
    std::vector<unsigned long> counts;
    Clock::duration took{};
};

// Runs one Bonjour search and blocks until it returns. The callback writes into a local by
// reference, so this relies on searchPrinter making its calls before it returns. The argument goes
// in as the last search setting.
Search search(unsigned int connectTimeout = 5) {
    Search out;
    // A steady clock, so a change of the system time cannot distort the duration the tests
    // compare.
    const auto start = Clock::now();
    out.result = SearchPrinterManager::instance().searchPrinter(
        SearchPrinterInfo(SearchType::Bonjour, "", 1, 3000, 0, 0, connectTimeout),
        [&](unsigned long count, const std::vector<PrinterInfo>& list) {
            out.counts.push_back(count);
            // Appended, because the records may arrive over several calls.
            out.records.insert(out.records.end(), list.begin(), list.end());
        },
        [](bool*) {});
    out.took = Clock::now() - start;
    return out;
}

class BonjourSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running, so nothing is searched or
        // published outside the namespace.
        if (std::getenv("MQT_DNSSD_HOST") == nullptr) {
            GTEST_SKIP() << "runs inside mqt_netns_run, which starts its avahi-daemon";
        }
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        // Loaded afresh for each test. A test that needs a different identity changes a copy of
        // it.
        profile_ = *profile;
    }

    // Emulators of the profile on the loopback and on every link-local
    // address (which may still be tentative for a moment).
    void startPrinters(const printeremu::Profile& profile) {
        // Earlier emulators are destroyed before new ones bind.
        printers_.clear();
        std::string error;
        auto v4 = std::make_unique<printeremu::PrinterEmulator>(profile, "127.0.0.1");
        // Started before its port is read for MQT_PRINTER_PORT below, and the port is read before
        // the pointer is moved into the list.
        ASSERT_TRUE(v4->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(v4->port()).c_str(), 1);
        printers_.push_back(std::move(v4));
        for (const LinkLocal& address : linkLocalAddresses()) {
            // Binding to an address that is still tentative fails until the kernel has finished
            // its duplicate check, so each address gets up to ten seconds of its own.
            const auto deadline = Clock::now() + std::chrono::seconds(10);
            bool started = false;
            while (!started && Clock::now() < deadline) {
                // Each attempt uses a new emulator; one that fails to start is destroyed at the
                // end of the pass, and only a started one is kept.
                auto v6 = std::make_unique<printeremu::PrinterEmulator>(profile, address.address);
                started = v6->start(&error);
                if (started) {
                    printers_.push_back(std::move(v6));
                }
            }
            ASSERT_TRUE(started) << address.address << ": " << error;
        }
    }

    // Announces a printer under the given name, with the same port and service list for each call.
    // A failure is recorded here and gives null, which callers assert on. They hold the result in
    // a local for the whole search.
    std::unique_ptr<ServicePublisher> publish(const std::string& name) {
        std::string error;
        auto publisher =
            ServicePublisher::publish(name, 8631, ::discovery::printerServices(), &error);
        EXPECT_TRUE(publisher) << error;
        return publisher;
    }

    printeremu::Profile profile_;
    // Keeps the emulators alive until the test ends, so they can answer while the search runs.
    std::vector<std::unique_ptr<printeremu::PrinterEmulator>> printers_;
};

// Runs first, before any printer is published.
TEST_F(BonjourSearch, ANetworkWithoutPrintersGives38AfterFifteenSeconds) {
    const Search found = search();
    EXPECT_EQ(found.result, 38u);
    EXPECT_TRUE(found.records.empty());
    // One second below the nominal fifteen leaves room for timing differences.
    EXPECT_GE(found.took, std::chrono::seconds(14));
}

TEST_F(BonjourSearch, APrinterWithTwoFamiliesGivesARecordPerAddress) {
    startPrinters(profile_);
    const auto publisher = publish(profile_.identity.name);
    ASSERT_TRUE(publisher);
    const Search found = search();
    EXPECT_EQ(found.result, 36u);
    bool v4 = false;
    bool linkLocal = false;
    std::set<unsigned int> indexes;
    // The interfaces on which a link-local record may have been found.
    for (const LinkLocal& address : linkLocalAddresses()) {
        indexes.insert(address.index);
    }
    for (const PrinterInfo& record : found.records) {
        // Identity is checked on each record, whichever address it came from.
        EXPECT_EQ(record.printerName(), profile_.identity.name);
        EXPECT_EQ(record.deviceName(), profile_.identity.model);
        EXPECT_EQ(record.serialNo(), profile_.identity.serial);
        if (record.portType() == PrinterPortType::IPv4) {
            // Once true it stays true: other IPv4 addresses may appear too, as long as the
            // loopback is among them.
            v4 = v4 || record.portName() == "127.0.0.1";
            EXPECT_EQ(record.nicIndex(), 0);
        } else if (record.portName().rfind("fe80:", 0) == 0) {
            // The condition above is a starts-with test, as rfind from position 0 can match only
            // there. IPv6 addresses of another kind pass with the identity checks alone.
            linkLocal = true;
            EXPECT_EQ(record.isV4addr(), 0);
            // A link-local record must name an interface that really has such an address, or the
            // address could not be used for connecting.
            EXPECT_EQ(indexes.count(static_cast<unsigned int>(record.nicIndex())), 1u)
                << record.nicIndex();
        }
    }
    // At least one record of each family is required; their total number is left open because it
    // depends on the interfaces.
    EXPECT_TRUE(v4);
    EXPECT_TRUE(linkLocal);
}

TEST_F(BonjourSearch, TwoPrintersAnnouncedTogetherAreBothDelivered) {
    startPrinters(profile_);
    // Both names lead to the same emulators, so the printers differ only in the announced name.
    const auto first = publish("Studio printer one");
    const auto second = publish("Studio printer two");
    ASSERT_TRUE(first && second);
    const Search found = search();
    EXPECT_EQ(found.result, 36u);
    // A set, because each printer gives one record per address and its name therefore repeats.
    std::set<std::string> names;
    for (const PrinterInfo& record : found.records) {
        names.insert(record.printerName());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Studio printer one", "Studio printer two"}));
}

TEST_F(BonjourSearch, ADeviceIdWithoutTheRavoCommandSetGivesNoRecord) {
    auto profile = profile_;
    profile.identity.deviceId =
        "MFG:Tenzo;CMD:ravo,SGRaster;MDL:LX-Q4 series;SOJ:XHMP;PSE:TZQ4000001;";
    startPrinters(profile);
    const auto publisher = publish(profile.identity.name);
    ASSERT_TRUE(publisher);
    const Search found = search();
    // The same result as on an empty network, although a printer was announced.
    EXPECT_EQ(found.result, 38u);
    EXPECT_TRUE(found.records.empty());
    // Below the fourteen seconds an empty network takes at least: the search ended early because
    // it had found a printer, even though the filter then left no record.
    EXPECT_LT(found.took, std::chrono::seconds(14));
}

TEST_F(BonjourSearch, AnEndlessDeviceIdIsCutAndTheSearchEnds) {
    startPrinters(profile_);
    for (auto& printer : printers_) {
        // Switched on before the printer is published, so no query of this search gets a normal
        // answer.
        printer->setEndlessAnswers(true);
    }
    const auto publisher = publish(profile_.identity.name);
    ASSERT_TRUE(publisher);
    // One second in place of the default five, since answers that never end make the search run
    // into its limits.
    const Search found = search(1);
    // The device id was read (cut at 64 KiB) and the printer counted; the
    // filter's queries of a printer whose answers never end drop it.
    EXPECT_EQ(found.result, 36u);
    // A generous bound that only tells a search that ends from one that hangs.
    EXPECT_LT(found.took, std::chrono::seconds(60));
}

} // namespace

// The search window's Bonjour search inside mqt_netns_run: the emulator's
// printer published through the namespace's avahi-daemon, its device id read
// from emulators on the loopback and on the link-local addresses.
#include "../PrinterDialogOwner.h"

#include "discovery/Identity.h"
#include "discovery/dnssd/ServicePublisher.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/printerhistory/SearchTypeInfoPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using namespace std::chrono_literals;
using presentationtest::PresentationTest;
using presentationtest::WindowRun;

// The link-local addresses with "%" and the interface name.
std::vector<std::string> bonjourLinkLocalAddresses() {
    std::vector<std::string> out;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return out;
    }
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        // An interface may be listed without an address, so the null check has to come before
        // sa_family is read. The cast to sockaddr_in6 below relies on the family test.
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET6) {
            continue;
        }
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
        if (!IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr)) {
            continue;
        }
        char text[INET6_ADDRSTRLEN] = "";
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
        // The same fe80:: address can exist on several links, so the interface name has to go with
        // it: fe80::1 on eth0 becomes "fe80::1%eth0". Both parts are copied here, before
        // freeifaddrs releases the list they come from.
        out.push_back(std::string(text) + "%" + a->ifa_name);
    }
    ::freeifaddrs(list);
    return out;
}

class PrinterSearchBonjour : public PresentationTest {
protected:
    void SetUp() override {
        // Only the presence of the variable counts, not its value. A skip in SetUp keeps the test
        // body from running.
        if (std::getenv("MQT_DNSSD_HOST") == nullptr) {
            GTEST_SKIP() << "runs inside mqt_netns_run, which starts its avahi-daemon";
        }
    }
};

TEST_F(PrinterSearchBonjour, ListsThePublishedEmulatorPrinter) {
    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    ASSERT_TRUE(profile) << error;
    // Owns every started emulator until the test ends, so they still answer while the search runs.
    std::vector<std::unique_ptr<printeremu::PrinterEmulator>> printers;
    printers.push_back(std::make_unique<printeremu::PrinterEmulator>(*profile, "127.0.0.1"));
    ASSERT_TRUE(printers.back()->start(&error)) << error;
    ::setenv("MQT_PRINTER_PORT", std::to_string(printers.back()->port()).c_str(), 1);
    for (const std::string& address : bonjourLinkLocalAddresses()) {
        // A link-local address may still be tentative for a moment.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        bool started = false;
        // Each try builds a fresh emulator, and one that failed to start is destroyed before the
        // next try. Only a started one moves into the list. After ten seconds the last start error
        // is reported with the address.
        while (!started && std::chrono::steady_clock::now() < deadline) {
            auto v6 = std::make_unique<printeremu::PrinterEmulator>(*profile, address);
            started = v6->start(&error);
            if (started) {
                printers.push_back(std::move(v6));
            }
        }
        ASSERT_TRUE(started) << address << ": " << error;
    }
    // The result stays in a local variable so that it lives through the search below.
    const auto publisher = ::discovery::ServicePublisher::publish(
        profile->identity.name, 8631, ::discovery::printerServices(), &error);
    ASSERT_TRUE(publisher) << error;

    const auto owner = PrinterDialogOwner::create();
    const std::string name = profile->identity.name;
    const std::string serial = profile->identity.serial;
    // The script has to be registered before setSearchWindow opens the window. It captures locals
    // by reference, which holds because the window has run and closed by the time setSearchWindow
    // returns.
    harness.onWindow("PrinterSearchWindowPresentationModel", [&](WindowRun& r) {
        auto window = r.as<PrinterSearchWindowPresentationModel>();
        for (const auto& type : window->getSearchTypes()) {
            if (type->getTypeID() == model::PrinterSearchType::Bonjour) {
                window->setFromViewModelCurrentSearchType(type);
            }
        }
        window->checkSearchType();
        window->searchPrinter();
        // The search runs on the main loop, so the script has to pump that loop. The search
        // command becoming enabled again marks the end, with 90 seconds as the limit.
        ASSERT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return window->getIsSearchPrinterEnable(); }, 90s));
        const auto items = window->getSearchedPrinterItems();
        // Without this check an empty list would pass the loop below unnoticed. The count is left
        // open, as the emulator listens on several addresses; each entry must carry the published
        // identity.
        ASSERT_FALSE(items.empty());
        for (const auto& item : items) {
            EXPECT_EQ(item->getName(), name);
            EXPECT_EQ(item->getSerialNo(), serial);
        }
        window->cancelRegister();
    });
    owner->setSearchWindow(PrinterSearchWindowPresentationModel::create(owner.get()));
    EXPECT_EQ(owner->getSearchWindow(), nullptr);
    ::unsetenv("MQT_PRINTER_PORT");
}

} // namespace
} // namespace qmk::view_model

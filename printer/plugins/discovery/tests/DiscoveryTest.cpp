// The discovery plug-in loaded by file name: device id tables, SNMP
// searches against snmpd on the loopbacks, USB searches of emulators on the
// virtual bus, a plug-in folder without the SNMP search plug-in, name
// resolution and administration addresses of literals.
#include "DeviceID1284.h"

#include "discovery/Identity.h"
#include "discovery/SnmpAgent.h"
#include "dp/plugin/discovery/DiscoveryPlugIn.h"
#include "printeremu/PrinterEmulator.h"

#include "Support.h"
#include "UsbSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <set>

namespace dpplugin::test {
namespace {

using discovery::SnmpAgent;
using discovery::SnmpObjects;
using discovery_plugin::CDeviceID1284;
using discovery_plugin::CreatePDDeviceId;
using discovery_plugin::DeletePDDeviceId;

// The tests load the discovery plug-in with dlopen and call its exported functions, while Found
// copies what the callbacks report so that it can be checked after the search. SNMP searches are
// steered to a local agent through the environment variables MQT_SNMP_PORT and MQT_SNMP_TARGETS,
// which must be set before the search starts. USB searches see emulators attached to a bus folder.
// In the search results checked here, 0 means printers were notified, 1 a cancelled search, 2 that
// nothing was found and 3 a search that could not run.
std::string pluginFolder() {
    return std::string(std::getenv("MQT_BUILD_DIR")) + "/lib/marquetta/plugins";
}

// One loaded copy of the plug-in.
struct PlugIn {
    // Nothing closes the handle, so the function pointers below stay valid until the process ends,
    // even after the PlugIn object is gone.
    void* module = nullptr;
    PDSearchPrinterFunction search = nullptr;
    PDGetAdminUrlFunction adminUrl = nullptr;
    PDResolveNameFunction resolve = nullptr;
    PDReleaseAddrFunction release = nullptr;
    PDParseDeviceIdFunction parse = nullptr;

    // A failed load is recorded with EXPECT, because gtest's ASSERT macros cannot be used in a
    // constructor. The early return then leaves every function pointer null, which callers can
    // test.
    explicit PlugIn(const std::string& path) {
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(module, nullptr) << dlerror();
        if (module == nullptr)
            return;
        search = reinterpret_cast<PDSearchPrinterFunction>(dlsym(module, "PDSearchPrinter"));
        adminUrl = reinterpret_cast<PDGetAdminUrlFunction>(dlsym(module, "PDGetAdminUrl"));
        resolve = reinterpret_cast<PDResolveNameFunction>(dlsym(module, "PDResolveName"));
        release = reinterpret_cast<PDReleaseAddrFunction>(dlsym(module, "PDReleaseAddr"));
        parse = reinterpret_cast<PDParseDeviceIdFunction>(dlsym(module, "PDParseDeviceId"));
    }
};

// The copy is loaded on first use and shared by the tests that call this function.
PlugIn& plugIn() {
    static PlugIn loaded(pluginFolder() + "/" DP_DISCOVERY_PLUGIN_FILE);
    return loaded;
}

// What the notify callback saw.
struct Found {
    // Strings and ids are copied out of the plug-in's record, so the tests depend on none of its
    // memory once the callback returns.
    struct Printer {
        std::string deviceName, serialNo, portName, friendlyName;
        int32_t portType, isV4addr;
        uint32_t locationId;
        std::map<std::string, std::string> ids;
    };
    std::mutex mutex;
    // One entry for each notify call, which lets a test tell one call with two printers from two
    // calls with one printer each.
    std::vector<std::vector<Printer>> calls;
    // Atomic because the cancel callback may run on the search's cancel thread while the test
    // thread waits.
    std::atomic<int> polls{0};

    // Counts the call and leaves the flag alone, so it never cancels a search.
    static void poll(int, int*, void* user) { ++static_cast<Found*>(user)->polls; }

    // The records are copied into a local list first, and the lock is held only to append it. A
    // null id list and an empty one both leave the ids map empty.
    static void notify(const _tagPDPrinterInfo* list, unsigned long count, void* user) {
        auto* self = static_cast<Found*>(user);
        std::vector<Printer> call;
        for (unsigned long i = 0; i < count; ++i) {
            const _tagPDPrinterInfo& p = list[i];
            Printer copy{p.deviceName, p.serialNo, p.portName,   p.friendlyName,
                         p.portType,   p.isV4addr, p.locationId, {}};
            if (const _tagPDDeviceId* ids = p.deviceIds; ids != nullptr)
                for (uint64_t k = 0; k < ids->count; ++k)
                    copy.ids[ids->items[k].key] = ids->items[k].value;
            call.push_back(std::move(copy));
        }
        std::lock_guard guard(self->mutex);
        self->calls.push_back(std::move(call));
    }
};

_tagPDSearchInfo searchInfo(uint16_t type, const char* address = "", uint32_t timeoutMs = 1500) {
    _tagPDSearchInfo info{};
    info.searchType = type;
    // The record starts zeroed and the last byte is never written, so the address stays terminated
    // even when it is cut. The cancel interval also stays 0, which means no polling unless a test
    // sets it.
    std::strncpy(info.ipaddr, address, sizeof info.ipaddr - 1);
    info.isEachNotify = 1;
    info.ttl = 1;
    info.searchTimeout = timeoutMs;
    return info;
}

// ---------------------------------------------------------------- device ids

TEST(DeviceId, ParsesItemsAndClassifiesCommandSets) {
    // The rows fix the parsing rules: an item without its closing semicolon is dropped, the first
    // colon splits key from value ("ABC:1:2;" gives "1:2"), an empty key or a missing colon drops
    // the item, a repeated key keeps its last value, and a leading space remains part of the key.
    const struct {
        const char* text;
        CDeviceID1284::Map items;
    } parsed[] = {
        {"MFG:X;CMD:MLC,RAVO;MDL:Y;", {{"CMD", "MLC,RAVO"}, {"MDL", "Y"}, {"MFG", "X"}}},
        {"MFG:X;CMD:RAVO", {{"MFG", "X"}}},
        {"ABC:1:2;", {{"ABC", "1:2"}}},
        {":x;noColon;K:a;K:b;", {{"K", "b"}}},
        {" MDL:Y;", {{" MDL", "Y"}}},
        {"", {}},
    };
    for (const auto& c : parsed) {
        CDeviceID1284 id;
        EXPECT_EQ(id.ParseDeviceID(c.text), c.items) << c.text;
    }
    // The stored key is " MDL" with its space, so the lookup of the model name finds nothing and
    // returns an empty string.
    CDeviceID1284 blank;
    blank.ParseDeviceID(" MDL:Y;");
    EXPECT_EQ(blank.GetModelName(), "");
    CDeviceID1284 id;
    id.ParseDeviceID("MODEL:Long;MDL:Short;PSE:S1;CMD:ravo;");
    // MODEL supplies the name although MDL is present too.
    EXPECT_EQ(id.GetModelName(), "Long");
    EXPECT_EQ(id.GetSerialNo(), "S1");
    // This lookup ignores case, unlike the classification below, where "CMD:ravo;" gives no bits.
    EXPECT_TRUE(id.FindCommandValue("RAVO"));
    EXPECT_EQ(CreatePDDeviceId({}), nullptr);

    // Classification compares whole, case-sensitive tokens: RAVO counts after "MLC,", but RAVOX
    // does not. COMMAND SET works like CMD, and the SOJ tokens add bits of their own.
    const struct {
        const char* text;
        uint32_t bits;
    } classified[] = {
        {"CMD:ravo;", 0},
        {"CMD:MLC,RAVO;", PD_DEVICE_ID_RAVO},
        {"COMMAND SET:RAVO;", PD_DEVICE_ID_RAVO},
        {"CMD:RAVOX;", 0},
        {"CMD:RAVO;SOJ:XHMP,XHMPu;", PD_DEVICE_ID_RAVO | PD_DEVICE_ID_XHMP | PD_DEVICE_ID_XHMPU},
        {"SOJ:xhmp;", 0},
    };
    for (const auto& c : classified) {
        CDeviceID1284 parser;
        // The record is built by the code linked into the test and read by the loaded plug-in, so
        // both must agree on its layout.
        _tagPDDeviceId* record = CreatePDDeviceId(parser.ParseDeviceID(c.text));
        ASSERT_NE(record, nullptr) << c.text;
        EXPECT_EQ(plugIn().parse(record), c.bits) << c.text;
        DeletePDDeviceId(&record);
        EXPECT_EQ(record, nullptr);
    }
    EXPECT_EQ(plugIn().parse(nullptr), 0u);
}

// ---------------------------------------------------------------- SNMP

class SnmpPrinterSearch : public ::testing::Test {
protected:
    // The expected model name comes from the same identity as the agent's objects, so the tests
    // compare against what the agent really serves.
    void SetUp() override {
        if (!SnmpAgent::available())
            GTEST_SKIP() << "snmpd is not installed";
        std::string error;
        const auto identity = discovery::readIdentity(discovery::testIdentityPath(), &error);
        ASSERT_TRUE(identity) << error;
        auto objects = SnmpObjects::fromIdentity(*identity, &error);
        ASSERT_TRUE(objects) << error;
        objects_ = *objects;
        model_ = identity->at("model");
    }
    // The variables belong to the whole process and would otherwise steer the searches of later
    // tests.
    void TearDown() override {
        ::unsetenv("MQT_SNMP_PORT");
        ::unsetenv("MQT_SNMP_TARGETS");
    }
    // Returns null on failure after recording it, so callers must check the pointer. The port
    // variable always names the agent started last.
    std::unique_ptr<SnmpAgent> start(const SnmpObjects& objects) {
        std::string error;
        auto agent = SnmpAgent::start(objects, &error);
        EXPECT_TRUE(agent) << error;
        if (agent)
            ::setenv("MQT_SNMP_PORT", std::to_string(agent->port()).c_str(), 1);
        return agent;
    }

    SnmpObjects objects_;
    std::string model_;
};

TEST_F(SnmpPrinterSearch, AUnicastSearchNotifiesRavoPrintersOnly) {
    {
        // The block destroys this agent before the second one starts, so the search below cannot
        // get its answer from the first.
        auto agent = start(objects_);
        ASSERT_TRUE(agent);
        Found found;
        const auto info = searchInfo(1, "127.0.0.1");
        EXPECT_EQ(plugIn().search(&info, Found::notify, nullptr, &found), 0u);
        ASSERT_EQ(found.calls.size(), 1u);
        ASSERT_EQ(found.calls[0].size(), 1u);
        const auto& printer = found.calls[0][0];
        EXPECT_EQ(printer.deviceName, model_);
        EXPECT_EQ(printer.portName, "127.0.0.1");
        EXPECT_EQ(printer.portType, PD_PORT_TYPE_IPV4);
        EXPECT_EQ(printer.isV4addr, 1);
        EXPECT_NE(printer.ids.count("CMD"), 0u);
    }
    // RAVOX begins with RAVO, so a plain substring match would wrongly accept this printer.
    auto other = start(objects_.withCommandSet("MLC,RAVOX"));
    ASSERT_TRUE(other);
    Found none;
    const auto info = searchInfo(1, "127.0.0.1");
    plugIn().search(&info, Found::notify, nullptr, &none);
    EXPECT_TRUE(none.calls.empty());
}

TEST_F(SnmpPrinterSearch, ANetworkSearchNotifiesOncePerFamily) {
    auto agent = start(objects_);
    ASSERT_TRUE(agent);
    const std::string port = std::to_string(agent->port());
    ::setenv("MQT_SNMP_TARGETS", ("127.0.0.1:" + port + ",[::1]:" + port).c_str(), 1);
    Found found;
    auto info = searchInfo(0);
    EXPECT_EQ(plugIn().search(&info, Found::notify, Found::poll, &found), 0u);
    EXPECT_EQ(found.polls, 0); // no cancel interval: never asked
    Found both;
    EXPECT_EQ(plugIn().search(&info, Found::notify, nullptr, &both), 0u);
    ASSERT_EQ(both.calls.size(), 2u);
    // A set, because the order in which the two families report is not fixed.
    std::set<int32_t> types;
    for (const auto& call : both.calls)
        types.insert(call.at(0).portType);
    EXPECT_EQ(types, (std::set<int32_t>{PD_PORT_TYPE_IPV4, PD_PORT_TYPE_IPV6}));

    // The targets still name the stopped agent's port, so the search runs out its time, shortened
    // to 500 ms here, and returns 2.
    agent->stop();
    Found silent;
    info.searchTimeout = 500;
    EXPECT_EQ(plugIn().search(&info, Found::notify, nullptr, &silent), 2u);
    EXPECT_TRUE(silent.calls.empty());
}

TEST_F(SnmpPrinterSearch, ACancelEndsASearchAtTheNextPoll) {
    // Nobody answers on these ports: the search would wait its time-out.
    ::setenv("MQT_SNMP_TARGETS", "127.0.0.1:9,[::1]:9", 1);
    Found found;
    // The lambda captures nothing, so it converts to the plain callback pointer and reaches Found
    // through user. Setting the flag to 1 asks the search to stop.
    auto cancelAtOnce = [](int kind, int* flag, void* user) {
        ++static_cast<Found*>(user)->polls;
        if (kind == 1)
            *flag = 1;
    };
    // The time-out of 20 s is twice the limit checked below, so ending within 10 s shows that the
    // cancel stopped the search and not the time-out.
    auto info = searchInfo(0, "", 20000);
    info.cancelInterval = 1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(plugIn().search(&info, Found::notify, cancelAtOnce, &found), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // Once cancelled, the search does not poll again.
    EXPECT_EQ(found.polls, 1);
    EXPECT_TRUE(found.calls.empty());
}

// ---------------------------------------------------------------- USB

class UsbSearch : public ::testing::Test {
protected:
    printeremu::test::UsbBusFolder bus_;
};

TEST_F(UsbSearch, RavoPrintersOnTheBusComeInOneNotify) {
    auto first = printeremu::test::attachEmulator("lx-q4", bus_, 0x14130000);
    auto second = printeremu::test::attachEmulator("lx-k1", bus_, 0x14200000);
    ASSERT_TRUE(first && second);
    Found found;
    const auto info = searchInfo(3);
    EXPECT_EQ(plugIn().search(&info, Found::notify, nullptr, &found), 0u);
    // Both printers arrive in a single call even though searchInfo sets isEachNotify to 1.
    ASSERT_EQ(found.calls.size(), 1u);
    ASSERT_EQ(found.calls[0].size(), 2u);
    std::set<uint32_t> locations;
    for (const auto& printer : found.calls[0]) {
        EXPECT_EQ(printer.portType, PD_PORT_TYPE_USB);
        EXPECT_EQ(printer.portName, "USB");
        EXPECT_FALSE(printer.deviceName.empty());
        EXPECT_FALSE(printer.serialNo.empty());
        locations.insert(printer.locationId);
    }
    EXPECT_EQ(locations, (std::set<uint32_t>{0x14130000, 0x14200000}));

    // A device id too long to be one leaves no printer.
    second->detachUsb(0x14200000);
    first->setUsbDeviceIdReply(printeremu::PrinterEmulator::UsbDeviceIdReply::Long);
    Found none;
    EXPECT_EQ(plugIn().search(&info, Found::notify, nullptr, &none), 2u);
    EXPECT_TRUE(none.calls.empty());
    first->stop();
    second->stop();
}

// ---------------------------------------------------------------- the plug-ins folder

TEST(DiscoveryPlugIn, WithoutTheSnmpSearchPlugInEverySearchFails) {
    // Only the discovery plug-in is copied, so its new folder holds no SNMP search plug-in beside
    // it.
    const auto folder = freshFolder();
    std::filesystem::copy_file(pluginFolder() + "/" DP_DISCOVERY_PLUGIN_FILE,
                               folder / DP_DISCOVERY_PLUGIN_FILE);
    PlugIn alone((folder / DP_DISCOVERY_PLUGIN_FILE).string());
    ASSERT_NE(alone.search, nullptr);
    // dlopen returns the library already loaded when it is given the same file. Different
    // addresses prove that the copy is a second instance and not the shared one.
    ASSERT_NE(alone.search, plugIn().search);
    // The USB search (3) and the DNS-SD browse (6) need no SNMP, yet they fail with 3 as well.
    for (uint16_t type : {0, 1, 2, 3, 6}) {
        Found found;
        const auto info = searchInfo(type, "127.0.0.1", 200);
        EXPECT_EQ(alone.search(&info, Found::notify, nullptr, &found), 3u) << type;
    }
    EXPECT_EQ(plugIn().search(nullptr, Found::notify, nullptr, nullptr), 3u);
}

TEST(DiscoveryPlugIn, AdminUrlsAndResolvedLiterals) {
    char buffer[64];
    ASSERT_EQ(plugIn().adminUrl("fe80::1", 4, buffer, sizeof buffer), 0u);
    // The "%" before the scope is written as "%25" in a URL, so scope 4 appears as "%254".
    EXPECT_STREQ(buffer, "http://[fe80::1%254]/");
    const std::string url = buffer;
    std::memset(buffer, 'z', sizeof buffer);
    // The URL has 21 characters and needs 22 bytes. A size of 21 leaves no room for the
    // terminator, so the call returns 4 and the buffer keeps its filler.
    EXPECT_EQ(plugIn().adminUrl("fe80::1", 4, buffer, static_cast<uint32_t>(url.size())), 4u);
    EXPECT_EQ(buffer[0], 'z');
    ASSERT_EQ(plugIn().adminUrl("192.168.0.10", 0, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "http://192.168.0.10/");
    EXPECT_EQ(plugIn().adminUrl("", 0, buffer, sizeof buffer), 3u);
    EXPECT_EQ(plugIn().adminUrl("printer.local", 0, buffer, sizeof buffer), 3u); // no service name

    PDResolvedAddr* addresses = nullptr;
    int count = -1;
    ASSERT_EQ(plugIn().resolve("127.0.0.1", 0x31, &addresses, &count), 0u);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(addresses[0].family, 1);
    EXPECT_STREQ(addresses[0].address, "127.0.0.1");
    // The array has one entry more than count, with family 0, so a caller can also walk it without
    // the count.
    EXPECT_EQ(addresses[1].family, 0); // the terminator
    // The plug-in allocated the array, so its own function frees it, and it must do so before the
    // next call is given the same pointer variable.
    plugIn().release(addresses);
    // 0x31 accepted the IPv4 literal; 0x32 leaves no matching address and gives 2.
    EXPECT_EQ(plugIn().resolve("127.0.0.1", 0x32, &addresses, &count), 2u);
    EXPECT_EQ(plugIn().resolve(nullptr, 0, &addresses, &count), 3u);
}

} // namespace
} // namespace dpplugin::test

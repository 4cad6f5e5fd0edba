// The SNMP search plug-in, loaded by path through its factory, asking real
// snmpd agents on the loopbacks.
#include "dp/SnmpSearchPlugIn.h"

#include "discovery/Identity.h"
#include "discovery/SnmpAgent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <net/if.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace ss = dp::snmp_search;
using Clock = std::chrono::steady_clock;
using discovery::SnmpAgent;
using discovery::SnmpObjects;

// The plug-in's interface, got the way the discovery plug-in gets it.
struct PlugIn {
    void* module = nullptr;
    DpSnmpSearchInterface** interface = nullptr;

    // Any step that fails leaves interface null, which SetUp checks before a test uses the
    // plug-in. A module that did load is still closed by the destructor.
    PlugIn() {
        module = dlopen(QZWIDSD_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr)
            return;
        auto factory =
            reinterpret_cast<DpPlugInFactoryFunction>(dlsym(module, DP_PLUGIN_FACTORY_SYMBOL));
        if (factory == nullptr)
            return;
        void* instance = factory(DP_SNMP_SEARCH_FACTORY_ID, DP_SNMP_SEARCH_TYPE_ID);
        if (instance == nullptr)
            return;
        // An instance points to a pointer to its function table, and the table starts with the
        // common header, hence the double indirection.
        auto* header = *static_cast<DpPlugInHeader**>(instance);
        DpUuidBytes id{};
        dp::uuidFromString(DP_SNMP_SEARCH_INTERFACE_ID, &id);
        void* out = nullptr;
        if (header->queryInterface(instance, id, &out) == 0)
            interface = static_cast<DpSnmpSearchInterface**>(out);
        // The factory's reference is given back whether or not the query succeeded. The one held
        // in interface is released by the destructor.
        header->release(instance);
    }
    // The interface goes before dlclose, because the code of its release lives in the module.
    ~PlugIn() {
        if (interface != nullptr)
            (*interface)->header.release(interface);
        if (module != nullptr)
            dlclose(module);
    }
    // Neither operator checks for null, so they may be used only after SetUp has asserted the
    // interface.
    const DpSnmpSearchInterface* operator->() const { return *interface; }
    const DpSnmpSearchInterface& operator*() const { return **interface; }
};

struct Found {
    std::vector<tagSearchPrinterInfo> printers;
    // Static, so that it can be passed as a plain function pointer; context carries the Found to
    // fill. The record is copied, so the tests can read it after the search has returned.
    static void callback(void* context, const tagSearchPrinterInfo* printer) {
        static_cast<Found*>(context)->printers.push_back(*printer);
    }
};

class SnmpSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        const auto identity = discovery::readIdentity(discovery::testIdentityPath(), &error);
        ASSERT_TRUE(identity) << error;
        const auto objects = SnmpObjects::fromIdentity(*identity, &error);
        ASSERT_TRUE(objects) << error;
        printer_ = *objects;
    }

    // The check for snmpd comes first, so a machine without it skips the tests before the plug-in
    // is asked for anything.
    void SetUp() override {
        if (!SnmpAgent::available())
            GTEST_SKIP() << "snmpd is not installed (scripts/setup installs it)";
        ASSERT_NE(plugIn_.interface, nullptr) << dlerror();
        instance_ = plugIn_->CreateInstance();
        ASSERT_NE(instance_, nullptr);
        // In milliseconds. The unicast test relies on this value being above its own limit of
        // 2500; tests that need another time-out set it again.
        ASSERT_EQ(plugIn_->OptSetting(instance_, DP_SNMP_SETTING_TIMEOUT, 3000), ss::kOk);
    }

    // GoogleTest calls this after a skipped or failed SetUp too, so instance_ may be null. The
    // instance is deleted here while plugIn_ still holds the module. The variables belong to the
    // whole process and would otherwise reach the next test.
    void TearDown() override {
        if (instance_ != nullptr)
            plugIn_->DeleteInstance(instance_);
        unsetenv("MQT_SNMP_TARGETS");
        unsetenv("MQT_SNMP_PORT");
    }

    std::unique_ptr<SnmpAgent> startAgent(const SnmpObjects& objects) {
        std::string error;
        auto agent = SnmpAgent::start(objects, &error);
        // ASSERT_NE cannot be used in a function that returns a value, so each caller asserts the
        // pointer itself.
        EXPECT_NE(agent, nullptr) << error;
        return agent;
    }

    static void usePort(unsigned short port) {
        setenv("MQT_SNMP_PORT", std::to_string(port).c_str(), 1);
    }

    static SnmpObjects printer_;
    PlugIn plugIn_;
    void* instance_ = nullptr;
};

SnmpObjects SnmpSearch::printer_;

TEST_F(SnmpSearch, UnicastFindsThePrinterOverEitherFamily) {
    auto agent = startAgent(printer_);
    ASSERT_TRUE(agent);
    usePort(agent->port());
    struct Case {
        const char* address;
        // Takes the type of Search, so SearchByIpv6 must keep the same signature for the table to
        // compile.
        decltype(DpSnmpSearchInterface::Search) entry;
    } cases[] = {{"127.0.0.1", plugIn_->Search}, {"::1", plugIn_->SearchByIpv6}};
    for (const Case& c : cases) {
        Found found;
        const auto begin = Clock::now();
        EXPECT_EQ(c.entry(instance_, c.address, Found::callback, &found), 1) << c.address;
        // A unicast search ends with its answer, not at the time-out.
        EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(2500));
        ASSERT_EQ(found.printers.size(), 1u) << c.address;
        const tagSearchPrinterInfo& p = found.printers[0];
        EXPECT_STREQ(p.ipAddressStr_, c.address);
        EXPECT_EQ(p.port_, agent->port());
        EXPECT_STREQ(p.deviceId_, printer_.deviceId.c_str());
        EXPECT_STREQ(p.modelName_, printer_.model.c_str());
        EXPECT_STREQ(p.serialNumberStr_, printer_.serial.c_str());
        // Both addresses are reached through the loopback interface, so its index is expected for
        // either family.
        EXPECT_EQ(p.nicIndex_, if_nametoindex("lo"));
    }
}

TEST_F(SnmpSearch, MulticastToLoopbackTargetsFindsBothPrinters) {
    auto ravo = startAgent(printer_);
    // The command set is what differs between the two agents, and it changes the device id by
    // which the answers are told apart.
    auto ravox = startAgent(printer_.withCommandSet("MLC,RAVOX"));
    ASSERT_TRUE(ravo && ravox);
    const std::string a = std::to_string(ravo->port()), b = std::to_string(ravox->port());
    // Four entries in both families, with a comma, a space and both together as separators. Each
    // search resolves only the two of its own family, hence the result 2 below.
    setenv("MQT_SNMP_TARGETS",
           ("127.0.0.1:" + a + ", 127.0.0.1:" + b + ",[::1]:" + a + " [::1]:" + b).c_str(), 1);
    for (auto entry : {plugIn_->Search, plugIn_->SearchByIpv6}) {
        Found found;
        // A null address asks for the targets of the family instead of one host.
        EXPECT_EQ(entry(instance_, nullptr, Found::callback, &found), 2);
        std::vector<std::string> ids;
        for (const auto& p : found.printers)
            ids.push_back(p.deviceId_);
        // Either agent may answer first, so the order is left open.
        EXPECT_THAT(ids, ::testing::UnorderedElementsAre(
                             printer_.deviceId, printer_.withCommandSet("MLC,RAVOX").deviceId));

        // The last search's printers, also when there is too little room.
        tagSearchPrinterInfo listed[2]{};
        // count goes in as the room in listed and comes back as the number of printers: room for 1
        // is refused and gives 2, which then suffices.
        uint32_t count = 1;
        EXPECT_EQ(plugIn_->EnumSearchInfo(instance_, listed, &count), ss::kBadValue);
        EXPECT_EQ(count, 2u);
        count = 2;
        EXPECT_EQ(plugIn_->EnumSearchInfo(instance_, listed, &count), ss::kOk);
        EXPECT_STREQ(listed[1].deviceId_, found.printers[1].deviceId_);
    }
}

TEST_F(SnmpSearch, WrongCommunityOrNoAgentFindsNoneAfterTheTimeOut) {
    auto agent = startAgent(printer_);
    ASSERT_TRUE(agent);
    // Short, because both cases below wait it out in full.
    ASSERT_EQ(plugIn_->OptSetting(instance_, DP_SNMP_SETTING_TIMEOUT, 300), ss::kOk);
    // A port nobody listens on: the agent's stopped twin.
    auto gone = startAgent(printer_);
    ASSERT_TRUE(gone);
    // The port is noted while the agent still runs, then the agent is stopped to leave it silent.
    const unsigned short silent = gone->port();
    gone->stop();

    struct Case {
        const char* name;
        const char* community;
        unsigned short port;
    } cases[] = {{"wrong community", "private", agent->port()}, {"no agent", "public", silent}};
    for (const Case& c : cases) {
        ASSERT_EQ(plugIn_->QZWNSCH_SetCommunityName(instance_, c.community, 0x10000), ss::kOk);
        usePort(c.port);
        Found found;
        const auto begin = Clock::now();
        EXPECT_EQ(plugIn_->Search(instance_, "127.0.0.1", Found::callback, &found), 0) << c.name;
        const auto took = Clock::now() - begin;
        EXPECT_TRUE(found.printers.empty()) << c.name;
        // Nothing may end the search early, not even a port without a listener. The bound leaves
        // 10 ms of slack under the 300 set above.
        EXPECT_GE(took, std::chrono::milliseconds(290)) << c.name;
        EXPECT_LT(took, std::chrono::milliseconds(2000)) << c.name;
    }
    // The community set is the one asked with.
    ASSERT_EQ(plugIn_->QZWNSCH_SetCommunityName(instance_, "public", 0x10000), ss::kOk);
    usePort(agent->port());
    // Both callback and context may be null; the printer is still counted in the result.
    EXPECT_EQ(plugIn_->SearchByIpv6(instance_, "::1", nullptr, nullptr), 1);
}

TEST_F(SnmpSearch, CancelEndsTheSearchAtOnceAndEveryLaterOne) {
    auto agent = startAgent(printer_);
    ASSERT_TRUE(agent);
    // Far above the 5000 ms allowed below, so only the cancel can explain a search that ends in
    // time.
    ASSERT_EQ(plugIn_->OptSetting(instance_, DP_SNMP_SETTING_TIMEOUT, 20000), ss::kOk);
    // The agent does not answer this community, so the search cannot end by finding the printer.
    ASSERT_EQ(plugIn_->QZWNSCH_SetCommunityName(instance_, "nobody-answers-this", 0), ss::kOk);
    usePort(agent->port());

    // A start value other than the expected 0 shows that the thread really stored a result. It is
    // read only after the join.
    int32_t result = -99;
    const auto begin = Clock::now();
    std::thread searching(
        [&] { result = plugIn_->Search(instance_, "127.0.0.1", nullptr, nullptr); });
    // The cancel ends the search whether it comes while it runs or before
    // it has started (a cancel stays for every later search).
    plugIn_->CancelSearch(instance_);
    searching.join();
    EXPECT_EQ(result, 0);
    EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(5000));

    ASSERT_EQ(plugIn_->QZWNSCH_SetCommunityName(instance_, "public", 0), ss::kOk);
    // The community is now right and the agent still runs, so 0 instead of 1 shows that the cancel
    // persists.
    EXPECT_EQ(plugIn_->Search(instance_, "127.0.0.1", nullptr, nullptr), 0);
    // begin was taken before the first search, so the limit covers both together.
    EXPECT_LT(Clock::now() - begin, std::chrono::milliseconds(5000));
}

TEST_F(SnmpSearch, RefusesBadCallsAndAddressesOffTheLoopback) {
    const auto& i = *plugIn_;
    EXPECT_EQ(i.Search(nullptr, "127.0.0.1", nullptr, nullptr), ss::kBadInstance);
    int foreign = 0;
    // A pointer that CreateInstance did not return must be recognised as foreign.
    EXPECT_EQ(i.OptSetting(&foreign, DP_SNMP_SETTING_TIMEOUT, 100), ss::kBadInstance);
    EXPECT_EQ(i.OptSetting(instance_, 5, 100), ss::kBadValue);
    EXPECT_EQ(i.OptSetting(instance_, DP_SNMP_SETTING_TIMEOUT, 0), ss::kBadValue);
    EXPECT_EQ(i.QZWNSCH_SetCommunityName(instance_, "", 0), ss::kBadValue);
    EXPECT_EQ(i.QZWNSCH_SetCommunityName(instance_, std::string(256, 'c').c_str(), 0),
              ss::kBadValue);
    // A null name is reported as kBadInstance, unlike the empty and overlong names above.
    EXPECT_EQ(i.QZWNSCH_SetCommunityName(instance_, nullptr, 0), ss::kBadInstance);
    // Each entry point takes numeric addresses of its own family only; the other family and host
    // names are bad values.
    EXPECT_EQ(i.Search(instance_, "::1", nullptr, nullptr), ss::kBadValue);
    EXPECT_EQ(i.SearchByIpv6(instance_, "127.0.0.1", nullptr, nullptr), ss::kBadValue);
    EXPECT_EQ(i.Search(instance_, "printer.example", nullptr, nullptr), ss::kBadValue);
    // MQT_LOOPBACK_ONLY keeps every request on the machine.
    EXPECT_EQ(i.Search(instance_, "192.0.2.10", nullptr, nullptr), ss::kNotAllowed);
    // Well-formed addresses get kNotAllowed instead of kBadValue. This needs MQT_LOOPBACK_ONLY in
    // the environment of the test run, as the fixture does not set it.
    EXPECT_EQ(i.SearchByIpv6(instance_, "2001:db8::10", nullptr, nullptr), ss::kNotAllowed);
    // Named targets off the loopback are dropped, not refused, so the searches return 0 instead of
    // an error.
    setenv("MQT_SNMP_TARGETS", "192.0.2.255,[ff02::1%1]", 1);
    EXPECT_EQ(i.Search(instance_, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(i.SearchByIpv6(instance_, nullptr, nullptr, nullptr), 0);
    uint32_t count = 0;
    // A null list is accepted here, where there are no printers to copy.
    EXPECT_EQ(i.EnumSearchInfo(instance_, nullptr, &count), ss::kOk);
    EXPECT_EQ(count, 0u);
}

} // namespace

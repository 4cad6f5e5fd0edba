// Inside mqt_netns_run (its own avahi-daemon): the discovery plug-in's
// DNS-SD browse and administration address, the name resolver's families,
// and a status exchange with an emulator reached by its service name.
#include "discovery/dnssd/ServicePublisher.h"
#include "dp/plugin/discovery/DiscoveryPlugIn.h"
#include "dp/plugin/shared/NameResolver.h"
#include "dp/plugin/shared/Sequence.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>

namespace {

using discovery::ServicePublisher;

// Suite set-up starts one printer emulator on ::1 and publishes it twice through avahi, so the
// tests can browse for, query and resolve known service names. The emulator comes first because
// each published service carries its port. Without MQT_DNSSD_HOST nothing is started, host_ stays
// empty and SetUp skips the tests. The plug-in's browse and administration address are reached
// through dlsym, while the resolver and the status sequence are called directly. The last test
// also rewrites /etc/hosts for its own duration.
std::string plugins() {
    return std::string(std::getenv("MQT_BUILD_DIR")) + "/lib/marquetta/plugins";
}

// The static handle exists once for each function type F, so two types open the module twice;
// dlopen then hands back the same loaded library. A null return means that the module or the
// symbol was not found.
template <typename F> F exported(const char* name) {
    static void* module =
        dlopen((plugins() + "/" DP_DISCOVERY_PLUGIN_FILE).c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(module, nullptr) << dlerror();
    return module != nullptr ? reinterpret_cast<F>(dlsym(module, name)) : nullptr;
}

struct FoundService {
    std::mutex mutex;
    std::vector<_tagPDPrinterInfo> printers;
    std::vector<uint64_t> idCounts;
    // The lock covers calls from search threads. The id count is read here, during the call,
    // because the copied record holds only a pointer to the list. 99 stands for a null list, which
    // keeps it apart from an empty one with count 0.
    static void notify(const _tagPDPrinterInfo* list, unsigned long count, void* user) {
        auto* self = static_cast<FoundService*>(user);
        std::lock_guard guard(self->mutex);
        for (unsigned long i = 0; i < count; ++i) {
            self->printers.push_back(list[i]);
            self->idCounts.push_back(list[i].deviceIds != nullptr ? list[i].deviceIds->count : 99);
        }
    }
};

class DnssdDiscovery : public ::testing::Test {
protected:
    // An ASSERT that fails here leaves the members as they are at that point, so TearDownTestSuite
    // has to cope with a half-built suite.
    static void SetUpTestSuite() {
        const char* host = std::getenv("MQT_DNSSD_HOST");
        if (host == nullptr)
            return;
        host_ = host;
        ::setenv("MQT_PLUGIN_DIR", plugins().c_str(), 1);
        std::string error;
        auto profile = printeremu::Profile::load("lx-k1", &error);
        ASSERT_TRUE(profile) << error;
        printer_ = new printeremu::PrinterEmulator(std::move(*profile), "::1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        port_ = static_cast<unsigned short>(printer_->port());
        for (const char* name : {"Printer A", "Printer B"}) {
            auto publisher =
                ServicePublisher::publish(name, port_, discovery::printerServices(), &error);
            ASSERT_TRUE(publisher) << error;
            // Ownership passes to the raw pointers in publishers_, which TearDownTestSuite
            // deletes.
            publishers_.push_back(publisher.release());
        }
    }
    // The services are withdrawn before the printer they point to goes away. After a skipped suite
    // the list is empty and printer_ is null, and both deletions do nothing.
    static void TearDownTestSuite() {
        for (ServicePublisher* p : publishers_)
            delete p;
        publishers_.clear();
        delete printer_;
        printer_ = nullptr;
    }
    void SetUp() override {
        if (host_.empty())
            GTEST_SKIP() << "runs inside mqt_netns_run, which starts its avahi-daemon";
    }

    static inline std::string host_;
    static inline printeremu::PrinterEmulator* printer_ = nullptr;
    static inline unsigned short port_ = 0;
    static inline std::vector<ServicePublisher*> publishers_;
};

TEST_F(DnssdDiscovery, ABrowseNotifiesEveryPublishedServiceAsADnssdName) {
    auto search = exported<PDSearchPrinterFunction>("PDSearchPrinter");
    ASSERT_NE(search, nullptr);
    _tagPDSearchInfo info{};
    info.searchType = 6;
    info.searchTimeout = 8000;
    FoundService found;
    ASSERT_EQ(search(&info, FoundService::notify, nullptr, &found), 0u);
    std::set<std::string> names;
    // The records are read without the mutex because the search has already returned.
    for (size_t i = 0; i < found.printers.size(); ++i) {
        const _tagPDPrinterInfo& p = found.printers[i];
        // Packed fields are read by value.
        EXPECT_EQ(int32_t(p.portType), PD_PORT_TYPE_DNSSD);
        EXPECT_EQ(int32_t(p.isV4addr), -1);
        EXPECT_EQ(p.portName[0], '\0');
        EXPECT_EQ(found.idCounts[i], 0u); // an empty device id
        EXPECT_EQ(std::string(p.friendlyName),
                  std::string(p.deviceName) + "._tenzo-xhmp._tcp.local.");
        names.insert(p.deviceName);
    }
    // The set drops repeated names, so a service notified twice would give 3 records against 2
    // names and fail here.
    EXPECT_EQ(found.printers.size(), names.size()); // each service once
    EXPECT_EQ(names, (std::set<std::string>{"Printer A", "Printer B"}));
}

TEST_F(DnssdDiscovery, TheAdminUrlComesFromTheTxtRecord) {
    auto adminUrl = exported<PDGetAdminUrlFunction>("PDGetAdminUrl");
    char buffer[64] = {};
    ASSERT_EQ(adminUrl("Printer A._tenzo-xhmp._tcp.local.", 0, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "/admin/");
    // "/admin/" has 7 characters and needs 8 bytes with its terminator, so a size of 7 is one byte
    // short and gives code 4.
    EXPECT_EQ(adminUrl("Printer A._tenzo-xhmp._tcp.local.", 0, buffer, 7), 4u);
    EXPECT_EQ(adminUrl("Nobody._tenzo-xhmp._tcp.local.", 0, buffer, sizeof buffer), 2u);
}

TEST_F(DnssdDiscovery, TheResolverKeepsTheFamiliesAsked) {
    std::unique_ptr<CNameResolver> resolver(generateResolver(host_.c_str()));
    ipaddr_list list;
    // A plain host name has no service part: the DNS-SD resolver refuses it.
    EXPECT_EQ(resolver->resolve(host_.c_str(), 7, &list), kResolveFailed);
    CV4Resolver plain;
    ASSERT_EQ(plain.resolve(host_.c_str(), 3, &list), kResolveOk);
    std::set<std::string> both;
    for (const ipaddr_t& a : list)
        both.insert(a.address);
    EXPECT_EQ(both, (std::set<std::string>{"127.0.0.1", "::1"}));
    // The mask 3 returned both families; 7 returns the IPv4 address alone and 6 the IPv6 address
    // alone. The list still holds the earlier results, so a size of 1 also shows that resolve
    // replaces the contents and does not append.
    ASSERT_EQ(plain.resolve(host_.c_str(), 7, &list), kResolveOk);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].address, "127.0.0.1");
    ASSERT_EQ(plain.resolve(host_.c_str(), 6, &list), kResolveOk);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].family, kFamilyV6);

    // A service name resolves to its host's addresses with the service's port.
    std::unique_ptr<CNameResolver> bonjour(generateResolver("Printer A._tenzo-xhmp._tcp.local."));
    ASSERT_EQ(bonjour->resolve("Printer A._tenzo-xhmp._tcp.local.", 3, &list), kResolveOk);
    // An empty list would let the port loop pass without checking anything.
    ASSERT_FALSE(list.empty());
    for (const ipaddr_t& a : list)
        EXPECT_EQ(a.port, port_) << a.address;
    EXPECT_EQ(bonjour->resolve("Nobody._tenzo-xhmp._tcp.local.", 3, &list), kResolveNotFound);
}

TEST_F(DnssdDiscovery, AServiceWhoseHostHasOnlyAnIpv6AddressIsReachedThere) {
    // The namespace's own hosts file: the printer's host on ::1 only.
    std::stringstream saved;
    saved << std::ifstream("/etc/hosts").rdbuf();
    {
        // The temporary stream closes at the end of this statement, so the new content is on file
        // before convertCommConfig resolves the name. The host is listed with and without the
        // trailing dot to match either spelling.
        std::ofstream("/etc/hosts", std::ios::trunc)
            << "127.0.0.1 localhost\n::1 " << host_ << " " << host_ << ".\n";
    }
    _tagPipsConfig record{};
    record.portType = PD_PORT_TYPE_DNSSD;
    std::strcpy(record.portName, "Printer A._tenzo-xhmp._tcp.local.");
    _tagConnectInfo connect{};
    _tagCommRetry connectRetry{}, usbRetry{};
    const uint32_t converted = convertCommConfig(&record, &connect, &connectRetry, &usbRetry);
    // 99 marks an exchange that never ran, so a failed conversion cannot look like the success
    // code 0.
    uint32_t exchanged = 99;
    std::string state;
    if (converted == 0) {
        _tagPipsOptionalRetry retry{5, 50};
        record.optionalRetryCount = 1;
        // The record keeps a pointer to this local, which must outlive startAll; both stay within
        // this block.
        record.optionalRetries = &retry;
        std::unique_ptr<CSequence> sequence(
            CSequenceGenerator::generate(RAVOOP_GET_STATUS, nullptr, false));
        CSimpleRequest request("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
        CResponseFilter filter;
        exchanged = sequence->startAll(&request, &record, &filter);
        if (const char* value = filter.getValueOf("ravo:status", nullptr, nullptr);
            value != nullptr)
            state = value;
    }
    // The hosts file is restored before the first ASSERT, since a failing one returns at once and
    // would leave the changed file to later tests. That is why the results are collected in
    // variables above.
    std::ofstream("/etc/hosts", std::ios::trunc) << saved.str();
    ASSERT_EQ(converted, 0u);
    EXPECT_EQ(connect.kind, 2u);
    EXPECT_STREQ(connect.address, "::1");
    // For a DNS-SD port this field holds the service's port, not the number of a network
    // interface.
    EXPECT_EQ(connect.interfaceIndex, port_);
    EXPECT_EQ(exchanged, 0u);
    EXPECT_EQ(state, "idle");
}

} // namespace

// The DNS-SD peer: inside mqt_netns_run a printer's services, published with
// ServicePublisher, are browsed and resolved through avahi's client library
// as a printer search sees them.
#include "discovery/Identity.h"
#include "discovery/dnssd/ServicePublisher.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using discovery::ServicePublisher;
using ::testing::Contains;

// The strings are copies, as avahi's own last only for the callback. Interface and protocol are
// kept so that resolve can ask about this very instance.
struct Browsed {
    std::string name;
    std::string type;
    std::string domain;
    AvahiIfIndex interface;
    AvahiProtocol protocol;
};

struct Resolved {
    std::string host;
    std::string address;
    AvahiIfIndex interface = -1;
    AvahiProtocol protocol = AVAHI_PROTO_UNSPEC;
    uint16_t port = 0;
    std::vector<std::string> txt;
};

// One avahi client on a simple poll, driven by the test's thread.
class Client {
public:
    // Does not report a failed connection itself: client_ stays null and ok() tells, so callers
    // ask that before browse or resolve.
    Client() {
        poll_ = avahi_simple_poll_new();
        int error = 0;
        client_ = avahi_client_new(avahi_simple_poll_get(poll_), AvahiClientFlags(0), nullptr,
                                   nullptr, &error);
    }
    ~Client() {
        // The client relies on the poll's watches and timers, so it goes first.
        if (client_ != nullptr)
            avahi_client_free(client_);
        avahi_simple_poll_free(poll_);
    }
    bool ok() const { return client_ != nullptr; }

    // Every instance of the types, browsed side by side until the daemon
    // has told all it knows of each.
    std::map<std::string, std::vector<Browsed>> browse(const std::vector<std::string>& types) {
        struct Run {
            std::vector<Browsed> found;
            bool done = false;
        };
        // Sized once and not resized later, since each callback holds a pointer into it.
        std::vector<Run> runs(types.size());
        std::vector<AvahiServiceBrowser*> browsers;
        for (size_t i = 0; i < types.size(); ++i) {
            // The lambda captures nothing, as avahi takes a plain function pointer; its Run comes
            // back through the last argument.
            AvahiServiceBrowser* b = avahi_service_browser_new(
                client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, types[i].c_str(), nullptr,
                AvahiLookupFlags(0),
                [](AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                   AvahiBrowserEvent event, const char* name, const char* type, const char* domain,
                   AvahiLookupResultFlags, void* user) {
                    auto* r = static_cast<Run*>(user);
                    // Removals and other events are ignored. A failure counts as done as well, so
                    // one type that fails does not hold up the others until the deadline.
                    if (event == AVAHI_BROWSER_NEW)
                        r->found.push_back({name, type, domain, interface, protocol});
                    else if (event == AVAHI_BROWSER_ALL_FOR_NOW || event == AVAHI_BROWSER_FAILURE)
                        r->done = true;
                },
                &runs[i]);
            if (b == nullptr)
                runs[i].done = true;
            else
                browsers.push_back(b);
        }
        iterate([&] {
            for (const Run& r : runs)
                if (!r.done)
                    return false;
            return true;
        });
        // Freed while runs still exists, so no callback can reach it afterwards.
        for (AvahiServiceBrowser* b : browsers)
            avahi_service_browser_free(b);
        // Types without an instance get an empty list. When the deadline cut the browsing short,
        // what was found until then is returned.
        std::map<std::string, std::vector<Browsed>> out;
        for (size_t i = 0; i < types.size(); ++i)
            out[types[i]] = runs[i].found;
        return out;
    }

    std::optional<Resolved> resolve(const Browsed& service) {
        struct Run {
            std::optional<Resolved> result;
            bool done = false;
        } run;
        // The instance's protocol is passed a second time as the address family wanted, so an IPv4
        // instance yields an IPv4 address and an IPv6 one an IPv6 address.
        AvahiServiceResolver* resolver = avahi_service_resolver_new(
            client_, service.interface, service.protocol, service.name.c_str(),
            service.type.c_str(), service.domain.c_str(), service.protocol, AvahiLookupFlags(0),
            [](AvahiServiceResolver*, AvahiIfIndex interface, AvahiProtocol protocol,
               AvahiResolverEvent event, const char*, const char*, const char*, const char* host,
               const AvahiAddress* address, uint16_t port, AvahiStringList* txt,
               AvahiLookupResultFlags, void* user) {
                auto* r = static_cast<Run*>(user);
                // Set before the event is looked at, so a failed resolve ends the wait too and
                // leaves result empty.
                r->done = true;
                if (event != AVAHI_RESOLVER_FOUND)
                    return;
                Resolved out;
                out.host = host;
                char text[AVAHI_ADDRESS_STR_MAX];
                avahi_address_snprint(text, sizeof text, address);
                out.address = text;
                out.interface = interface;
                out.protocol = protocol;
                out.port = port;
                // Each text is built with its size, as a TXT entry may hold any bytes, zeros
                // included.
                for (AvahiStringList* t = txt; t != nullptr; t = avahi_string_list_get_next(t))
                    out.txt.emplace_back(
                        reinterpret_cast<const char*>(avahi_string_list_get_text(t)),
                        avahi_string_list_get_size(t));
                r->result = out;
            },
            &run);
        if (resolver == nullptr)
            return std::nullopt;
        iterate([&] { return run.done; });
        // run lives in this call's stack frame, so the resolver must be gone before returning.
        avahi_service_resolver_free(resolver);
        return run.result;
    }

private:
    // Runs avahi's events until done() holds or 8 s have passed. Each turn waits at most 100 ms
    // for an event, so the deadline is checked even when nothing arrives. Callers are not told
    // which of the two ended it and read their own results.
    template <typename Done> void iterate(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            avahi_simple_poll_iterate(poll_, 100);
    }

    AvahiSimplePoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
};

// The numeric addresses the system resolver gives for a name.
std::set<std::string> lookUp(const std::string& name) {
    addrinfo hints{};
    // One socket type is asked for, as otherwise an address would be listed once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* list = nullptr;
    std::set<std::string> out;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &list) != 0)
        return out;
    for (addrinfo* a = list; a != nullptr; a = a->ai_next) {
        char text[NI_MAXHOST];
        // NI_NUMERICHOST prints the address itself instead of looking up a name for it; the set
        // drops repeats.
        if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) ==
            0)
            out.insert(text);
    }
    freeaddrinfo(list);
    return out;
}

// One publisher, one listening socket and one browse serve all tests through static members, while
// each test gets a client_ of its own for resolving.
class Dnssd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without this variable nothing is set up and host_ stays empty, which SetUp takes as the
        // sign to skip.
        const char* host = std::getenv("MQT_DNSSD_HOST");
        if (host == nullptr)
            return;
        host_ = host;
        std::string error;
        const auto identity = discovery::readIdentity(discovery::testIdentityPath(), &error);
        ASSERT_TRUE(identity) << error;
        name_ = identity->at("name");
        // The emulator's port stands here as a listening socket of the test's.
        listener_ = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed address means any interface and port 0, so the kernel picks the port;
        // getsockname reads it back for publishing.
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        socklen_t length = sizeof a;
        ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(listener_, 4), 0);
        ASSERT_EQ(::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length), 0);
        port_ = ntohs(a.sin6_port);
        // publish returns a publisher only after the services are established, so the browse below
        // can find them. The raw static pointer owns it until TearDownTestSuite deletes it.
        publisher_ =
            ServicePublisher::publish(name_, port_, discovery::printerServices(), &error).release();
        ASSERT_NE(publisher_, nullptr) << error;
        Client client;
        ASSERT_TRUE(client.ok());
        browsed_ = client.browse({"_ipps._tcp", "_tenzo-xhmp._tcp", "_printer._tcp"});
    }

    static void TearDownTestSuite() {
        // Deleting null does nothing, so this also holds for a skipped suite. The services are
        // withdrawn before their port closes.
        delete publisher_;
        if (listener_ >= 0)
            ::close(listener_);
    }

    void SetUp() override {
        if (host_.empty())
            GTEST_SKIP() << "runs inside mqt_netns_run, which starts its avahi-daemon";
        // A failed ASSERT in SetUpTestSuite only leaves that function, so the publisher is checked
        // again before each test.
        ASSERT_NE(publisher_, nullptr);
        ASSERT_TRUE(client_.ok());
    }

    // The printer's instances of a type, one per interface and family.
    std::vector<Browsed> printer(const std::string& type) {
        std::vector<Browsed> mine;
        // Instances with other names are left out. A type that was not browsed gives an empty
        // list.
        for (const Browsed& b : browsed_[type])
            if (b.name == name_)
                mine.push_back(b);
        return mine;
    }

    static std::string host_;
    static std::string name_;
    static unsigned short port_;
    static int listener_;
    static ServicePublisher* publisher_;
    static std::map<std::string, std::vector<Browsed>> browsed_;
    Client client_;
};

std::string Dnssd::host_;
std::string Dnssd::name_;
unsigned short Dnssd::port_ = 0;
int Dnssd::listener_ = -1;
ServicePublisher* Dnssd::publisher_ = nullptr;
std::map<std::string, std::vector<Browsed>> Dnssd::browsed_;

TEST_F(Dnssd, BrowseSeesTheThreeServices) {
    for (const char* type : {"_ipps._tcp", "_tenzo-xhmp._tcp", "_printer._tcp"})
        EXPECT_FALSE(printer(type).empty()) << type;
}

TEST_F(Dnssd, ResolveGivesTheHostItsAddressesAndTheEmulatorsPort) {
    const auto instances = printer("_tenzo-xhmp._tcp");
    ASSERT_FALSE(instances.empty());
    std::set<std::string> v4;
    // An fe80: address can only be reached together with its interface, so at least one of them
    // must come with an index above 0. Other IPv6 addresses are not judged.
    bool linkLocalWithScope = false;
    for (const Browsed& b : instances) {
        const auto r = client_.resolve(b);
        ASSERT_TRUE(r) << b.interface;
        EXPECT_EQ(r->host, host_);
        EXPECT_EQ(r->port, port_);
        if (r->protocol == AVAHI_PROTO_INET)
            v4.insert(r->address);
        else if (r->address.rfind("fe80:", 0) == 0)
            linkLocalWithScope = linkLocalWithScope || r->interface > 0;
    }
    EXPECT_THAT(v4, Contains("127.0.0.1"));
    EXPECT_TRUE(linkLocalWithScope);
    // The host name, with and without the final dot, is found by the system
    // resolver, which then sees both families configured.
    for (const std::string& name : {host_, host_ + "."})
        EXPECT_EQ(lookUp(name), (std::set<std::string>{"127.0.0.1", "::1"})) << name;
}

TEST_F(Dnssd, PrinterServiceTxtRecordHoldsTheAdminUrl) {
    const auto instances = printer("_printer._tcp");
    ASSERT_FALSE(instances.empty());
    // One instance is enough, since publish adds the service once, with one TXT list, for all
    // interfaces.
    const auto r = client_.resolve(instances.front());
    ASSERT_TRUE(r);
    EXPECT_THAT(r->txt, Contains("adminurl=/admin/"));
}

} // namespace

// The name resolver's classification, DNS-SD name splitting, TXT records
// and lookups of literals (names through DNS-SD are tested in the namespace
// of the discovery tests).
#include "dp/plugin/shared/NameResolver.h"

#include <gtest/gtest.h>

#include <netinet/in.h>

#include <memory>

namespace {

TEST(NameResolver, ClassifiesAndSplitsNames) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"192.168.0.10", 0},
                 {"fe80::1", 1},
                 {"Printer._tenzo-xhmp._tcp.local.", 2},
                 {"printer.local", 2},
                 {"1.2.3.4\n5.6.7.8", 2}, // two literals are no literal
                 {"1234.1.1.1", 2},
                 {"", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(classifyAddress(c.name), c.kind) << c.name;

    std::string instance, type, domain;
    ASSERT_TRUE(splitBonjourName("My Printer._tenzo-xhmp._tcp.local.", &instance, &type, &domain));
    EXPECT_EQ(instance, "My Printer");
    EXPECT_EQ(type, "_tenzo-xhmp._tcp.");
    EXPECT_EQ(domain, "local.");
    EXPECT_FALSE(splitBonjourName("printer.local", nullptr, nullptr, nullptr));
    std::unique_ptr<CNameResolver> resolver(generateResolver("printer.local"));
    ipaddr_list list;
    EXPECT_EQ(resolver->resolve("printer.local", 7, &list), kResolveFailed);
    EXPECT_EQ(generateResolver(nullptr), nullptr);
}

TEST(NameResolver, ReadsTxtRecords) {
    auto record = [](std::initializer_list<std::string> strings) {
        std::vector<uint8_t> bytes;
        for (const std::string& s : strings) {
            bytes.push_back(static_cast<uint8_t>(s.size()));
            bytes.insert(bytes.end(), s.begin(), s.end());
        }
        return bytes;
    };
    TxtMap map;
    ASSERT_TRUE(
        parseTxtRecord(record({"adminurl=/admin/", "note", "a=b=c", "e=", "a=again"}), &map));
    EXPECT_EQ(map, (TxtMap{{"adminurl", "/admin/"}, {"a", "again"}, {"e", ""}}));
    TxtMap empty;
    EXPECT_TRUE(parseTxtRecord({}, &empty));
    EXPECT_TRUE(empty.empty());
    // A length past the end takes what is there.
    TxtMap cut;
    EXPECT_TRUE(parseTxtRecord({9, 'k', '=', 'v'}, &cut));
    EXPECT_EQ(cut, (TxtMap{{"k", "v"}}));
    EXPECT_FALSE(parseTxtRecord({}, nullptr));
}

TEST(NameResolver, ResolvesLiteralsByFamily) {
    const uint32_t anyFamily = kResolveV4 | kResolveV6 | kResolveAnyFamily | kResolveNoAddrConfig;
    std::unique_ptr<CNameResolver> v4(generateResolver("127.0.0.1"));
    ipaddr_list list;
    ASSERT_EQ(v4->resolve("127.0.0.1", anyFamily, &list), kResolveOk);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].family, kFamilyV4);
    EXPECT_EQ(list[0].address, "127.0.0.1");
    EXPECT_EQ(list[0].port, 0);
    // Only IPv6 wanted: nothing left.
    EXPECT_EQ(
        v4->resolve("127.0.0.1", kResolveV6 | kResolveAnyFamily | kResolveNoAddrConfig, &list),
        kResolveNotFound);
    EXPECT_TRUE(list.empty());

    std::unique_ptr<CNameResolver> v6(generateResolver("::1"));
    ASSERT_EQ(v6->resolve("::1", anyFamily, &list), kResolveOk);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].family, kFamilyV6);
    EXPECT_EQ(list[0].address, "::1");
    EXPECT_EQ(v6->resolve(nullptr, anyFamily, &list), kResolveInvalid);

    sockaddr_storage address{};
    socklen_t length = 0;
    EXPECT_TRUE(v6->setupSockaddr(&address, &length, "fe80::1", 4));
    EXPECT_EQ(length, sizeof(sockaddr_in6));
    EXPECT_EQ(reinterpret_cast<sockaddr_in6*>(&address)->sin6_scope_id, 4u);
    EXPECT_FALSE(v6->setupSockaddr(&address, &length, "not an address", 0));
    EXPECT_TRUE(v4->setupSockaddr(&address, &length, "not an address",
                                  0)); // all ones, as the classic parser
    EXPECT_EQ(reinterpret_cast<sockaddr_in*>(&address)->sin_addr.s_addr, 0xFFFFFFFFu);
    EXPECT_EQ(v4->reverse("127.0.0.1", 0, 0).empty(), false);
    EXPECT_EQ(v4->reverse(nullptr, 0, 0), "");
}

} // namespace

// Resolving the targets of a search and the loopback restriction.
#include "Targets.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

namespace qzwidsd {

namespace {

// Turns an address text or the environment's settings into socket addresses that a search can send
// to. Both the single address and the named entries go through getaddrinfo, are copied by
// fromSockaddr and are then marked by isGroup. multicastTargets takes the first source that
// applies: the named list, the loopback address, or the broadcast or multicast default of the
// family. Its loopback filter runs last, so it covers whichever source was used. The environment
// is read on every call and nothing is cached.
constexpr unsigned short kDefaultPort = 161;

// Copies the bytes, so the target outlives the getaddrinfo list it came from. group stays false
// until the caller sets it.
Target fromSockaddr(const sockaddr* address, socklen_t length) {
    Target t;
    std::memcpy(&t.address, address, length);
    t.length = length;
    return t;
}

// Whether an IPv4 address is the limited broadcast, a multicast group or the
// broadcast address of one of this machine's interfaces.
bool isGroup(const sockaddr_storage& address) {
    // IPv6 has no broadcast, so the multicast test is enough. Any other family is read as IPv4
    // below.
    if (address.ss_family == AF_INET6)
        return IN6_IS_ADDR_MULTICAST(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    const uint32_t v4 = ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr);
    if (v4 == INADDR_BROADCAST || IN_MULTICAST(v4))
        return true;
    bool found = false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    // The flag must be tested first: on a point-to-point interface the same field holds the peer's
    // address.
    for (ifaddrs* i = list; i != nullptr && !found; i = i->ifa_next)
        if ((i->ifa_flags & IFF_BROADCAST) && i->ifa_broadaddr != nullptr &&
            i->ifa_broadaddr->sa_family == AF_INET)
            found = reinterpret_cast<const sockaddr_in*>(i->ifa_broadaddr)->sin_addr.s_addr ==
                    htonl(v4);
    freeifaddrs(list);
    return found;
}

// One entry of MQT_SNMP_TARGETS, resolved in the family.
void addNamed(int family, const std::string& entry, std::vector<Target>& out) {
    std::string host = entry;
    std::string port = std::to_string(snmpPort());
    // For "[::1]:1161" close is 4, so the host is "::1" and the port "1161"; "[::1]" alone keeps
    // the default port.
    if (!entry.empty() && entry[0] == '[') {
        const size_t close = entry.find(']');
        if (close == std::string::npos)
            return;
        host = entry.substr(1, close - 1);
        if (close + 1 < entry.size()) {
            if (entry[close + 1] != ':')
                return;
            port = entry.substr(close + 2);
        }
    } else if (const size_t colon = entry.find(':');
               colon != std::string::npos && entry.find(':', colon + 1) == std::string::npos) {
        // Reached with exactly one colon. A bare "::1" has more and stays whole as a host.
        host = entry.substr(0, colon);
        port = entry.substr(colon + 1);
    }
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_DGRAM;
    // Only the port must be numeric; unlike in unicastTarget, the host may be a name to look up.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &list) != 0)
        return;
    // A name with several addresses gives one target for each.
    for (addrinfo* a = list; a != nullptr; a = a->ai_next)
        if (a->ai_family == family) {
            Target t = fromSockaddr(a->ai_addr, a->ai_addrlen);
            t.group = isGroup(t.address);
            out.push_back(t);
        }
    freeaddrinfo(list);
}

} // namespace

unsigned short snmpPort() {
    const char* text = std::getenv("MQT_SNMP_PORT");
    if (text == nullptr || *text == '\0')
        return kDefaultPort;
    char* end = nullptr;
    const long port = std::strtol(text, &end, 10);
    // Text without digits leaves end at its start, so "abc" fails here like "161x", and an
    // overflowing number fails the range test.
    if (*end != '\0' || port <= 0 || port > 65535)
        return kDefaultPort;
    return static_cast<unsigned short>(port);
}

bool loopbackOnly() {
    const char* flag = std::getenv("MQT_LOOPBACK_ONLY");
    return flag != nullptr && *flag != '\0' && std::strcmp(flag, "0") != 0;
}

bool isLoopback(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) >> 24) == 127;
    if (address.ss_family != AF_INET6)
        return false;
    const in6_addr& v6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
}

bool unicastTarget(int family, const std::string& text, Target* target) {
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_DGRAM;
    // No name lookup takes place, and *target is written only on success.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const std::string port = std::to_string(snmpPort());
    if (text.empty() || getaddrinfo(text.c_str(), port.c_str(), &hints, &list) != 0)
        return false;
    *target = fromSockaddr(list->ai_addr, list->ai_addrlen);
    target->group = isGroup(target->address);
    freeaddrinfo(list);
    return true;
}

std::vector<Target> multicastTargets(int family) {
    std::vector<Target> targets;
    const char* named = std::getenv("MQT_SNMP_TARGETS");
    if (named != nullptr && *named != '\0') {
        std::string entry;
        // The terminating null also passes through the body, so the last entry is added before the
        // loop ends. In "a, b" the space finds an empty entry, which is skipped.
        for (const char* p = named;; ++p) {
            if (*p == ',' || *p == ' ' || *p == '\t' || *p == '\0') {
                if (!entry.empty())
                    addNamed(family, entry, targets);
                entry.clear();
                if (*p == '\0')
                    break;
            } else {
                entry += *p;
            }
        }
    } else if (loopbackOnly()) {
        Target t;
        if (unicastTarget(family, family == AF_INET ? "127.0.0.1" : "::1", &t))
            targets.push_back(t);
    } else if (family == AF_INET) {
        Target t;
        if (unicastTarget(AF_INET, "255.255.255.255", &t))
            targets.push_back(t);
    } else {
        // ff02::1 once on every interface that is up and takes multicast.
        if (struct if_nameindex* names = if_nameindex()) {
            ifaddrs* list = nullptr;
            if (getifaddrs(&list) == 0) {
                for (struct if_nameindex* n = names; n->if_index != 0; ++n) {
                    bool usable = false;
                    // getifaddrs lists an interface once per address; reducing that to one flag
                    // gives one target per interface.
                    for (ifaddrs* i = list; i != nullptr; i = i->ifa_next)
                        if (i->ifa_name != nullptr && std::strcmp(i->ifa_name, n->if_name) == 0 &&
                            (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_MULTICAST))
                            usable = true;
                    Target t;
                    if (usable && unicastTarget(AF_INET6, "ff02::1", &t)) {
                        // ff02::1 is link-local and names no interface itself; the scope picks the
                        // one to send on.
                        reinterpret_cast<sockaddr_in6&>(t.address).sin6_scope_id = n->if_index;
                        targets.push_back(t);
                    }
                }
                freeifaddrs(list);
            }
            if_freenameindex(names);
        }
    }
    if (loopbackOnly())
        std::erase_if(targets, [](const Target& t) { return !isLoopback(t.address); });
    return targets;
}

} // namespace qzwidsd

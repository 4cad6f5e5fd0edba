// Where a search sends its requests: the address given, or the multicast
// targets of its family.
#pragma once

#include <sys/socket.h>

#include <string>
#include <vector>

namespace qzwidsd {

struct Target {
    sockaddr_storage address{};
    socklen_t length = 0;
    // Broadcast or multicast: any number of printers may answer it.
    bool group = false;
};

// The UDP port printers are asked at: MQT_SNMP_PORT, else 161.
unsigned short snmpPort();

// Whether MQT_LOOPBACK_ONLY restricts the searches to loopback addresses.
bool loopbackOnly();
bool isLoopback(const sockaddr_storage& address);

// The numeric address text (AF_INET or AF_INET6, an IPv6 one with an
// optional "%" and scope) as a target at snmpPort(); false when the text is
// not such an address.
bool unicastTarget(int family, const std::string& text, Target* target);

// The targets of a search without an address: the names in MQT_SNMP_TARGETS
// ("host", "host:port", "[IPv6]:port", separated by commas or spaces) of the
// family, else the IPv4 broadcast or ff02::1 on every multicast interface.
// Under MQT_LOOPBACK_ONLY only loopback targets stay, and the default is the
// loopback address of the family.
std::vector<Target> multicastTargets(int family);

} // namespace qzwidsd
